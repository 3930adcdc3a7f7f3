#pragma once

#include "ui/controls/Portal.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class TimerHandle;

enum class PortalTooltipTrigger { hover, tap };

struct PortalTooltipConfig {
    PortalTooltipTrigger trigger = PortalTooltipTrigger::hover;
    Portal::Direction direction = Portal::Direction::right;
    int gap = 8;
    int hoverDelayMs = 250;
    // None: the surface colour.
    std::optional<QColor> background;
};

// A small bubble beside a target, shown on hover (after a short delay) or on
// tap, and kept inside the window on both axes.
class PortalTooltip : public QWidget {
    Q_OBJECT
public:
    // Takes the child (the target) and the bubble's content over.
    PortalTooltip(QWidget* child, QWidget* content, PortalTooltipConfig config, QWidget* parent = nullptr);
    ~PortalTooltip() override;

    bool isBubbleVisible() const { return m_visible; }
    QWidget* bubble() const { return m_bubble; }
    QWidget* child() const { return m_child; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showBubble();
    void hideBubble();
    void place();
    bool containsGlobal(const QWidget* widget, QPoint global) const;

    QWidget* m_child;
    PortalTooltipConfig m_config;
    QPointer<QWidget> m_bubble;
    bool m_visible = false;
    std::shared_ptr<TimerHandle> m_hoverTimer;
    quint64 m_lastPressTime = 0;
    QPoint m_lastPressAt{-1, -1};
};
