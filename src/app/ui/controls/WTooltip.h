#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AnimationController;
class TimerHandle;

struct WTooltipConfig {
    // Builds the rich bubble content; wins over the message.
    std::function<QWidget*()> content;
    std::optional<QString> message;
    int showDelayMs = 500;
    int animationMs = 200;
};

// The hover tooltip of dropdown rows and chips: a bubble in the portal layer
// that opens 500 ms after the pointer entered the target and stays open while
// the pointer crosses into it (so rich content can be scrolled).
class WTooltip : public QWidget {
    Q_OBJECT
public:
    enum class Placement { right, left };
    static constexpr int kHideGraceMs = 100;
    static constexpr int kGap = 8;
    static constexpr int kMaxSide = 200;

    WTooltip(QWidget* child, WTooltipConfig config, QWidget* parent = nullptr);
    ~WTooltip() override;

    QWidget* child() const { return m_child; }
    // False without content and message: the control is just its child.
    bool tracksPointer() const;
    bool isBubbleVisible() const { return m_visible; }
    QWidget* bubble() const { return m_bubble; }
    Placement placement() const;
    // The edge the bubble grows from: Qt::AlignLeft or Qt::AlignRight.
    Qt::Alignment scaleOrigin() const;
    double bubbleScale() const;
    AnimationController* animation() const { return m_animation; }
    // Room between the target's right edge and the window's right edge.
    int roomRight() const;
    static Placement placementFor(int roomRight) { return roomRight < 270 ? Placement::left : Placement::right; }
    static Qt::Alignment originFor(int roomRight) { return roomRight < 220 ? Qt::AlignRight : Qt::AlignLeft; }

    // The pointer entered or left the bubble (also sent by the bubble itself).
    void onTooltipEnter();
    void onTooltipExit();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void scheduleShow();
    void scheduleHide();
    void showTooltip();
    void hideTooltip();
    void buildBubble();
    void placeBubble();
    void applyAnimation();

    QWidget* m_child;
    WTooltipConfig m_config;
    bool m_visible = false;
    bool m_overBubble = false;
    QPointer<QWidget> m_bubble;
    AnimationController* m_animation;
    std::shared_ptr<TimerHandle> m_showTimer;
    std::shared_ptr<TimerHandle> m_hideTimer;
};
