#include "support/XvfbDisplay.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kStartTimeoutMs = 30000;

// Whether an EWMH window manager runs on the display (it names a check window on the root).
bool windowManagerRuns(const QString& display)
{
    xcb_connection_t* c = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const char* name = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    bool found = false;
    if (atom != nullptr && atom->atom != XCB_ATOM_NONE) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_get_property_reply_t* prop = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        found = prop != nullptr && xcb_get_property_value_length(prop) >= 4;
        std::free(prop);
    }
    std::free(atom);
    xcb_disconnect(c);
    return found;
}

void stop(std::unique_ptr<QProcess>& process)
{
    if (process && process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

} // namespace

XvfbDisplay::XvfbDisplay(Options options)
{
    if (startServer(options) && options.windowManager) {
        startWindowManager();
    }
}

XvfbDisplay::~XvfbDisplay()
{
    stop(m_windowManager);
    stop(m_server);
}

bool XvfbDisplay::startServer(const Options& options)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_skipReason = QStringLiteral("Xvfb is not installed (package xvfb)");
        return false;
    }
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::SeparateChannels);
    // -displayfd: the server takes the first free display and writes its number to stdout.
    m_server->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"),
                           QStringLiteral("%1x%2x24").arg(options.size.width()).arg(options.size.height()),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("+extension"),
                           QStringLiteral("RECORD")});
    QByteArray out;
    QElapsedTimer timer;
    timer.start();
    while (!out.contains('\n') && timer.elapsed() < kStartTimeoutMs) {
        if (!m_server->waitForReadyRead(200) && m_server->state() == QProcess::NotRunning) {
            break;
        }
        out += m_server->readAllStandardOutput();
    }
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        m_skipReason = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(m_server->readAllStandardError());
        stop(m_server);
        return false;
    }
    m_display = QStringLiteral(":%1").arg(number);
    return true;
}

bool XvfbDisplay::startWindowManager()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        m_skipReason = QStringLiteral("openbox is not installed (package openbox)");
        return false;
    }
    m_windowManager = std::make_unique<QProcess>();
    m_windowManager->setProcessEnvironment(environment());
    m_windowManager->setProgram(openbox);
    m_windowManager->setArguments({QStringLiteral("--sm-disable")});
    m_windowManager->setProcessChannelMode(QProcess::MergedChannels);
    m_windowManager->start();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kStartTimeoutMs) {
        if (windowManagerRuns(m_display)) {
            return true;
        }
        if (m_windowManager->state() == QProcess::NotRunning) {
            break;
        }
        QThread::msleep(50);
    }
    m_skipReason = QStringLiteral("openbox did not start on %1 (%2): %3")
                       .arg(m_display, m_windowManager->state() == QProcess::NotRunning ? QStringLiteral("ended")
                                                                                        : QStringLiteral("running"),
                            QString::fromLocal8Bit(m_windowManager->readAll()));
    return false;
}

QProcessEnvironment XvfbDisplay::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    return env;
}
