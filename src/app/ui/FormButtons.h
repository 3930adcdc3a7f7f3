#pragma once

#include "core/ObservableBool.h"
#include "core/SmartDialogHelper.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

class QPushButton;

// The primary action of a form dialog, shared by its button and its Enter key:
// it runs only while allowed (a callback, the listenable true) and not already
// running, and closes its own dialog afterwards when asked to.
class FormPrimaryAction : public QObject {
    Q_OBJECT
public:
    FormPrimaryAction(PrimaryAction callback, bool autoClose, QPointer<ObservableBool> listenable,
                      QObject* parent = nullptr);

    bool hasCallback() const { return static_cast<bool>(m_callback); }
    // A callback exists and the listenable (if any) holds true.
    bool isEnabled() const;
    bool isRunning() const { return m_running; }
    // Closes the dialog this action belongs to; set by whoever shows the dialog.
    void setCloser(std::function<void()> close, std::function<bool()> isOpen);
    // Runs the callback unless disabled or running; then closes the dialog when it
    // is still open and autoClose holds (or the callback answered true). A failure
    // is logged and leaves the dialog open and usable (failed() is emitted).
    QCoro::Task<void> run();
    // Writes "Dialog: the <action> failed: <reason>" to the log.
    static void logFailure(const QString& action, const std::exception_ptr& failure);

signals:
    void stateChanged();
    void failed();

private:
    PrimaryAction m_callback;
    bool m_autoClose;
    QPointer<ObservableBool> m_listenable;
    bool m_running = false;
    std::function<void()> m_close;
    std::function<bool()> m_isOpen;
};

struct FormButtonsOptions {
    QString buttonLabel = QStringLiteral("lblOk");
    std::optional<QString> closeButtonLabel;
    std::optional<QString> tag;
    PrimaryAction primaryCallback;
    DismissAction dialogDismissCallback;
    bool autoCloseOnPrimaryCallback = true;
    bool showCloseOnly = false;
    QPointer<ObservableBool> primaryEnabledListenable;
    ViewBuilder leadingFooterWidget;
};

// The button row of a form dialog, right to left from the right edge: Close,
// then the main button to its left; a leading footer view takes the right edge
// and the buttons move to the left edge.
class FormButtons : public QWidget {
    Q_OBJECT
public:
    explicit FormButtons(FormButtonsOptions options, QWidget* parent = nullptr);

    QPushButton* closeButton() const { return m_close; }
    // Null with showCloseOnly.
    QPushButton* primaryButton() const { return m_primary; }
    FormPrimaryAction* primaryAction() const { return m_action; }
    // How the close button closes when there is no dismiss callback; by default
    // SmartDialogHelper::dismiss with the tag.
    void setCloser(std::function<void()> close, std::function<bool()> isOpen);

private:
    void render();
    QCoro::Task<void> pressClose();

    FormButtonsOptions m_options;
    FormPrimaryAction* m_action;
    QPushButton* m_close = nullptr;
    QPushButton* m_primary = nullptr;
    std::function<void()> m_closer;
};

// The thin line under a dialog's header; while loading, a running progress line
// in the primary colour. 10 of space above and below either way.
class FormDivider : public QWidget {
    Q_OBJECT
public:
    explicit FormDivider(bool loading = false, QWidget* parent = nullptr);
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_loading;
    int m_phase = 0;
    QObject* m_animation = nullptr;
};

struct FormHeaderOptions {
    QString title;
    ViewBuilder leadingActionButtonsWidget;
    ViewBuilder leadingIcon;
    ViewBuilder titleSuffix;
    bool hideCloseButton = false;
    DismissAction onClose;
    std::optional<QString> tag;
};

// The header of a form dialog: icon, title (two lines at most) and suffix on the
// left, extra actions and the close button on the right. Tab never stops in it.
class FormHeader : public QWidget {
    Q_OBJECT
public:
    explicit FormHeader(FormHeaderOptions options, QWidget* parent = nullptr);
    QWidget* closeButton() const { return m_close; }
    QWidget* titleLabel() const { return m_title; }
    void setCloser(std::function<void()> close) { m_closer = std::move(close); }

private:
    QCoro::Task<void> pressClose();
    FormHeaderOptions m_options;
    QWidget* m_close = nullptr;
    QWidget* m_title = nullptr;
    std::function<void()> m_closer;
};
