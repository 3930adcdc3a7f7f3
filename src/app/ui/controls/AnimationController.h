#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class TimerHandle;

// A value that runs between 0 and 1 over a duration. The value is read from the
// clock, so tests that move a manual clock see exact values; while it runs, a
// tick every frame (from the timer factory) tells the owner to repaint. With
// motion switched off, every run jumps to its end at once.
class AnimationController : public QObject {
    Q_OBJECT
public:
    enum class Status { dismissed, forward, reverse, completed };
    static constexpr int kFrameMs = 16;

    explicit AnimationController(int durationMs, QObject* parent = nullptr);
    ~AnimationController() override;

    int duration() const { return m_durationMs; }
    double value() const;
    Status status() const;
    bool isAnimating() const { return m_running; }

    // Stops and jumps to the value.
    void setValue(double value);
    // Runs to 1 (from the given value, else from where it is).
    void forward(std::optional<double> from = std::nullopt);
    // Runs back to 0 from where it is.
    void reverse();
    // Runs to the target over its own duration.
    void animateTo(double target, int durationMs, std::function<double(double)> curve = {});
    // Runs 0 → 1 → 0 … (or 0 → 1, 0 → 1 … without reverse) until stopped.
    void repeat(bool reverse);
    // Stops where it is.
    void stop();

signals:
    // Every frame while running and once at each jump.
    void ticked();
    // A run reached its end: completed at 1, dismissed at 0.
    void finished(AnimationController::Status status);

private:
    void start(double from, double to, int durationMs, std::function<double(double)> curve);
    void scheduleTick();
    void onTick();
    double valueAt(qint64 nowMs) const;
    bool doneAt(qint64 nowMs) const;

    int m_durationMs;
    double m_value = 0.0;
    double m_from = 0.0;
    double m_to = 0.0;
    qint64 m_startMs = 0;
    int m_runMs = 0;
    bool m_running = false;
    bool m_repeat = false;
    bool m_repeatReverse = false;
    std::function<double(double)> m_curve;
    std::shared_ptr<TimerHandle> m_tick;
};
