#include "ui/theme/AppTheme.h"
#include "ui/theme/WTextStyleExt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(AppTheme, LerpTakesTheColourSetWholeFromOneSide)
{
    const auto dark = AppTheme::build(darkBlueColors(), 0);
    const auto light = AppTheme::build(lightColors(), 0);
    const struct {
        double t;
        bool takesLight;
    } cases[] = {{0.0, false}, {0.49, false}, {0.5, true}, {1.0, true},
                 {std::numeric_limits<double>::quiet_NaN(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const auto out = dark->lerp(light.get(), c.t);
        EXPECT_EQ(out->colors, c.takesLight ? light->colors : dark->colors);
        EXPECT_TRUE(out->filledButtonExt->equals(c.takesLight ? light->filledButtonExt.get()
                                                               : dark->filledButtonExt.get()));
        EXPECT_EQ(out->filled, c.takesLight ? light->filled : dark->filled);
    }
    // Another kind (or none) gives the receiver itself.
    EXPECT_EQ(dark->lerp(wTextStyleExt().get(), 0.7).get(), dark.get());
    EXPECT_EQ(dark->lerp(nullptr, 0.7).get(), dark.get());
}

TEST(AppTheme, EqualityFollowsTheColourSetsIdentity)
{
    const auto colors = darkBlueColors();
    const auto a = AppTheme::build(colors, 0);
    const auto b = AppTheme::build(colors, 0);
    const auto fresh = AppTheme::build(darkBlueColors(), 0);
    EXPECT_TRUE(a->equals(b.get()));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(a->equals(fresh.get())); // two reads of the dark set are two sets
    EXPECT_FALSE(a->equals(nullptr));
    EXPECT_FALSE(a->equals(wTextStyleExt().get()));
    EXPECT_FALSE(a->equals(AppTheme::build(colors, 2).get())); // another tree size
}

TEST(WTextStyleExt, ValuesEqualityAndBlend)
{
    const auto a = wTextStyleExt();
    const auto b = wTextStyleExt();
    EXPECT_NE(a.get(), b.get());
    EXPECT_TRUE(a->equals(b.get()));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_EQ(a->buttonLarge, a->semiBoldLarge);
    EXPECT_EQ(a->buttonSmall, a->semiBoldSmall);
    EXPECT_NE(a->buttonMedium, a->semiBoldMedium);
    EXPECT_DOUBLE_EQ(a->buttonMedium.height, 1.37);
    EXPECT_EQ(a->buttonMedium.weight, 600);

    auto bigger = std::make_shared<WTextStyleExt>(*a);
    bigger->buttonLarge.fontSize = 20;
    const auto half = a->lerp(bigger.get(), 0.5);
    EXPECT_DOUBLE_EQ(half->buttonLarge.fontSize, 18);
    EXPECT_EQ(a->lerp(AppTheme::build(lightColors(), 0).get(), 0.5).get(), a.get());

    const WTextTheme theme = wTextTheme();
    EXPECT_EQ(theme.headlineLarge.fontSize, 32);
    EXPECT_DOUBLE_EQ(theme.titleMedium.height, 1.4);
    EXPECT_EQ(theme.bodySmall.fontSize, 12);
}

TEST(ComponentStyles, RecordsStepBetweenSidesAndCompareByValue)
{
    const auto darkSet = darkBlueColors();
    const auto lightSet = lightColors();
    const auto a = wFilledButtonExt(*darkSet);
    const auto b = wFilledButtonExt(*darkSet);
    const auto light = wFilledButtonExt(*lightSet);
    EXPECT_TRUE(a->equals(b.get()));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(a->equals(light.get()));
    EXPECT_EQ(a->lerp(light.get(), 0.49)->secondary, a->secondary);
    EXPECT_EQ(a->lerp(light.get(), 0.5)->secondary, light->secondary);
    EXPECT_EQ(a->lerp(light.get(), 1.0)->secondary, light->secondary);
    // Another kind with the same field layout is not equal and is not blended.
    const auto outlined = wOutlinedButtonExt(*darkSet);
    EXPECT_FALSE(a->equals(outlined.get()));
    EXPECT_EQ(a->lerp(outlined.get(), 1.0).get(), a.get());
}

TEST(ComponentStyles, StateRulesCheckDisabledThenPressedThenHovered)
{
    using S = WidgetState;
    const auto c = darkBlueColors();
    const ButtonStyle destructive = wDestructiveButtonStyle(*c);
    for (WidgetStates states : {WidgetStates(S::disabled), S::disabled | S::hovered, S::disabled | S::pressed}) {
        EXPECT_EQ(destructive.background.resolve(states), c->fillDisabled);
        EXPECT_EQ(destructive.foreground.resolve(states), c->textDisabled);
    }
    const ButtonStyle filled = wFilledButtonStyle(*c);
    EXPECT_EQ(filled.overlay.resolve(S::pressed | S::hovered), c->overlayBrandPressed);
    EXPECT_EQ(filled.background.resolve(S::pressed | S::hovered), c->accentBrand500);
    EXPECT_EQ(filled.border.resolve(S::pressed), c->borderDisabled);
    EXPECT_EQ(filled.border.resolve(S::hovered), std::nullopt);

    const ButtonStyle outlined = wOutlinedButtonStyle(*c);
    EXPECT_EQ(outlined.border.resolve(S::disabled), c->borderDisabled);
    EXPECT_EQ(outlined.background.resolve(S::disabled), c->fillDisabled);
    EXPECT_EQ(outlined.border.resolve(S::none), c->borderDefault);
    EXPECT_EQ(outlined.background.resolve(S::none), std::nullopt);

    const CheckboxStyle box = wCheckboxStyle(*c);
    EXPECT_EQ(box.fill.resolve(S::selected | S::error), c->accentDanger400);
    EXPECT_EQ(box.fill.resolve(S::selected), c->accentBrand);
    EXPECT_EQ(box.fill.resolve(S::error), std::nullopt);
    EXPECT_EQ(box.fill.resolve(S::none), std::nullopt);
}

TEST(ComponentStyles, SizeClassesAndVariants)
{
    const auto c = lightColors();
    const struct {
        ButtonStyle style;
        QSize minimum;
        double text;
        int icon;
    } sizes[] = {{smallButtonStyle(wFilledButtonStyle(*c)), {50, 26}, 12, 12},
                 {wFilledButtonStyle(*c), {80, 34}, 14, 16},
                 {largeButtonStyle(wFilledButtonStyle(*c)), {100, 44}, 16, 20}};
    for (const auto& s : sizes) {
        EXPECT_EQ(s.style.minimumSize, s.minimum);
        EXPECT_EQ(s.style.textStyle.fontSize, s.text);
        EXPECT_EQ(s.style.iconSize, s.icon);
    }
    // Resizing keeps colours and shape.
    EXPECT_EQ(smallButtonStyle(wOutlinedButtonStyle(*c)).border, wOutlinedButtonStyle(*c).border);

    const ButtonStyle onboarding = applyOnboardingOverrides(*c);
    EXPECT_EQ(onboarding.background.resolve(WidgetState::pressed)->rgba(), towardBlack(c->productsTealLogo, 0.3).rgba());
    EXPECT_EQ(onboarding.background.resolve(WidgetState::hovered)->rgba(), towardBlack(c->productsTealLogo, 0.15).rgba());
    EXPECT_EQ(towardBlack(QColor(200, 100, 50), 0.5).rgba(), qRgba(100, 50, 25, 255));
    EXPECT_NEAR(towardBlack(QColor(0, 0, 0, 0), 0.5).alpha(), 128, 1); // alpha moves too

    const ButtonStyle secondary = applySecondaryOverrides(*c, ButtonSize::Small);
    EXPECT_EQ(secondary.minimumSize, QSize(50, 26));
    EXPECT_EQ(secondary.foreground.resolve(WidgetState::pressed), c->accentBrand600);

    const ListTileTheme large = treeViewTileTheme(*c, 2);
    const ListTileTheme small = treeViewTileTheme(*c, 0);
    EXPECT_FALSE(large.dense);
    EXPECT_EQ(large.densityVertical, -3);
    EXPECT_TRUE(small.dense);
    EXPECT_EQ(small.densityVertical, -4);
    EXPECT_EQ(largeTileTheme(*c).tileColor, c->surfaceTile);
}
