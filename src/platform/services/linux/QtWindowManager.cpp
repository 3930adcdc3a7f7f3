#include "services/linux/QtWindowManager.h"

#include <QCloseEvent>
#include <QScreen>
#include <QWindowStateChangeEvent>

QtWindowManager::QtWindowManager(QWidget* window, RaiseFunction bringToFront, QObject* parent)
    : WindowManager(parent), m_window(window), m_bringToFront(std::move(bringToFront))
{
    if (m_window) {
        m_window->installEventFilter(this);
    }
}

QtWindowManager::~QtWindowManager()
{
    if (m_window) {
        m_window->removeEventFilter(this);
    }
}

void QtWindowManager::show()
{
    if (!m_window) {
        return;
    }
    if (m_window->isMinimized()) {
        m_window->showNormal();
    } else {
        m_window->show();
    }
}

void QtWindowManager::hide()
{
    if (m_window) {
        m_window->hide();
    }
}

bool QtWindowManager::isVisible() const
{
    return m_window && m_window->isVisible();
}

void QtWindowManager::focus()
{
    if (!m_window) {
        return;
    }
    show();
    if (m_bringToFront) {
        m_bringToFront(m_window);
    } else {
        m_window->raise();
        m_window->activateWindow();
    }
}

void QtWindowManager::blur()
{
    if (!m_window || !m_window->isActiveWindow()) {
        return;
    }
    // Below the others, so the window manager hands the focus to the next one.
    if (QWidget* focused = m_window->focusWidget()) {
        focused->clearFocus();
    }
    m_window->lower();
}

bool QtWindowManager::isFocused() const
{
    return m_window && m_window->isActiveWindow();
}

void QtWindowManager::minimize()
{
    if (m_window) {
        m_window->showMinimized();
    }
}

void QtWindowManager::restore()
{
    if (m_window && m_window->isMinimized()) {
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
        m_window->show();
    }
}

bool QtWindowManager::isMinimized() const
{
    return m_window && m_window->isMinimized();
}

void QtWindowManager::maximize()
{
    if (m_window) {
        m_window->showMaximized();
    }
}

void QtWindowManager::unmaximize()
{
    if (m_window && m_window->isMaximized()) {
        m_window->showNormal();
    }
}

bool QtWindowManager::isMaximized() const
{
    return m_window && m_window->isMaximized();
}

void QtWindowManager::setFullScreen(bool fullScreen)
{
    if (!m_window || fullScreen == m_window->isFullScreen()) {
        return;
    }
    if (fullScreen) {
        m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
    } else {
        // Back to the state it had before, maximised included.
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
    }
    m_window->show();
}

bool QtWindowManager::isFullScreen() const
{
    return m_window && m_window->isFullScreen();
}

void QtWindowManager::setAlwaysOnTop(bool onTop)
{
    if (!m_window || onTop == isAlwaysOnTop()) {
        return;
    }
    const bool wasVisible = m_window->isVisible();
    // Changing a window flag re-creates the window hidden.
    m_window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) {
        m_window->show();
    }
}

bool QtWindowManager::isAlwaysOnTop() const
{
    return m_window && m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

QRect QtWindowManager::bounds() const
{
    return m_window ? m_window->geometry() : QRect();
}

void QtWindowManager::setBounds(const QRect& bounds)
{
    if (m_window) {
        m_window->setGeometry(bounds);
    }
}

QSize QtWindowManager::size() const
{
    return m_window ? m_window->size() : QSize();
}

void QtWindowManager::setSize(const QSize& size)
{
    if (m_window) {
        m_window->resize(size);
    }
}

void QtWindowManager::setMinimumSize(const QSize& size)
{
    if (m_window) {
        m_window->setMinimumSize(size);
    }
}

void QtWindowManager::center()
{
    if (!m_window) {
        return;
    }
    if (QScreen* screen = m_window->screen()) {
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
}

void QtWindowManager::setPreventClose(bool prevent)
{
    m_preventClose = prevent;
}

void QtWindowManager::stateChanged(Qt::WindowStates before, Qt::WindowStates now)
{
    const auto changed = [&](Qt::WindowState flag) { return before.testFlag(flag) != now.testFlag(flag); };
    if (changed(Qt::WindowMinimized)) {
        emit windowEvent(now.testFlag(Qt::WindowMinimized) ? WindowEvent::minimize : WindowEvent::restore);
    }
    if (changed(Qt::WindowMaximized)) {
        emit windowEvent(now.testFlag(Qt::WindowMaximized) ? WindowEvent::maximize : WindowEvent::unmaximize);
    }
    if (changed(Qt::WindowFullScreen)) {
        emit windowEvent(now.testFlag(Qt::WindowFullScreen) ? WindowEvent::enterFullScreen
                                                              : WindowEvent::leaveFullScreen);
    }
}

bool QtWindowManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Close:
        // The window's own close handling runs only when nobody prevents the close.
        if (m_preventClose) {
            event->ignore();
            emit windowEvent(WindowEvent::close);
            return true;
        }
        break;
    case QEvent::WindowStateChange:
        stateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState(), m_window->windowState());
        break;
    case QEvent::Show:
        emit windowEvent(WindowEvent::show);
        break;
    case QEvent::Hide:
        emit windowEvent(WindowEvent::hide);
        break;
    case QEvent::WindowActivate:
        emit windowEvent(WindowEvent::focus);
        break;
    case QEvent::WindowDeactivate:
        emit windowEvent(WindowEvent::blur);
        break;
    case QEvent::Resize:
        emit windowEvent(WindowEvent::resized);
        break;
    case QEvent::Move:
        emit windowEvent(WindowEvent::moved);
        break;
    default:
        break;
    }
    return false;
}
