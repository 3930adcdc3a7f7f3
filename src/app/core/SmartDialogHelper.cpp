#include "core/SmartDialogHelper.h"

#include <QWidget>

namespace {
SmartDialogHelper::Presenter* g_presenter = nullptr;
int g_stackCounter = 0;
} // namespace

QCoro::Task<SmartDialogHelper::Result> SmartDialogHelper::Presenter::show(Body, SmartDialogOptions)
{
    co_return std::nullopt;
}

QCoro::Task<SmartDialogHelper::Result> SmartDialogHelper::Presenter::showDynamic(Body, SmartDynamicDialogOptions)
{
    co_return std::nullopt;
}

QCoro::Task<SmartDialogHelper::Result> SmartDialogHelper::Presenter::showEditDynamic(Body, SmartEditDialogOptions)
{
    co_return std::nullopt;
}

QCoro::Task<SmartDialogHelper::Result> SmartDialogHelper::Presenter::showWithResult(QString, Body, int,
                                                                                    std::optional<QString>)
{
    co_return std::nullopt;
}

void SmartDialogHelper::Presenter::dismiss(std::optional<QString>, QVariant) {}

bool SmartDialogHelper::Presenter::exists() const
{
    return false;
}

// Each task is built outside the co_await expression: g++ 12 may destroy its
// temporaries twice.
QCoro::Task<SmartDialogHelper::Result> SmartDialogHelper::show(Body body, SmartDialogOptions options)
{
    if (g_presenter == nullptr) {
        co_return std::nullopt;
    }
    QCoro::Task<Result> shown = g_presenter->show(std::move(body), std::move(options));
    co_return co_await std::move(shown);
}

QCoro::Task<SmartDialogHelper::Result> SmartDialogHelper::showDynamic(Body body, SmartDynamicDialogOptions options)
{
    if (g_presenter == nullptr) {
        co_return std::nullopt;
    }
    QCoro::Task<Result> shown = g_presenter->showDynamic(std::move(body), std::move(options));
    co_return co_await std::move(shown);
}

QCoro::Task<SmartDialogHelper::Result> SmartDialogHelper::showEditDynamic(Body body, SmartEditDialogOptions options)
{
    if (g_presenter == nullptr) {
        co_return std::nullopt;
    }
    QCoro::Task<Result> shown = g_presenter->showEditDynamic(std::move(body), std::move(options));
    co_return co_await std::move(shown);
}

QCoro::Task<SmartDialogHelper::Result> SmartDialogHelper::showWithResult(QString title, Body body, int height,
                                                                         std::optional<QString> tag)
{
    if (g_presenter == nullptr) {
        co_return std::nullopt;
    }
    QCoro::Task<Result> shown = g_presenter->showWithResult(std::move(title), std::move(body), height, std::move(tag));
    co_return co_await std::move(shown);
}

void SmartDialogHelper::dismiss(std::optional<QString> tag, QVariant result)
{
    if (g_presenter != nullptr) {
        g_presenter->dismiss(std::move(tag), std::move(result));
    }
}

bool SmartDialogHelper::exists()
{
    return g_presenter != nullptr && g_presenter->exists();
}

std::optional<QString> SmartDialogHelper::resolveStackTag(const std::optional<QString>& given)
{
    if (given) {
        return given;
    }
    if (exists()) {
        return QStringLiteral("auto-stack-%1").arg(g_stackCounter++);
    }
    return std::nullopt;
}

void SmartDialogHelper::setPresenter(Presenter* presenter)
{
    g_presenter = presenter;
}

SmartDialogHelper::Presenter* SmartDialogHelper::presenter()
{
    return g_presenter;
}
