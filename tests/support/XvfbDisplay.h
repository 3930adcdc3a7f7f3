#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

#include <memory>

// An X server of the test's own: Xvfb with the RECORD extension on a display it
// picks itself, and optionally openbox as the window manager. Native tests run
// their X11 parts in child processes given environment(); when Xvfb or openbox
// is missing they skip with skipReason().
class XvfbDisplay {
public:
    struct Options {
        bool windowManager = false;
        QSize size{1920, 1080};
    };

    explicit XvfbDisplay(Options options);
    XvfbDisplay() : XvfbDisplay(Options{}) {}
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool isRunning() const { return m_skipReason.isEmpty(); }
    const QString& skipReason() const { return m_skipReason; }
    // ":N"
    const QString& display() const { return m_display; }
    // The process environment with DISPLAY set and Qt on its X11 platform.
    QProcessEnvironment environment() const;

private:
    bool startServer(const Options& options);
    bool startWindowManager();

    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_display;
    QString m_skipReason;
};

// Skips the current test when the display did not start.
#define SKIP_WITHOUT_DISPLAY(x)                                                                                \
    do {                                                                                                       \
        if (!(x).isRunning()) {                                                                                \
            GTEST_SKIP() << (x).skipReason().toStdString();                                                    \
        }                                                                                                      \
    } while (0)
