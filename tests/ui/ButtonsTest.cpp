#include "ControlsFixture.h"

#include "core/Completer.h"
#include "support/Async.h"
#include "ui/ThemeHelper.h"
#include "ui/WColors.h"
#include "ui/controls/DesktopCustomToggleButtonGroup.h"
#include "ui/controls/Spinner.h"
#include "ui/controls/WButton.h"
#include "ui/controls/WIconButton.h"
#include "ui/controls/WPopupMenu.h"
#include "ui/controls/WRefreshButton.h"
#include "ui/controls/WSplitFilledButton.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMenu>

#include <stdexcept>

namespace {
class Buttons : public ControlsFixture {
protected:
    void useTheme(bool dark)
    {
        AppThemeData data;
        data.colors = dark ? darkBlueColors() : lightColors();
        data.brightness = dark ? Brightness::dark : Brightness::light;
        theme = ThemeData::build(data, 0);
        ThemeController::instance().apply(theme.base);
        ThemeScope::set(window.get(), theme);
    }
};

enum class Interaction { idle, hovered, pressed, disabled };

QColor alpha(QColor c, double a)
{
    c.setAlphaF(a);
    return c;
}
} // namespace

// Each style in each state, in both themes, seen on screen: the fill beside the
// caption, and the border line of the secondary style.
TEST_F(Buttons, WButtonPaintsTheColoursOfItsStyleInEveryState)
{
    for (const bool dark : {true, false}) {
        useTheme(dark);
        const QColor brand = theme.colors().accentBrand;
        struct Row {
            WButtonStyle style;
            QColor background;
            std::optional<QColor> hover;
            std::optional<QColor> press;
            std::optional<QColor> border;
            QColor disabledBackground;
            std::optional<QColor> disabledBorder;
        };
        const Row rows[] = {
            {WButtonStyle::primary, brand, QColor(0, 0, 0, 26), QColor(0, 0, 0, 51), std::nullopt, WColors::fill200(),
             std::nullopt},
            {WButtonStyle::secondary, WColors::fillBrand100(), alpha(brand, 0.10), alpha(brand, 0.20), brand,
             WColors::fill100(), WColors::border200()},
            {WButtonStyle::tertiary, WColors::fillBrand100(), alpha(brand, 0.10), alpha(brand, 0.20), std::nullopt,
             WColors::fill200(), std::nullopt},
        };
        for (const Row& row : rows) {
            for (const Interaction state :
                 {Interaction::idle, Interaction::hovered, Interaction::pressed, Interaction::disabled}) {
                SCOPED_TRACE(testing::Message() << (dark ? "dark " : "light ") << int(row.style) << " state " << int(state));
                int pressed = 0;
                WButtonConfig config;
                config.text = QStringLiteral("Save");
                config.style = row.style;
                if (state != Interaction::disabled) {
                    config.onPressed = [&pressed] { ++pressed; };
                }
                auto* button = place(new WButton(config), {40, 40});
                button->resize(120, 32);
                if (state == Interaction::hovered || state == Interaction::disabled) {
                    enter(button);
                }
                if (state == Interaction::pressed || state == Interaction::disabled) {
                    button->setDown(true);
                }
                QColor expected = state == Interaction::disabled ? row.disabledBackground : row.background;
                if (state == Interaction::hovered) {
                    expected = over(*row.hover, expected);
                } else if (state == Interaction::pressed) {
                    expected = over(*row.press, expected);
                }
                const QColor seen = pixel(button, {6, 16});
                EXPECT_TRUE(closeTo(seen, expected)) << seen.name().toStdString() << " vs " << expected.name().toStdString();
                const auto border = state == Interaction::disabled ? row.disabledBorder : row.border;
                if (border) {
                    EXPECT_TRUE(closeTo(pixel(button, {60, 0}), *border, 4));
                }
                if (state == Interaction::disabled) {
                    // No action: no reaction to the pointer either.
                    button->setDown(false);
                    click(button);
                    EXPECT_EQ(pressed, 0);
                    EXPECT_FALSE(button->currentColors().overlay.has_value());
                    EXPECT_EQ(button->currentColors().caption, WColors::text100());
                }
                delete button;
            }
        }
    }
}

TEST_F(Buttons, WButtonSizesFollowTheirRows)
{
    const struct {
        WButtonSize size;
        int padH, padV, minHeight, caption, icon;
    } cases[] = {{WButtonSize::compact, 8, 4, 24, 12, 14},
                 {WButtonSize::standard, 12, 8, 32, 14, 16},
                 {WButtonSize::large, 16, 12, 40, 14, 16}};
    for (const auto& c : cases) {
        const WButton::Metrics m = WButton::metrics(c.size);
        EXPECT_EQ(m.paddingHorizontal, c.padH);
        EXPECT_EQ(m.paddingVertical, c.padV);
        EXPECT_EQ(m.minimumHeight, c.minHeight);
        EXPECT_EQ(m.captionSize, c.caption);
        EXPECT_EQ(m.iconSize, c.icon);
        WButtonConfig config;
        config.text = QStringLiteral("Go");
        config.size = c.size;
        WButton button(config);
        EXPECT_GE(button.sizeHint().height(), c.minHeight);
    }
}

TEST_F(Buttons, WIconButtonColourByCallbackColourAndHover)
{
    const QColor red(200, 20, 20);
    const struct {
        bool callback;
        std::optional<QColor> colour;
        bool hovered;
        std::optional<QColor> expected;
    } cases[] = {
        {true, red, false, alpha(red, 0.8)},
        {true, red, true, red},
        {false, red, true, std::nullopt},
        {false, std::nullopt, false, std::nullopt},
        {true, std::nullopt, true, theme.colors().textStrong},
        {true, std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases) {
        WIconButtonConfig config;
        config.glyph = 59710;
        config.color = c.colour;
        if (c.callback) {
            config.onPressed = [] {};
        }
        auto* button = place(new WIconButton(config));
        EXPECT_EQ(button->getEffectiveColor(c.hovered), c.expected);
        if (!c.callback) {
            // The theme's disabled colour, even with a colour of its own.
            EXPECT_EQ(button->glyphColor(), theme.colors().textDisabled);
        }
        delete button;
    }
}

TEST_F(Buttons, WIconButtonHoverShowsItsHighlightAndFullColour)
{
    const QColor red(200, 20, 20);
    WIconButtonConfig config;
    config.glyph = 59710;
    config.color = red;
    config.onPressed = [] {};
    auto* button = place(new WIconButton(config));
    const QColor page = pixel(button, {1, button->height() / 2});
    enter(button);
    EXPECT_TRUE(button->isHovered());
    EXPECT_EQ(button->glyphColor(), red);
    // The highlight circle's edge: the colour at 20 % over the page.
    const QColor seen = pixel(button, {2, button->height() / 2});
    EXPECT_TRUE(closeTo(seen, over(alpha(red, 0.2), page), 6)) << seen.name().toStdString();
    leave(button);
    EXPECT_EQ(button->glyphColor(), alpha(red, 0.8));
    EXPECT_EQ(button->splashRadius(), 16);
}

TEST_F(Buttons, WIconButtonTooltipOpensAboveAndEmptyShowsNone)
{
    WIconButtonConfig config;
    config.glyph = 59710;
    config.tooltip = QStringLiteral("Close");
    config.onPressed = [] {};
    auto* button = place(new WIconButton(config), {300, 300});
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(button, &help);
    settle();
    ASSERT_NE(button->tooltipBubble(), nullptr);
    EXPECT_TRUE(button->tooltipBubble()->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(button->tooltipBubble())->text(), QStringLiteral("Close"));
    const QRect bubble = button->tooltipBubble()->geometry();
    EXPECT_LE(bubble.bottom(), 300);
    leave(button);
    EXPECT_FALSE(button->tooltipBubble()->isVisible());

    config.tooltip = QString();
    auto* silent = place(new WIconButton(config), {400, 300});
    QHelpEvent again(QEvent::ToolTip, QPoint(2, 2), silent->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(silent, &again);
    EXPECT_EQ(silent->tooltipBubble(), nullptr);
}

TEST_F(Buttons, WRefreshButtonSpinnerSideIsClamped)
{
    const struct {
        double size;
        int side;
    } cases[] = {{40, 24}, {10, 10}, {20, 18}, {16, 14}};
    for (const auto& c : cases) {
        EXPECT_EQ(WRefreshButton::spinnerSide(c.size), c.side) << c.size;
        WRefreshButtonConfig config;
        config.size = c.size;
        config.onPressed = []() -> QCoro::Task<void> { co_return; };
        WRefreshButton button(config);
        EXPECT_EQ(button.spinner()->side(), c.side);
    }
}

TEST_F(Buttons, WRefreshButtonRunsOneRefreshAtATime)
{
    int calls = 0;
    Completer<bool> done;
    WRefreshButtonConfig config;
    config.onPressed = [&calls, &done]() -> QCoro::Task<void> {
        ++calls;
        co_await done.future();
    };
    auto* button = place(new WRefreshButton(config));
    click(button->iconButton());
    EXPECT_TRUE(button->isBusy());
    EXPECT_TRUE(button->spinner()->isVisible());
    // The second press falls on the busy state.
    runTask(button->handlePress());
    EXPECT_EQ(calls, 1);
    done.complete(true);
    settle();
    EXPECT_FALSE(button->isBusy());
    EXPECT_TRUE(button->iconButton()->isVisible());
}

TEST_F(Buttons, WRefreshButtonFailureReturnsToIdleAndReachesTheCaller)
{
    WRefreshButtonConfig config;
    config.onPressed = []() -> QCoro::Task<void> {
        throw std::runtime_error("refresh failed");
        co_return;
    };
    auto* button = place(new WRefreshButton(config));
    EXPECT_THROW(runTask(button->handlePress()), std::runtime_error);
    EXPECT_FALSE(button->isBusy());
    EXPECT_TRUE(button->iconButton()->isVisible());

    config.disabled = true;
    button->setConfig(config);
    EXPECT_FALSE(button->iconButton()->isEnabled());
}

TEST_F(Buttons, WSplitFilledButtonMenuOpensUnderTheMainButton)
{
    int mainPresses = 0;
    WSplitFilledButtonConfig config;
    config.label = QStringLiteral("Open");
    config.onPressed = [&mainPresses] { ++mainPresses; };
    config.menuItems = {new QLabel(QStringLiteral("Other"))};
    auto* split = place(new WSplitFilledButton(config));
    settle();
    ASSERT_GT(split->measured().width(), 0);
    EXPECT_EQ(split->menuButton()->height(), split->measured().height());
    click(split->mainButton());
    EXPECT_EQ(mainPresses, 1);
    split->popupMenu()->toggleMenu();
    settle();
    EXPECT_TRUE(split->popupMenu()->isMenuOpen());
    const QPoint expected = split->popupMenu()->mapToGlobal(QPoint(0, split->popupMenu()->height())) +
                            QPoint(-split->measured().width() - 2, 2);
    EXPECT_EQ(split->popupMenu()->menuPosition(), expected);
    split->popupMenu()->toggleMenu();
    EXPECT_FALSE(split->popupMenu()->isMenuOpen());
}

TEST_F(Buttons, DisabledWSplitFilledButtonIgnoresBothHalves)
{
    int mainPresses = 0;
    WSplitFilledButtonConfig config;
    config.label = QStringLiteral("Open");
    config.enabled = false;
    config.onPressed = [&mainPresses] { ++mainPresses; };
    config.menuItems = {new QLabel(QStringLiteral("Other"))};
    auto* split = place(new WSplitFilledButton(config));
    click(split->mainButton());
    split->popupMenu()->toggleMenu();
    settle();
    EXPECT_EQ(mainPresses, 0);
    EXPECT_FALSE(split->popupMenu()->isMenuOpen());
    EXPECT_EQ(split->mainButton()->background(), theme.appTheme->filled.background.resolve(WidgetState::disabled));
}

TEST_F(Buttons, ToggleGroupHasEqualSegmentsAndChecksTheIndex)
{
    int chosen = -1;
    DesktopCustomToggleButtonGroupConfig config;
    config.labels = {QStringLiteral("lblCancel"), QStringLiteral("A much longer caption")};
    config.onSelected = [&chosen](int i) { chosen = i; };
    config.selectedIndex = 0;
    auto* group = place(new DesktopCustomToggleButtonGroup(config));
    EXPECT_EQ(group->height(), 40);
    EXPECT_EQ(group->segmentRect(0).width(), group->segmentRect(1).width());
    EXPECT_EQ(group->sizeHint().width(), 2 * group->segmentWidth() + 2);
    EXPECT_TRUE(group->isSelected(0));
    const QColor selected = ThemeHelper::getDesktopSelectedTileColor(group);
    EXPECT_TRUE(closeTo(pixel(group, group->segmentRect(0).topLeft() + QPoint(3, 3)), selected));
    click(group, group->segmentRect(1).center());
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(group->isSelected(0)); // the caller passes the new index back

    for (const int outside : {-1, 2, 7}) {
        config.selectedIndex = outside;
        group->setConfig(config);
        EXPECT_FALSE(group->isSelected(0));
        EXPECT_FALSE(group->isSelected(1));
    }
}
