#include "core/DialogHelper.h"

namespace {
DialogHelper::Presenter* g_presenter = nullptr;
} // namespace

QCoro::Task<std::optional<QDate>> DialogHelper::Presenter::showAtelionDatePicker(QWidget*, QDate, QDate, QDate)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<QDate>> DialogHelper::Presenter::showAtelionMonthPicker(QWidget*, QDate, QDate, QDate,
                                                                                   MonthPickerDialogSettings)
{
    co_return std::nullopt;
}

QCoro::Task<void> DialogHelper::Presenter::showLaunchCountdown(QWidget*, LaunchAction)
{
    co_return;
}

QCoro::Task<bool> DialogHelper::showAtelionDialog(QWidget* context, AtelionDialogOptions options)
{
    if (g_presenter == nullptr) {
        co_return false;
    }
    QCoro::Task<bool> shown = g_presenter->showAtelionDialog(context, std::move(options));
    co_return co_await std::move(shown);
}

QCoro::Task<std::optional<QDate>> DialogHelper::showAtelionDatePicker(QWidget* context, QDate firstDate,
                                                                       QDate initialDate, QDate lastDate)
{
    if (g_presenter == nullptr) {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QDate>> shown =
        g_presenter->showAtelionDatePicker(context, firstDate, initialDate, lastDate);
    co_return co_await std::move(shown);
}

QCoro::Task<std::optional<QDate>> DialogHelper::showAtelionMonthPicker(QWidget* context, QDate firstDate,
                                                                        QDate initialDate, QDate lastDate,
                                                                        MonthPickerDialogSettings settings)
{
    if (g_presenter == nullptr) {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QDate>> shown =
        g_presenter->showAtelionMonthPicker(context, firstDate, initialDate, lastDate, std::move(settings));
    co_return co_await std::move(shown);
}

QCoro::Task<void> DialogHelper::showLaunchCountdown(QWidget* context, LaunchAction launch)
{
    if (g_presenter == nullptr) {
        co_return;
    }
    QCoro::Task<void> shown = g_presenter->showLaunchCountdown(context, std::move(launch));
    co_await std::move(shown);
}

void DialogHelper::setPresenter(Presenter* presenter)
{
    g_presenter = presenter;
}

DialogHelper::Presenter* DialogHelper::presenter()
{
    return g_presenter;
}
