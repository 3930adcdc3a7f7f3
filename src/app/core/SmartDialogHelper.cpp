#include "core/SmartDialogHelper.h"

#include <QWidget>

namespace {
SmartDialogHelper::Presenter* g_presenter = nullptr;
} // namespace

QCoro::Task<void> SmartDialogHelper::showEditDynamic(std::unique_ptr<QWidget> body, SmartEditDialogOptions options,
                                                     PrimaryAction onPrimary)
{
    if (g_presenter == nullptr) {
        co_return;
    }
    // Built outside the co_await expression: g++ 12 may destroy its temporaries twice.
    QCoro::Task<void> shown = g_presenter->showEditDynamic(std::move(body), std::move(options), std::move(onPrimary));
    co_await std::move(shown);
}

void SmartDialogHelper::setPresenter(Presenter* presenter)
{
    g_presenter = presenter;
}

SmartDialogHelper::Presenter* SmartDialogHelper::presenter()
{
    return g_presenter;
}
