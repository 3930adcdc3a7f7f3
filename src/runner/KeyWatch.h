#pragma once

#include <QtGlobal>

#include <functional>

class QObject;

// Watches the desktop's key presses for the paste key: Control held with the key
// that gives "v" in the current layout. Other keys are not looked at further.
class KeyWatch {
public:
    // Gets the monotonic time (ProtectedClipboard::monotonicMs) at which the key press
    // arrived; runs on the context object's thread.
    using PasteKey = std::function<void(qint64 pressedAtMs)>;

    virtual ~KeyWatch() = default;
    // False when no watch can run here (no X11, no RECORD extension).
    virtual bool start(QObject* context, PasteKey onPasteKey) = 0;
    // Ends the watch; no callback runs after it returned.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};
