#pragma once

#include <QColor>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AnimationController;
class QLabel;
class QPainter;
class TimerHandle;

// The side of the callout that carries the arrow (a callout with the arrow on
// the left stands to the right of its target, and so on).
enum class CalloutArrowSide { left, right, top, bottom };

// Where along its edge the arrow points: reported by the anchor after placing
// the callout; none means the middle of the edge.
class CalloutArrowCentre : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    std::optional<double> value() const { return m_value; }
    void setValue(std::optional<double> value)
    {
        if (value != m_value) {
            m_value = value;
            emit changed();
        }
    }

signals:
    void changed();

private:
    std::optional<double> m_value;
};

struct PortalCalloutConfig {
    // Shown unchanged (the caller localises).
    QString message;
    QString actionLabel;
    std::function<void()> action;
    int maxWidth = 280;
    int appearDelayMs = 300;
    CalloutArrowSide arrowSide = CalloutArrowSide::top;
    // Not owned; may be null (the middle).
    CalloutArrowCentre* arrowCentre = nullptr;
};

// The speech bubble of the feature tour: a message and one action in a rounded
// box with an arrow towards the control it explains. It waits its appear delay,
// then fades in while sliding 20 away from its target.
class PortalCallout : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 300;
    static constexpr int kArrowDepth = 8;
    static constexpr int kArrowWidth = 14;
    static constexpr int kRadius = 8;
    static constexpr double kSlide = 20;

    // Paints the bubble: a body with rounded corners that leaves the arrow's
    // strip free, joined with the arrow triangle.
    struct CalloutShapePainter {
        QColor fill;
        QColor border;
        QColor shadow;
        CalloutArrowSide side = CalloutArrowSide::top;
        std::optional<double> arrowCentre;

        void paint(QPainter& painter, const QSizeF& size) const;
        bool shouldRepaint(const CalloutShapePainter& previous) const;
        QPainterPath buildPath(const QSizeF& size) const;
        QRectF bodyRect(const QSizeF& size) const;
        QPainterPath arrowPath(const QSizeF& size) const;
        // The arrow tip on the outer edge.
        QPointF tip(const QSizeF& size) const;
        double center(double length) const;
    };

    // Places the callout beside its target, 8 apart and 8 inside the portal's
    // edges, and says where the target's middle lies along the arrow's edge.
    struct CalloutAnchor {
        CalloutArrowSide side = CalloutArrowSide::top;
        struct Placement {
            QPointF offset;      // relative to the target's top-left corner
            double arrowCentre;  // along the callout's arrow edge
        };
        // The portal rectangle is given relative to the target's top-left corner.
        Placement getFollowerOffset(const QSizeF& callout, const QSizeF& target, const QRectF& portal) const;
        static double clamp(double value, double lower, double upper);
    };

    // The small upward arrow that joins a drop-down panel to its button; the
    // base is not stroked, so it merges into the panel.
    struct UpArrowPainter {
        QColor fill;
        QColor border;
        void paint(QPainter& painter, const QSizeF& size) const;
        bool shouldRepaint(const UpArrowPainter& previous) const;
    };

    // The callout's button: the label in the accent colour, tinted while hovered.
    class CalloutAction : public QWidget {
    public:
        CalloutAction(QString label, QColor accent, std::function<void()> action, QWidget* parent);
        bool isHovered() const { return m_hovered; }
        double tintOpacity() const;
        QSize sizeHint() const override;

    protected:
        void paintEvent(QPaintEvent* event) override;
        void enterEvent(QEnterEvent* event) override;
        void leaveEvent(QEvent* event) override;
        void mouseReleaseEvent(QMouseEvent* event) override;

    private:
        QString m_label;
        QColor m_accent;
        std::function<void()> m_action;
        bool m_hovered = false;
        AnimationController* m_tint;
    };

    explicit PortalCallout(PortalCalloutConfig config, QWidget* parent = nullptr);
    ~PortalCallout() override;

    // The entrance progress, 0 before the delay has passed.
    double fade() const;
    QPointF slideOffset() const;
    QMargins contentPadding() const;
    CalloutShapePainter shapePainter() const;
    CalloutAction* action() const { return m_action; }
    // Where the callout stands without its slide (set by the anchor).
    void setRestPosition(QPoint topLeft);
    QPoint restPosition() const { return m_rest; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyEntrance();
    PortalCalloutConfig m_config;
    QColor m_accent;
    AnimationController* m_animation;
    std::shared_ptr<TimerHandle> m_delay;
    CalloutAction* m_action;
    QLabel* m_message;
    QPoint m_rest;
};
