#include "ControlsFixture.h"

#include "ui/controls/AnimationController.h"
#include "ui/controls/PortalTooltip.h"
#include "ui/controls/WTooltip.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {
class Tooltips : public ControlsFixture {
protected:
    WTooltip* tooltipAt(int x, WTooltipConfig config = {})
    {
        if (!config.content && !config.message) {
            config.message = QStringLiteral("More about this row");
        }
        auto* target = new QLabel(QStringLiteral("row"));
        target->setFixedSize(100, 24);
        return place(new WTooltip(target, config), {x, 100});
    }
};
} // namespace

TEST_F(Tooltips, QuickPassShowsNothing)
{
    auto* tip = tooltipAt(100);
    enter(tip);
    advance(499);
    leave(tip);
    advance(1000);
    EXPECT_FALSE(tip->isBubbleVisible());
    EXPECT_EQ(tip->bubble(), nullptr);
}

TEST_F(Tooltips, BubbleStaysWhileThePointerCrossesIntoIt)
{
    Motion::setEnabled(true);
    auto* tip = tooltipAt(100);
    enter(tip);
    advance(500);
    ASSERT_TRUE(tip->isBubbleVisible());
    ASSERT_TRUE(tip->bubble()->isVisible());
    leave(tip);
    advance(60);
    tip->onTooltipEnter();
    advance(500);
    EXPECT_TRUE(tip->isBubbleVisible());
    // Leaving the bubble: 100 ms of grace, then a 200 ms fade.
    tip->onTooltipExit();
    advance(100);
    EXPECT_TRUE(tip->isBubbleVisible());
    advance(199);
    EXPECT_TRUE(tip->isBubbleVisible());
    advance(1);
    EXPECT_FALSE(tip->isBubbleVisible());
    EXPECT_FALSE(tip->bubble()->isVisible());
}

TEST_F(Tooltips, PlacementByRoomOnTheRight)
{
    const struct {
        int room;
        WTooltip::Placement placement;
        Qt::Alignment origin;
    } cases[] = {{300, WTooltip::Placement::right, Qt::AlignLeft},
                 {260, WTooltip::Placement::left, Qt::AlignLeft},
                 {200, WTooltip::Placement::left, Qt::AlignRight}};
    for (const auto& c : cases) {
        auto* tip = tooltipAt(1280 - 100 - c.room);
        EXPECT_EQ(tip->roomRight(), c.room);
        EXPECT_EQ(tip->placement(), c.placement);
        EXPECT_EQ(tip->scaleOrigin(), c.origin);
        enter(tip);
        advance(500);
        ASSERT_TRUE(tip->isBubbleVisible());
        const QRect bubble = tip->bubble()->geometry();
        const QRect target = QRect(tip->child()->mapTo(window.get(), QPoint(0, 0)), tip->child()->size());
        if (c.placement == WTooltip::Placement::right) {
            EXPECT_EQ(bubble.topLeft(), target.topRight() + QPoint(1 + 8, 0));
        } else {
            EXPECT_EQ(bubble.right() + 1, target.left() - 8);
        }
        delete tip;
    }
}

// While it opens, the bubble is drawn shrunk towards the edge it grows from:
// the far side of its box still shows the window behind it.
TEST_F(Tooltips, OpeningBubbleGrowsFromItsOrigin)
{
    const struct {
        int room;
        Qt::Alignment origin;
    } cases[] = {{300, Qt::AlignLeft}, {200, Qt::AlignRight}};
    WTooltipConfig config;
    config.message = QStringLiteral("Opens the entry in a new tab of this window");
    for (const auto& c : cases) {
        auto* tip = tooltipAt(1280 - 100 - c.room, config);
        enter(tip);
        advance(500);
        ASSERT_TRUE(tip->isBubbleVisible());
        ASSERT_EQ(tip->scaleOrigin(), c.origin);
        tip->animation()->setValue(0.1);
        const double scale = tip->bubbleScale();
        ASSERT_LT(scale, 0.95);
        const QRect g = tip->bubble()->geometry();
        const int shrunk = int(g.width() * (1.0 - scale));
        ASSERT_GT(shrunk, 8);
        const int y = g.center().y();
        const bool fromLeft = c.origin == Qt::AlignLeft;
        // Just inside the box on the growing side, and just past the drawn
        // part on the far side.
        const int nearX = fromLeft ? g.left() + 3 : g.right() - 3;
        const int farX = fromLeft ? g.right() - shrunk + 4 : g.left() + shrunk - 4;
        const QImage opening = window->grab().toImage();
        const QColor behind = opening.pixel(farX, 600);
        EXPECT_FALSE(closeTo(opening.pixel(nearX, y), behind, 1)) << c.room;
        EXPECT_TRUE(closeTo(opening.pixel(farX, y), behind, 1)) << c.room;
        tip->animation()->setValue(1.0);
        const QImage open = window->grab().toImage();
        EXPECT_FALSE(closeTo(open.pixel(farX, y), behind, 1)) << c.room;
        delete tip;
    }
}

TEST_F(Tooltips, WithoutMessageOrContentOnlyTheChild)
{
    auto* target = new QLabel(QStringLiteral("row"));
    auto* tip = place(new WTooltip(target, {}));
    EXPECT_FALSE(tip->tracksPointer());
    enter(tip);
    advance(2000);
    EXPECT_EQ(tip->bubble(), nullptr);
}

TEST_F(Tooltips, RichContentScrollsWithItsBarShown)
{
    WTooltipConfig config;
    config.content = [] {
        auto* tall = new QLabel(QStringLiteral("tall"));
        tall->setFixedSize(150, 600);
        return tall;
    };
    auto* tip = tooltipAt(100, config);
    enter(tip);
    advance(500);
    auto* scroll = tip->bubble()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_LE(tip->bubble()->height(), 200);
    EXPECT_LE(tip->bubble()->width(), 200);
}

TEST_F(Tooltips, PortalTooltipTapTogglesAndOutsideCloses)
{
    auto* target = new QLabel(QStringLiteral("target"));
    target->setFixedSize(80, 30);
    auto* content = new QLabel(QStringLiteral("details"));
    PortalTooltipConfig config;
    config.trigger = PortalTooltipTrigger::tap;
    config.direction = Portal::Direction::down;
    config.gap = 5;
    auto* tip = place(new PortalTooltip(target, content, config), {300, 300});
    click(target);
    ASSERT_TRUE(tip->isBubbleVisible());
    const QRect bubble = tip->bubble()->geometry();
    EXPECT_EQ(bubble.top(), 300 + 30 + 5);
    // Inside the bubble: stays; outside both: closes.
    click(content);
    EXPECT_TRUE(tip->isBubbleVisible());
    click(window.get(), {10, 700});
    EXPECT_FALSE(tip->isBubbleVisible());
    click(target);
    EXPECT_TRUE(tip->isBubbleVisible());
    click(target);
    EXPECT_FALSE(tip->isBubbleVisible());
}

TEST_F(Tooltips, PortalTooltipHoverNeedsItsDelay)
{
    auto* target = new QLabel(QStringLiteral("target"));
    PortalTooltipConfig config;
    config.direction = Portal::Direction::right;
    auto* tip = place(new PortalTooltip(target, new QLabel(QStringLiteral("details")), config), {300, 300});
    enter(tip);
    advance(249);
    leave(tip);
    advance(500);
    EXPECT_FALSE(tip->isBubbleVisible());
    enter(tip);
    advance(250);
    EXPECT_TRUE(tip->isBubbleVisible());
    leave(tip);
    EXPECT_FALSE(tip->isBubbleVisible());
}

TEST_F(Tooltips, PortalTooltipNearTheBottomIsShiftedUp)
{
    auto* target = new QLabel(QStringLiteral("target"));
    target->setFixedSize(80, 30);
    auto* content = new QLabel(QStringLiteral("details"));
    content->setFixedSize(120, 80);
    PortalTooltipConfig config;
    config.trigger = PortalTooltipTrigger::tap;
    config.direction = Portal::Direction::down;
    config.gap = 10;
    auto* tip = place(new PortalTooltip(target, content, config), {600, 700});
    click(target);
    ASSERT_TRUE(tip->isBubbleVisible());
    EXPECT_EQ(tip->bubble()->geometry().bottom(), 719);
}
