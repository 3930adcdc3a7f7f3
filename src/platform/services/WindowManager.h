#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

// What happened to a window, as the window's listeners hear it.
enum class WindowEvent {
    close,           // the user asked to close it while closing is prevented
    focus,
    blur,
    show,
    hide,
    minimize,
    restore,         // back from minimised
    maximize,
    unmaximize,
    enterFullScreen,
    leaveFullScreen,
    resized,
    moved,
};

// Window management of one top-level window of the process: its visibility,
// state, focus, placement and size, and the events the module listens to.
class WindowManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~WindowManager() override = default;

    // The name listeners match on ("close", "blur", "hide", "enter-full-screen", ...).
    static QString eventName(WindowEvent event);

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    // Above the other windows with the keyboard focus (also when hidden or minimised).
    virtual void focus() = 0;
    // Gives the focus away.
    virtual void blur() = 0;
    virtual bool isFocused() const = 0;

    virtual void minimize() = 0;
    virtual void restore() = 0;
    virtual bool isMinimized() const = 0;
    virtual void maximize() = 0;
    virtual void unmaximize() = 0;
    virtual bool isMaximized() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual bool isFullScreen() const = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
    virtual bool isAlwaysOnTop() const = 0;

    // Logical pixels; the bounds are those of the frame's content.
    virtual QRect bounds() const = 0;
    virtual void setBounds(const QRect& bounds) = 0;
    virtual QSize size() const = 0;
    virtual void setSize(const QSize& size) = 0;
    virtual void setMinimumSize(const QSize& size) = 0;
    virtual void center() = 0;

    // While prevented, a close request only reports WindowEvent::close; the window stays.
    virtual void setPreventClose(bool prevent) = 0;
    virtual bool isPreventClose() const = 0;

signals:
    void windowEvent(WindowEvent event);
};
