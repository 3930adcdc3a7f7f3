#include "HostWindow.h"

#include "core/MethodChannel.h"

#include <QCloseEvent>

HostWindow::HostWindow(MethodChannelHub* channels, QWidget* parent) : QWidget(parent), m_channels(channels)
{
    setWindowTitle(kTitle);
    // The origin is that of the frame, the size that of the content, in logical pixels.
    move(10, 10);
    resize(1280, 720);
}

void HostWindow::bringToFront()
{
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    if (m_channels == nullptr) {
        return;
    }
    MethodChannel& channel = m_channels->channel(MethodChannelHub::kApplication);
    if (!channel.hasModuleHandler()) {
        return;
    }
    // Sent without waiting for or reading a reply; a failing handler is the module's business.
    [](MethodChannel& ch) -> QCoro::Task<> {
        try {
            co_await ch.invokeOnModule(QStringLiteral("onWindowClose"), Json(false));
        } catch (...) {
        }
    }(channel);
}
