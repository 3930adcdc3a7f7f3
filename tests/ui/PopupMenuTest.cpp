#include "ControlsFixture.h"

#include "ui/controls/AnimationController.h"
#include "ui/controls/WPopupMenu.h"

#include <QLabel>
#include <QMenu>

namespace {
class PopupMenu : public ControlsFixture {
protected:
    WPopupMenu* make(WPopupMenuConfig config)
    {
        config.items = {new QLabel(QStringLiteral("Copy")), new QLabel(QStringLiteral("Edit"))};
        return place(new WPopupMenu(std::move(config)), {200, 200});
    }
};
} // namespace

TEST_F(PopupMenu, ColoursByState)
{
    const QColor given(10, 200, 90);
    const struct {
        bool enabled;
        bool hoverEffect;
        std::optional<QColor> colour;
        bool hover;
        QColor expected;
    } cases[] = {
        {false, true, given, true, theme.colors().textDisabled},
        {true, true, given, true, theme.colors().textStrong},
        {true, true, given, false, given},
        {true, true, std::nullopt, false, theme.colors().textPrimary},
        {true, false, given, true, given},
    };
    for (const auto& c : cases) {
        WPopupMenuConfig config;
        config.enabled = c.enabled;
        config.hoverEffect = c.hoverEffect;
        config.iconColor = c.colour;
        auto* menu = make(config);
        if (c.hover) {
            enter(menu);
        }
        EXPECT_EQ(menu->iconColor(), c.expected);
        EXPECT_EQ(menu->isHovered(), c.hover && c.enabled && c.hoverEffect);
        delete menu;
    }
}

TEST_F(PopupMenu, HoverHighlightIsTheBrandHoverFill)
{
    auto* menu = make({});
    const QColor page = pixel(menu, {menu->width() / 2, 1});
    enter(menu);
    const QColor seen = pixel(menu, {menu->width() / 2, 1});
    EXPECT_TRUE(closeTo(seen, over(theme.colors().fillBrandHover, page), 6)) << seen.name().toStdString();
}

TEST_F(PopupMenu, TapTogglesAndEveryOpeningReplaysTheFade)
{
    Motion::setEnabled(true);
    auto* menu = make({});
    // No offset: directly under the trigger's left edge.
    EXPECT_EQ(menu->menuPosition(), menu->mapToGlobal(QPoint(0, menu->height())));
    menu->toggleMenu();
    settle();
    EXPECT_TRUE(menu->isMenuOpen());
    EXPECT_EQ(menu->animation()->status(), AnimationController::Status::forward);
    advance(200);
    EXPECT_DOUBLE_EQ(menu->animation()->value(), 1.0);
    EXPECT_LE(menu->menu()->width(), 350);
    menu->toggleMenu();
    EXPECT_FALSE(menu->isMenuOpen());
    EXPECT_EQ(menu->animation()->status(), AnimationController::Status::reverse);
    advance(200);
    EXPECT_DOUBLE_EQ(menu->animation()->value(), 0.0);
    menu->toggleMenu();
    EXPECT_DOUBLE_EQ(menu->animation()->value(), 0.0);
    menu->menu()->hide();
}

TEST_F(PopupMenu, DisabledNeverOpens)
{
    WPopupMenuConfig config;
    config.enabled = false;
    auto* menu = make(config);
    click(menu);
    menu->toggleMenu();
    EXPECT_FALSE(menu->isMenuOpen());
}

TEST_F(PopupMenu, OffsetMovesTheMenu)
{
    WPopupMenuConfig config;
    config.offset = QPoint(-30, 2);
    auto* menu = make(config);
    EXPECT_EQ(menu->menuPosition(), menu->mapToGlobal(QPoint(0, menu->height())) + QPoint(-30, 2));
}

TEST_F(PopupMenu, PlatformContextMenuHoldsItsChildOnly)
{
    auto* child = new QLabel(QStringLiteral("row"));
    PlatformContextMenu holder(child);
    EXPECT_EQ(holder.child(), child);
    EXPECT_EQ(child->parentWidget(), &holder);
    EXPECT_EQ(holder.contextMenuPolicy(), Qt::DefaultContextMenu);
}
