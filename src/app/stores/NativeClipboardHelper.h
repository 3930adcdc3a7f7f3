#pragma once

#include <QCoroTask>
#include <QString>

class MethodChannelHub;

// Writes and empties the clipboard. Secrets go through the program, which puts them
// on the clipboard with the hint that keeps them out of clipboard managers and
// histories; without the program the text goes to the toolkit clipboard with the
// same hint. The helper remembers a salted digest of the last secret (never the
// text), so that an expiry or the exit only empties the clipboard while it still
// holds that secret.
class NativeClipboardHelper {
public:
    static inline const QString kHintFormat = QStringLiteral("x-kde-passwordManagerHint");
    static inline const QByteArray kHintValue = QByteArrayLiteral("secret");

    // The channels the program handed to the main window (null: none, as in tests).
    static void setChannels(MethodChannelHub* channels);

    // Puts the text on the clipboard; a sensitive text is marked as a secret.
    static QCoro::Task<> copy(QString text, bool sensitive = false);
    // Empties the clipboard, through the program when it answers.
    static QCoro::Task<> clearClipboard();

    // The clipboard still holds the last secret copied through this helper (nobody
    // copied anything else since).
    static bool holdsOurSecret();
    // Empties the clipboard when it still holds our last secret; synchronous, for the
    // exit path.
    static void clearIfOurs();

private:
    static QCoro::Task<> copySensitive(QString text);
};
