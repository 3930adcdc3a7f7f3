#pragma once

#include "core/DialogHelper.h"

#include <QString>

class QWidget;

// The confirmation dialog, the pickers and the launch countdown, shown on the
// window of the context (else the main window) over its dialog stack.
class DialogPresenter : public DialogHelper::Presenter {
public:
    QCoro::Task<bool> showAtelionDialog(QWidget* context, AtelionDialogOptions options) override;
    QCoro::Task<std::optional<QDate>> showAtelionDatePicker(QWidget* context, QDate firstDate, QDate initialDate,
                                                            QDate lastDate) override;
    QCoro::Task<std::optional<QDate>> showAtelionMonthPicker(QWidget* context, QDate firstDate, QDate initialDate,
                                                             QDate lastDate,
                                                             MonthPickerDialogSettings settings) override;
    QCoro::Task<void> showLaunchCountdown(QWidget* context, DialogHelper::LaunchAction launch) override;

    // The tag the next month picker opened over another dialog takes.
    static QString nextMonthPickerTag();
};
