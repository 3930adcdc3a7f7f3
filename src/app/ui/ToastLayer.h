#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class TimerHandle;

// The toast corner of one window: at most one card, 100 below the top and 24
// from the right edge. A card fades in over 350 ms, stays for its duration, fades
// out over 350 ms and goes; a new card or the close button removes it at once,
// and a removed card never returns (its timers are cancelled).
class ToastLayer : public QObject {
    Q_OBJECT
public:
    enum class Phase { none, fadingIn, showing, fadingOut };
    static constexpr int kFadeMs = 350;
    static constexpr int kTop = 100;
    static constexpr int kRight = 24;

    static ToastLayer* of(QWidget* widget);

    // Takes the card over, replacing any card shown.
    void show(QWidget* card, int durationMs);
    void removeCurrent();
    QWidget* current() const { return m_card; }
    Phase phase() const { return m_phase; }

private:
    explicit ToastLayer(QWidget* window);
    void place();
    void setPhase(Phase phase);
    QWidget* m_window;
    QPointer<QWidget> m_card;
    Phase m_phase = Phase::none;
    std::shared_ptr<TimerHandle> m_fadeInDone;
    std::shared_ptr<TimerHandle> m_fadeOut;
    std::shared_ptr<TimerHandle> m_remove;
};
