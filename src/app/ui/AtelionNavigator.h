#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <optional>

// A stack of pages shown in one host widget. The page views find the navigator
// they sit in through their parent chain (NavigatorPort::of).
class NavigatorPort {
public:
    virtual ~NavigatorPort();

    virtual bool canPop() const = 0;
    // Closes the top page, handing the result to whoever pushed it.
    virtual void pop(const std::optional<QVariant>& result) = 0;
    // Shows the named route on top; completes with the result when it is popped.
    // A route that cannot be built throws.
    virtual QCoro::Task<QVariant> pushNamed(QString route, QVariant arguments) = 0;
    // The outermost navigator this one is nested in (itself when it is the root).
    virtual NavigatorPort* root() { return this; }

    // Binds the navigator to the widget that shows its pages; widgets inside it
    // find it. A null widget unbinds it.
    void attach(QWidget* host);
    // The nearest navigator whose host holds the widget, or nullptr.
    static NavigatorPort* of(const QWidget* context);

private:
    QPointer<QWidget> m_host;
};

// The overlay dialogs of the application (shown above every page): they close
// before any page does.
class OverlayDialogPort {
public:
    virtual ~OverlayDialogPort() = default;
    virtual bool hasOpenDialog() const = 0;
    // Closes the top-most overlay dialog with the result.
    virtual void dismiss(const std::optional<QVariant>& result) = 0;
};

class AtelionNavigator {
public:
    // The main window's navigator, registered by the root view (null before the
    // first frame and after the window is gone).
    static void setMainNavigator(NavigatorPort* navigator);
    static NavigatorPort* mainNavigator();
    static void setOverlayDialogs(OverlayDialogPort* dialogs);

    // Closes whatever is on top: an open overlay dialog first, else a page of the
    // context's navigator (the root navigator when rootNavigator), else a page of the
    // main navigator. Nothing to close is only traced.
    static void pop(const QWidget* context, const std::optional<QVariant>& result = std::nullopt,
                    bool rootNavigator = false, bool showErrorMessage = true);
};
