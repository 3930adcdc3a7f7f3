#include "Program.h"

#include "ApplicationChannel.h"
#include "NativeSplash.h"
#include "NegotiateProbe.h"
#include "PasteWatch.h"
#include "ProtectedClipboard.h"
#include "RecordKeyWatch.h"
#include "PlatformServices.h"
#include "SessionLockWatcher.h"

#include "services/linux/ArgumentHandOver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

Program::Program(QStringList arguments) : m_arguments(std::move(arguments)) {}

Program::~Program()
{
    if (m_clipboard) {
        m_clipboard->dropIfOwned();
    }
    // A quit during the splash's fade-out would leave the dismissal (and the module's
    // call waiting for its reply) suspended for good: let the fade end first. It takes
    // a fraction of a second; the deadline only guards against a stuck event loop.
    QElapsedTimer waited;
    waited.start();
    while (m_splash && m_splash->isDismissed() && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

NativeSplash* Program::splash() const
{
    return m_splash;
}

std::optional<int> Program::start()
{
    if (m_instance.handOver(m_arguments)) {
        return 1;
    }
    if (!m_instance.listen() && m_instance.handOver(m_arguments)) {
        // Another start won the race for the name meanwhile.
        return 1;
    }

    // The splash comes first and stays until the module dismisses it (it then deletes itself).
    m_splash = new NativeSplash();
    m_splash->showSplash();

    m_sessionEvents = std::make_unique<SessionLockWatcher>(QDBusConnection::systemBus(), QDBusConnection::sessionBus());
    m_handOver = std::make_shared<ArgumentHandOver>(m_arguments);
    m_window = std::make_unique<HostWindow>(&m_channels);
    m_clipboard = std::make_unique<ProtectedClipboard>();
    m_pasteWatch = std::make_unique<PasteWatch>(*m_clipboard, [] { return std::make_unique<RecordKeyWatch>(); });
    m_application = std::make_unique<ApplicationChannel>(*m_clipboard, *m_pasteWatch);
    m_negotiate = std::make_unique<NegotiateProbe>();
    HostWindow::Setup setup;
    setup.windowsAuthHandler = m_negotiate->handler();
    setup.applicationHandler = m_application->handler();
    setup.splashHandler = NativeSplash::channelHandler(m_splash);
    setup.sessionEvents = m_sessionEvents.get();
    setup.registerServices = [this] {
        m_host = PlatformServices::forMainWindow(m_window.get(), &m_channels, m_handOver);
    };
    if (!m_window->open(std::move(setup))) {
        return 1;
    }
    m_sessionEvents->start();
    // A later start handed its arguments over: this window comes to the front and the
    // module gets the links.
    QObject::connect(&m_instance, &SingleInstance::argumentsReceived, m_window.get(),
                     [this](const QStringList& handed) {
                         m_window->bringToFront();
                         m_handOver->receive(handed);
                     });
    appEntry(m_arguments, m_host);
    m_window->show();
    return std::nullopt;
}
