#pragma once

#include <QCoroTask>

#include <memory>

class PreferenceStore;
class TimerHandle;

// The one clear timer of the process: every copy of a secret is followed by
// startClipboardTimer(), which (re)starts the delay the user chose. At expiry the
// clipboard is emptied when it still holds the secret we put there; a later copy
// made by another program stays.
class ClipboardService {
public:
    static constexpr const char* kRemoveSensitiveKey = "removeSensitiveFromKeyboard";
    static constexpr const char* kClipboardTimerKey = "clipboardTimer";

    // Reads the preferences from that store (the process-wide one when null).
    explicit ClipboardService(PreferenceStore* preferences = nullptr);
    ~ClipboardService();
    ClipboardService(const ClipboardService&) = delete;
    ClipboardService& operator=(const ClipboardService&) = delete;

    QCoro::Task<> startClipboardTimer();
    // A clear is pending.
    bool isTimerPending() const;

private:
    void cancelClipboardTimer();
    QCoro::Task<> timerFinished();
    PreferenceStore& preferences() const;
    int storedTimerIndex() const;

    PreferenceStore* m_preferences;
    std::shared_ptr<TimerHandle> m_timer;
    // Lets a timer that fires after this service is gone do nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
