#include "core/DialogHelper.h"

namespace {
DialogHelper::Presenter* g_presenter = nullptr;
} // namespace

QCoro::Task<bool> DialogHelper::showAtelionDialog(QWidget* context, AtelionDialogOptions options)
{
    if (g_presenter == nullptr) {
        co_return false;
    }
    co_return co_await g_presenter->showAtelionDialog(context, std::move(options));
}

void DialogHelper::setPresenter(Presenter* presenter)
{
    g_presenter = presenter;
}

DialogHelper::Presenter* DialogHelper::presenter()
{
    return g_presenter;
}
