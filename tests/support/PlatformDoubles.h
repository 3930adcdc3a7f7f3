#pragma once

#include "services/ConnectivityService.h"
#include "services/HandOverService.h"
#include "services/ScreenService.h"
#include "services/UrlLauncher.h"
#include "services/WindowManager.h"

#include <QStringList>

// Test doubles of the platform services: they keep the state they are told, record
// the calls, and let a test raise the events the real services would.

class RecordingWindowManager final : public WindowManager {
    Q_OBJECT
public:
    QStringList calls;

    void show() override
    {
        record("show");
        m_visible = true;
        m_minimized = false;
    }
    void hide() override
    {
        record("hide");
        m_visible = false;
    }
    bool isVisible() const override { return m_visible; }
    void focus() override
    {
        record("focus");
        m_focused = true;
        m_visible = true;
        m_minimized = false;
    }
    void blur() override
    {
        record("blur");
        m_focused = false;
    }
    bool isFocused() const override { return m_focused; }
    void minimize() override
    {
        record("minimize");
        m_minimized = true;
    }
    void restore() override
    {
        record("restore");
        m_minimized = false;
    }
    bool isMinimized() const override { return m_minimized; }
    void maximize() override
    {
        record("maximize");
        m_maximized = true;
    }
    void unmaximize() override
    {
        record("unmaximize");
        m_maximized = false;
    }
    bool isMaximized() const override { return m_maximized; }
    void setFullScreen(bool on) override
    {
        record(on ? "setFullScreen(true)" : "setFullScreen(false)");
        m_fullScreen = on;
    }
    bool isFullScreen() const override { return m_fullScreen; }
    void setAlwaysOnTop(bool on) override
    {
        record(on ? "setAlwaysOnTop(true)" : "setAlwaysOnTop(false)");
        m_onTop = on;
    }
    bool isAlwaysOnTop() const override { return m_onTop; }
    QRect bounds() const override { return m_bounds; }
    void setBounds(const QRect& bounds) override
    {
        record("setBounds");
        m_bounds = bounds;
    }
    QSize size() const override { return m_bounds.size(); }
    void setSize(const QSize& size) override
    {
        calls << QStringLiteral("setSize(%1x%2)").arg(size.width()).arg(size.height());
        m_bounds.setSize(size);
    }
    void setMinimumSize(const QSize& size) override
    {
        calls << QStringLiteral("setMinimumSize(%1x%2)").arg(size.width()).arg(size.height());
    }
    void center() override { record("center"); }
    void setPreventClose(bool prevent) override
    {
        record(prevent ? "setPreventClose(true)" : "setPreventClose(false)");
        m_preventClose = prevent;
    }
    bool isPreventClose() const override { return m_preventClose; }

    // What the desktop did to the window.
    void raise(WindowEvent event) { emit windowEvent(event); }

private:
    void record(const char* call) { calls << QString::fromLatin1(call); }

    bool m_visible = true;
    bool m_focused = true;
    bool m_minimized = false;
    bool m_maximized = false;
    bool m_fullScreen = false;
    bool m_onTop = false;
    bool m_preventClose = false;
    QRect m_bounds{10, 10, 1280, 720};
};

class FakeConnectivity final : public ConnectivityService {
    Q_OBJECT
public:
    Reachability reachability() const override { return m_reachability; }
    bool isSupported() const override { return true; }
    void set(Reachability r)
    {
        if (r != m_reachability) {
            m_reachability = r;
            emit reachabilityChanged(r);
        }
    }

private:
    Reachability m_reachability = Reachability::online;
};

class FakeHandOver final : public HandOverService {
    Q_OBJECT
public:
    QStringList initial;
    QStringList initialLinks() const override { return initial; }
    void deliver(const QStringList& links) { emit linksReceived(links); }
};

class FakeScreens final : public ScreenService {
public:
    QList<ScreenInfo> all{{QStringLiteral("screen-0"), QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 1.0, true}};
    std::optional<QPoint> cursor;
    QList<ScreenInfo> screens() const override { return all; }
    std::optional<ScreenInfo> primaryScreen() const override
    {
        for (const ScreenInfo& s : all) {
            if (s.primary) {
                return s;
            }
        }
        return std::nullopt;
    }
    std::optional<QPoint> cursorPosition() const override { return cursor; }
};

class RecordingUrlLauncher final : public UrlLauncher {
public:
    QList<QUrl> opened;
    bool succeeds = true;

protected:
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return succeeds;
    }
};
