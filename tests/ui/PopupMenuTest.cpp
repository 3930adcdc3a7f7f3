#include "ControlsFixture.h"

#include "ui/controls/AnimationController.h"
#include "ui/controls/WPopupMenu.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidgetAction>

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

// Rows that open a submenu end in the menu style's arrow; other rows do not.
TEST_F(PopupMenu, SubmenuRowsShowTheArrow)
{
    auto* marked = new QLabel(QStringLiteral("Edit"));
    WPopupMenu::setOpensSubmenu(marked);
    auto* withMenu = new QPushButton(QStringLiteral("Move"));
    withMenu->setFlat(true);
    withMenu->setMenu(new QMenu(withMenu));
    WPopupMenuConfig config;
    config.items = {marked, withMenu, new QLabel(QStringLiteral("Copy"))};
    auto* menu = place(new WPopupMenu(std::move(config)), {200, 200});
    menu->toggleMenu();
    settle();
    ASSERT_TRUE(menu->isMenuOpen());
    const bool expected[] = {true, true, false};
    const QList<QAction*> actions = menu->menu()->actions();
    ASSERT_EQ(actions.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QWidget* row = static_cast<QWidgetAction*>(actions[i])->defaultWidget();
        const QRectF glyph = WPopupMenu::submenuGlyphRect(row);
        EXPECT_EQ(!glyph.isEmpty(), expected[i]) << i;
        // Look for ink in the row's right end (the arrow is all that is drawn
        // there; the rest is the menu's background).
        const QImage image = row->grab().toImage().scaled(row->size());
        const QColor ground = image.pixel(row->width() - 1, 0);
        int inked = 0;
        for (int x = row->width() - 14; x < row->width(); ++x) {
            for (int y = 0; y < row->height(); ++y) {
                inked += closeTo(image.pixel(x, y), ground, 40) ? 0 : 1;
            }
        }
        EXPECT_EQ(inked > 3, expected[i]) << i << " inked " << inked;
        if (expected[i]) {
            EXPECT_EQ(glyph.size(), QSizeF(14, 14));
            EXPECT_DOUBLE_EQ(glyph.right(), row->width());
        }
    }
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
