#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

struct SmartEditDialogOptions {
    QString title;              // a localisation key or a text
    int width = 500;
    QString primaryButtonTitle; // a localisation key or a text
    // Close when the primary action has run; when false the action decides.
    bool autoCloseOnPrimary = true;
    // Close when the user clicks outside the dialog.
    bool dismissible = true;
};

// The app's edit dialogs (a body of fields with a primary action), reached by
// logic of every layer. The screens register the implementation at start-up;
// without one nothing is shown and the dialog counts as closed at once.
class SmartDialogHelper {
public:
    // Runs the primary action; true closes the dialog.
    using PrimaryAction = std::function<QCoro::Task<bool>()>;

    class Presenter {
    public:
        virtual ~Presenter() = default;
        // Shows the body (the presenter takes it over) and completes once the
        // dialog has closed, by the primary action or by the user.
        virtual QCoro::Task<void> showEditDynamic(std::unique_ptr<QWidget> body, SmartEditDialogOptions options,
                                                  PrimaryAction onPrimary) = 0;
    };

    static QCoro::Task<void> showEditDynamic(std::unique_ptr<QWidget> body, SmartEditDialogOptions options,
                                             PrimaryAction onPrimary);

    // Installs the presenter (not owned); nullptr removes it.
    static void setPresenter(Presenter* presenter);
    static Presenter* presenter();
};
