#pragma once

#include "services/WindowManager.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// Window management of one Qt top-level window. Bringing the window to the front
// is handed to the program's raise (window managers ignore a plain Qt raise).
class QtWindowManager final : public WindowManager {
    Q_OBJECT
public:
    using RaiseFunction = std::function<void(QWidget*)>;

    explicit QtWindowManager(QWidget* window, RaiseFunction bringToFront = {}, QObject* parent = nullptr);
    ~QtWindowManager() override;

    void show() override;
    void hide() override;
    bool isVisible() const override;
    void focus() override;
    void blur() override;
    bool isFocused() const override;
    void minimize() override;
    void restore() override;
    bool isMinimized() const override;
    void maximize() override;
    void unmaximize() override;
    bool isMaximized() const override;
    void setFullScreen(bool fullScreen) override;
    bool isFullScreen() const override;
    void setAlwaysOnTop(bool onTop) override;
    bool isAlwaysOnTop() const override;
    QRect bounds() const override;
    void setBounds(const QRect& bounds) override;
    QSize size() const override;
    void setSize(const QSize& size) override;
    void setMinimumSize(const QSize& size) override;
    void center() override;
    void setPreventClose(bool prevent) override;
    bool isPreventClose() const override { return m_preventClose; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stateChanged(Qt::WindowStates before, Qt::WindowStates now);

    QPointer<QWidget> m_window;
    RaiseFunction m_bringToFront;
    bool m_preventClose = false;
};
