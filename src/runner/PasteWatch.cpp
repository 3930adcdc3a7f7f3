#include "PasteWatch.h"

#include "ProtectedClipboard.h"

#include "core/Clock.h"
#include "core/LogHelper.h"

#include <cstring>

namespace {

// Overwrites the text's own buffer before letting it go.
void wipe(QString& text)
{
    if (!text.isEmpty()) {
        text.detach();
        std::memset(static_cast<void*>(text.data()), 0, static_cast<size_t>(text.size()) * sizeof(QChar));
    }
    text = QString();
}

} // namespace

PasteWatch::PasteWatch(ProtectedClipboard& clipboard, KeyWatchFactory keyWatches, QObject* parent)
    : QObject(parent), m_clipboard(clipboard), m_keyWatches(std::move(keyWatches))
{
    connect(&m_clipboard, &ProtectedClipboard::textServed, this, &PasteWatch::onTextServed);
}

PasteWatch::~PasteWatch()
{
    end();
}

bool PasteWatch::isWatching() const
{
    return m_armed || m_detected;
}

bool PasteWatch::start(QString username, QString password)
{
    end();
    m_username = std::move(username);
    m_password = std::move(password);
    m_content = m_clipboard.setSensitiveText(m_username);
    m_lastServedAtMs = -1;
    if (!m_keyWatch && m_keyWatches) {
        m_keyWatch = m_keyWatches();
    }
    if (!m_keyWatch || !m_keyWatch->start(this, [this](qint64 at) { onPasteKey(at); })) {
        LogHelper::writeInLog(QStringLiteral("Paste watch: not available on this desktop; only the user name was copied."),
                              LogLevel::warning);
        end();
        return false;
    }
    m_armed = true;
    m_expiry = TimerFactory::instance().start(kExpiryMs, [this] { end(); });
    return true;
}

void PasteWatch::onPasteKey(qint64 pressedAtMs)
{
    // A clipboard changed since the request (the user copied something else) is not
    // our user name: nothing happens and the watch runs on until it expires.
    if (!m_armed || !m_clipboard.holds(m_content)) {
        return;
    }
    m_armed = false;
    m_detected = true;
    m_pressedAtMs = pressedAtMs;
    if (m_keyWatch) {
        m_keyWatch->stop();
    }
    if (m_lastServedAtMs >= pressedAtMs) {
        // The reader was quicker than the key's way to us.
        writePassword();
        return;
    }
    m_serveWait = TimerFactory::instance().start(kServeWaitMs, [this] { end(); });
}

void PasteWatch::onTextServed(quint64 content, qint64 atMs)
{
    if (content != m_content || content == 0) {
        return;
    }
    m_lastServedAtMs = atMs;
    if (m_detected && atMs >= m_pressedAtMs) {
        writePassword();
    }
}

void PasteWatch::writePassword()
{
    if (m_clipboard.holds(m_content)) {
        m_clipboard.setSensitiveText(m_password);
    }
    end();
}

void PasteWatch::end()
{
    m_armed = false;
    m_detected = false;
    m_content = 0;
    if (m_expiry) {
        m_expiry->cancel();
        m_expiry.reset();
    }
    if (m_serveWait) {
        m_serveWait->cancel();
        m_serveWait.reset();
    }
    if (m_keyWatch) {
        m_keyWatch->stop();
    }
    wipe(m_username);
    wipe(m_password);
}
