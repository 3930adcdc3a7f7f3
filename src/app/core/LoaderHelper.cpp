#include "core/LoaderHelper.h"

namespace {
LoaderHelper::Presenter* g_presenter = nullptr;
} // namespace

QCoro::Task<void> LoaderHelper::show(bool dismissible)
{
    if (g_presenter == nullptr) {
        co_return;
    }
    QCoro::Task<void> shown = g_presenter->show(dismissible);
    co_await std::move(shown);
}

QCoro::Task<void> LoaderHelper::hide()
{
    if (g_presenter == nullptr) {
        co_return;
    }
    QCoro::Task<void> hidden = g_presenter->hide();
    co_await std::move(hidden);
}

void LoaderHelper::setPresenter(Presenter* presenter)
{
    g_presenter = presenter;
}

LoaderHelper::Presenter* LoaderHelper::presenter()
{
    return g_presenter;
}
