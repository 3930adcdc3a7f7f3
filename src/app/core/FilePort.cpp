#include "core/FilePort.h"

namespace {
FilePort::Presenter* gPresenter = nullptr;
}

QCoro::Task<std::optional<QString>> FilePort::saveFile(QWidget* context, QString suggestedName,
                                                       QStringList allowedExtensions, QString startFolder)
{
    if (gPresenter == nullptr) {
        co_return std::nullopt;
    }
    co_return co_await gPresenter->saveFile(context, std::move(suggestedName), std::move(allowedExtensions),
                                            std::move(startFolder));
}

QCoro::Task<std::optional<QString>> FilePort::chooseFolder(QWidget* context)
{
    if (gPresenter == nullptr) {
        co_return std::nullopt;
    }
    co_return co_await gPresenter->chooseFolder(context);
}

QCoro::Task<std::optional<QString>> FilePort::pickFile(QWidget* context, QString startFolder)
{
    if (gPresenter == nullptr) {
        co_return std::nullopt;
    }
    co_return co_await gPresenter->pickFile(context, std::move(startFolder));
}

bool FilePort::openWithDefaultApplication(const QUrl& url)
{
    return gPresenter != nullptr && gPresenter->openWithDefaultApplication(url);
}

void FilePort::setPresenter(Presenter* presenter)
{
    gPresenter = presenter;
}

FilePort::Presenter* FilePort::presenter()
{
    return gPresenter;
}
