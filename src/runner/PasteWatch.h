#pragma once

#include "KeyWatch.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class ProtectedClipboard;
class TimerHandle;

// The two-step paste: the user name goes on the clipboard, and once the user has
// pasted it with Ctrl+V into a program that fetched it, the password takes its place.
// One watch at a time; a new request replaces the previous one.
//
// The password is written only after our clipboard handed the user name to a reader
// following the Ctrl+V: X11 transfers lazily, so a slow target writing the password
// earlier could paste it into the user-name field.
class PasteWatch : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kExpiryMs = 15'000;
    // How long after the Ctrl+V a reader has to fetch the user name.
    static constexpr qint64 kServeWaitMs = 1'000;

    using KeyWatchFactory = std::function<std::unique_ptr<KeyWatch>()>;

    PasteWatch(ProtectedClipboard& clipboard, KeyWatchFactory keyWatches, QObject* parent = nullptr);
    ~PasteWatch() override;

    // Puts the user name on the clipboard and starts the watch; false when no watch
    // can run here (the user name is on the clipboard all the same).
    bool start(QString username, QString password);
    // The watch is armed (waiting for Ctrl+V) or waiting for the reader after it.
    bool isWatching() const;

private:
    void onPasteKey(qint64 pressedAtMs);
    void onTextServed(quint64 content, qint64 atMs);
    void writePassword();
    // Disarms, stops the key watch and wipes the pending texts.
    void end();

    ProtectedClipboard& m_clipboard;
    KeyWatchFactory m_keyWatches;
    std::unique_ptr<KeyWatch> m_keyWatch;
    QString m_username;
    QString m_password;
    quint64 m_content = 0;
    bool m_armed = false;
    // Set when the paste key was seen; the time it arrived.
    bool m_detected = false;
    qint64 m_pressedAtMs = 0;
    qint64 m_lastServedAtMs = -1;
    std::shared_ptr<TimerHandle> m_expiry;
    std::shared_ptr<TimerHandle> m_serveWait;
};
