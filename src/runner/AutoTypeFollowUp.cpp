#include "AutoTypeFollowUp.h"

AutoTypeFollowUp* AutoTypeFollowUp::start(WId target, WId mainWindow, Window window, QObject* parent)
{
    return new AutoTypeFollowUp(target, mainWindow, std::move(window), parent);
}

AutoTypeFollowUp::AutoTypeFollowUp(WId target, WId mainWindow, Window window, QObject* parent)
    : QObject(parent), m_target(target), m_mainWindow(mainWindow), m_window(std::move(window))
{
    m_timer.setInterval(kPassMs);
    connect(&m_timer, &QTimer::timeout, this, &AutoTypeFollowUp::pass);
    m_timer.start();
}

void AutoTypeFollowUp::pass()
{
    ++m_passes;
    bool done = !m_window.exists(m_target) || !m_window.exists(m_mainWindow);
    if (!done) {
        if (m_window.active() != m_target) {
            m_window.bringToFront(m_target);
            done = ++m_requests >= kMaxRequests;
        } else {
            done = m_requests > 0;
        }
    }
    if (done || m_passes >= kPasses) {
        m_timer.stop();
        deleteLater();
    }
}
