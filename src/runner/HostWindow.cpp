#include "HostWindow.h"

#include "BringToFront.h"
#include "SessionEvents.h"

#include <QCloseEvent>

namespace {
QPointer<HostWindow>& openMainWindow()
{
    static QPointer<HostWindow> window;
    return window;
}
} // namespace

HostWindow::HostWindow(MethodChannelHub* channels, QWidget* parent) : QWidget(parent), m_channels(channels)
{
    setWindowTitle(kTitle);
    // The origin is that of the frame, the size that of the content, in logical pixels.
    move(10, 10);
    resize(1280, 720);
}

HostWindow::~HostWindow()
{
    destroyWindow();
}

HostWindow* HostWindow::mainWindow()
{
    return openMainWindow();
}

bool HostWindow::open(Setup setup)
{
    if (winId() == 0) {
        return false;
    }
    m_open = true;
    openMainWindow() = this;
    if (m_channels != nullptr) {
        m_channels->create(MethodChannelHub::kApplication);
        m_channels->create(MethodChannelHub::kSplash);
        m_channels->create(MethodChannelHub::kScreenLock);
        m_channels->create(MethodChannelHub::kWindowsAuth).setHostHandler(std::move(setup.windowsAuthHandler));
    }
    if (setup.sessionEvents != nullptr) {
        m_sessionEvents = setup.sessionEvents;
        connect(m_sessionEvents, &SessionEvents::lockStateChanged, this, [this](bool locked) {
            notifyScreenLock(QStringLiteral("onLockStateChanged"), Json{{"locked", locked}});
        });
        connect(m_sessionEvents, &SessionEvents::sleepStateChanged, this, [this](bool sleeping) {
            notifyScreenLock(QStringLiteral("onSleepStateChanged"), Json{{"sleeping", sleeping}});
        });
    }
    if (m_channels != nullptr) {
        m_channels->channel(MethodChannelHub::kSplash).setHostHandler(std::move(setup.splashHandler));
    }
    if (setup.registerServices) {
        setup.registerServices();
    }
    if (m_channels != nullptr) {
        m_channels->channel(MethodChannelHub::kApplication).setHostHandler(std::move(setup.applicationHandler));
    }
    return true;
}

void HostWindow::destroyWindow()
{
    if (m_open) {
        m_open = false;
        if (m_sessionEvents) {
            m_sessionEvents->disconnect(this);
        }
        if (openMainWindow() == this) {
            openMainWindow() = nullptr;
        }
        if (m_channels != nullptr) {
            m_channels->remove(MethodChannelHub::kScreenLock);
        }
    }
    if (testAttribute(Qt::WA_WState_Created)) {
        destroy();
    }
}

void HostWindow::notifyScreenLock(const QString& method, const Json& arguments)
{
    if (!m_open || m_channels == nullptr) {
        return;
    }
    if (MethodChannel* channel = m_channels->find(MethodChannelHub::kScreenLock)) {
        channel->notifyModule(method, arguments);
    }
}

void HostWindow::bringToFront()
{
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    BringToFront(this);
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    if (m_channels == nullptr) {
        return;
    }
    if (MethodChannel* channel = m_channels->find(MethodChannelHub::kApplication)) {
        channel->notifyModule(QStringLiteral("onWindowClose"), Json(false));
    }
}
