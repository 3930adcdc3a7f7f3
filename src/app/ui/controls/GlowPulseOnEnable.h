#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QWidget>

class AnimationController;

struct GlowShadow {
    QColor color;
    QPointF offset;
    double blur = 0;
    double spread = 0;
};

// Gives a button a short glow-and-grow pulse when it becomes enabled and a soft
// steady glow while it stays enabled. The glow is painted in a margin around
// the child, scaled about its centre.
class GlowPulseOnEnable : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 620;
    static constexpr int kMargin = 12;

    GlowPulseOnEnable(bool enabled, QWidget* child, int radius = 8, QWidget* parent = nullptr);

    // A new enabled flag: off → on pulses (jumps to the steady glow with motion
    // off), on → off drops the glow at once.
    void setGlowEnabled(bool enabled);
    bool isGlowEnabled() const { return m_enabled; }

    // The controller's value through the glow curve.
    double t() const;
    double scale() const;
    QList<GlowShadow> shadows() const;
    AnimationController* controller() const { return m_c; }
    QWidget* child() const { return m_child; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_enabled;
    QWidget* m_child;
    int m_radius;
    AnimationController* m_c;
};
