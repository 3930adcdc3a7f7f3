#pragma once

#include "core/SmartDialogHelper.h"

#include <QObject>
#include <QPointer>

class DialogStack;
class FormPrimaryAction;
class QWidget;

// Runs the primary action of an edit dialog on Enter (main or numpad), after
// the key event has been handled. Only the top-most dialog of its window
// reacts, and only while its action is allowed and not already running.
class EnterKeyInterceptor : public QObject {
    Q_OBJECT
public:
    EnterKeyInterceptor(QWidget* card, DialogStack* stack, FormPrimaryAction* action);
    ~EnterKeyInterceptor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fire();
    QPointer<QWidget> m_card;
    QPointer<DialogStack> m_stack;
    QPointer<FormPrimaryAction> m_action;
    bool m_queued = false;
};

// The form dialogs on the main window's dialog stack.
class SmartDialogPresenter : public SmartDialogHelper::Presenter {
public:
    using Result = SmartDialogHelper::Result;
    using Body = SmartDialogHelper::Body;

    QCoro::Task<Result> show(Body body, SmartDialogOptions options) override;
    QCoro::Task<Result> showDynamic(Body body, SmartDynamicDialogOptions options) override;
    QCoro::Task<Result> showEditDynamic(Body body, SmartEditDialogOptions options) override;
    QCoro::Task<Result> showWithResult(QString title, Body body, int height, std::optional<QString> tag) override;
    void dismiss(std::optional<QString> tag, QVariant result) override;
    bool exists() const override;
};
