#pragma once

#include <QCoroTask>
#include <QWidget>

#include <functional>

class Spinner;
class WIconButton;

struct WRefreshButtonConfig {
    // The refresh; the button shows a spinner until it completes.
    std::function<QCoro::Task<void>()> onPressed;
    bool disabled = false;
    double size = 16;
};

// A refresh glyph button that runs an asynchronous refresh and shows a spinner
// meanwhile; presses during a refresh are ignored.
class WRefreshButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshGlyph = 60051;

    explicit WRefreshButton(WRefreshButtonConfig config, QWidget* parent = nullptr);

    void setConfig(WRefreshButtonConfig config);
    bool isBusy() const { return m_busy; }
    // The spinner's side for an icon size: clamp(size − 2, 10, 24).
    static int spinnerSide(double size);
    Spinner* spinner() const { return m_spinner; }
    WIconButton* iconButton() const { return m_icon; }

    // The press: runs the refresh unless one runs; a failure clears the busy
    // state and is rethrown to the caller.
    QCoro::Task<void> handlePress();

private:
    void render();
    // A click: runs the press and logs a failure (nobody awaits a click).
    QCoro::Task<void> pressFromClick();
    WRefreshButtonConfig m_config;
    bool m_busy = false;
    WIconButton* m_icon;
    Spinner* m_spinner;
    QWidget* m_spinnerBox;
};
