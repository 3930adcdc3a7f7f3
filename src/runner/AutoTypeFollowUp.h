#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

// After typing: for about 600 ms the target window is watched, and brought back to
// the front (at most twice) when something took the focus from it. Runs on the UI
// thread's timer, deletes itself when done.
class AutoTypeFollowUp : public QObject {
    Q_OBJECT
public:
    struct Window {
        // Whether the window exists and whether it is in front.
        std::function<bool(WId)> exists;
        std::function<WId()> active;
        std::function<void(WId)> bringToFront;
    };

    static constexpr int kPasses = 6;
    static constexpr int kPassMs = 100;
    static constexpr int kMaxRequests = 2;

    // Starts watching; `mainWindow` must exist for the whole follow-up.
    static AutoTypeFollowUp* start(WId target, WId mainWindow, Window window, QObject* parent = nullptr);

private:
    AutoTypeFollowUp(WId target, WId mainWindow, Window window, QObject* parent);
    void pass();

    WId m_target;
    WId m_mainWindow;
    Window m_window;
    QTimer m_timer;
    int m_passes = 0;
    int m_requests = 0;
};
