#pragma once

#include <QColor>
#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// A button that stands in place of Cancel and OK: pressing it closes the dialog
// with its result, which becomes the dialog's answer.
struct DialogAction {
    QString label; // a localisation key or a text
    bool result = false;
};

struct AtelionDialogOptions {
    // Used as the body text when there is no content; never shown as a title.
    QString title;
    // The body as a text (a localisation key or a text).
    QString content;
    // The body as a view; wins over the texts. Called once, on the UI thread.
    std::function<QWidget*()> contentView;
    QString okButtonTitle = QStringLiteral("lblOk");
    QString cancelButtonTitle = QStringLiteral("lblCancel");
    bool showCancel = true;
    // A click on the mask closes the dialog (answer false).
    bool dismissible = true;
    int width = 350;
    // Runs when OK is pressed, before the dialog closes; not awaited. When it throws,
    // the failure is logged and the dialog stays open (no confirmation).
    std::function<void()> onOkPressed;
    bool isDestructiveAction = false;
    // When given, these replace Cancel and OK, in order.
    QList<DialogAction> customActions;
};

// The look of the month picker; a missing colour takes the theme's primary colour.
struct MonthPickerDialogSettings {
    std::optional<QColor> selectedMonthColor;
};

// The app's modal dialogs, reached by logic of every layer. The screens register
// the implementation at start-up; without one nothing is shown: the answer is
// "not confirmed", pickers answer none and the countdown launches nothing.
class DialogHelper {
public:
    using LaunchAction = std::function<void()>;

    class Presenter {
    public:
        virtual ~Presenter() = default;
        // True when the user confirmed.
        virtual QCoro::Task<bool> showAtelionDialog(QWidget* context, AtelionDialogOptions options) = 0;
        // The chosen day, or none when cancelled.
        virtual QCoro::Task<std::optional<QDate>> showAtelionDatePicker(QWidget* context, QDate firstDate,
                                                                         QDate initialDate, QDate lastDate);
        // A date within the chosen month, or none when cancelled.
        virtual QCoro::Task<std::optional<QDate>> showAtelionMonthPicker(QWidget* context, QDate firstDate,
                                                                          QDate initialDate, QDate lastDate,
                                                                          MonthPickerDialogSettings settings);
        // Counts down from 3 and runs the launch unless the user cancels; completes
        // once the dialog has closed.
        virtual QCoro::Task<void> showLaunchCountdown(QWidget* context, LaunchAction launch);
    };

    static QCoro::Task<bool> showAtelionDialog(QWidget* context, AtelionDialogOptions options);
    static QCoro::Task<std::optional<QDate>> showAtelionDatePicker(QWidget* context, QDate firstDate,
                                                                    QDate initialDate, QDate lastDate);
    static QCoro::Task<std::optional<QDate>> showAtelionMonthPicker(QWidget* context, QDate firstDate,
                                                                     QDate initialDate, QDate lastDate,
                                                                     MonthPickerDialogSettings settings = {});
    static QCoro::Task<void> showLaunchCountdown(QWidget* context, LaunchAction launch);

    // Installs the presenter (not owned); nullptr removes it.
    static void setPresenter(Presenter* presenter);
    static Presenter* presenter();
};
