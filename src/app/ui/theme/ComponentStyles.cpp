#include "ui/theme/ComponentStyles.h"

namespace {
using S = WidgetState;
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kTransparent(0, 0, 0, 0);

QColor withOpacity(QColor color, double opacity)
{
    color.setAlpha(static_cast<int>(255 * opacity + 0.5));
    return color;
}

// The three teal steps of the onboarding buttons: pressed, hovered, plain.
ColorRule tealSteps(const WSemanticColors& c, std::optional<QColor> disabled)
{
    return ColorRule{{S::disabled, disabled},
                     {S::pressed, towardBlack(c.productsTealLogo, 0.30)},
                     {S::hovered, towardBlack(c.productsTealLogo, 0.15)},
                     {{}, c.productsTealLogo}};
}

ButtonStyle resized(ButtonStyle style, QSize minimum, int h, int v, WTextStyle text, int icon)
{
    style.minimumSize = minimum;
    style.paddingHorizontal = h;
    style.paddingVertical = v;
    style.textStyle = text;
    style.iconSize = icon;
    return style;
}
} // namespace

QColor towardBlack(const QColor& color, double fraction)
{
    auto mix = [fraction](float from, float to) { return static_cast<float>(from + (to - from) * fraction); };
    QColor out;
    out.setRgbF(mix(color.redF(), 0), mix(color.greenF(), 0), mix(color.blueF(), 0), mix(color.alphaF(), 1));
    return out;
}

size_t qHash(const ListTileTheme& t, size_t seed) noexcept
{
    seed = qHashMulti(seed, t.radius, t.tileColor.has_value(), t.tileColor ? qHash(*t.tileColor) : 0u,
                      t.selectedTileColor, t.selectedColor, t.iconColor, t.textColor, t.titleStyle, t.titleColor);
    return qHashMulti(seed, t.subtitleStyle, t.subtitleColor, t.contentPadding.left(), t.contentPadding.top(),
                      t.contentPadding.right(), t.contentPadding.bottom(), t.horizontalTitleGap, t.minLeadingWidth,
                      t.minTileHeight, t.dense, t.densityHorizontal, t.densityVertical, t.handCursor);
}

ButtonStyle wButtonStyle(const WSemanticColors& c)
{
    ButtonStyle style;
    style.textStyle = wTextStyleExt()->buttonMedium;
    style.radius = 6;
    style.border = ColorRule{{S::pressed, c.borderDisabled}, {S::disabled, c.borderDisabled}};
    return style;
}

ButtonStyle smallButtonStyle(ButtonStyle style)
{
    return resized(std::move(style), {50, 26}, 10, 4, wTextStyleExt()->buttonSmall, 12);
}

ButtonStyle largeButtonStyle(ButtonStyle style)
{
    return resized(std::move(style), {100, 44}, 16, 8, wTextStyleExt()->buttonLarge, 20);
}

ButtonStyle wFilledButtonStyle(const WSemanticColors& c)
{
    ButtonStyle style = wButtonStyle(c);
    style.background = {{S::disabled, c.fillDisabled}, {S::hovered, c.accentBrand500}, {{}, c.accentBrand}};
    style.foreground = {{S::disabled, c.textDisabled}, {{}, kWhite}};
    style.overlay = {{S::pressed, c.overlayBrandPressed}, {S::hovered, c.accentBrand500}};
    return style;
}

ButtonStyle wElevatedButtonStyle(const WSemanticColors& c)
{
    ButtonStyle style = wButtonStyle(c);
    style.background = {
        {S::disabled, c.fillDisabled}, {S::pressed, c.fillSecondaryPressed}, {{}, c.fillSecondary}};
    style.foreground = {{S::disabled, c.textDisabled}, {{}, c.textBrand}};
    style.overlay = {{S::pressed, c.overlayBrandPressed}};
    style.border = {{S::disabled, c.borderDisabled}, {{}, c.borderBrandSubtle}};
    return style;
}

ButtonStyle wOutlinedButtonStyle(const WSemanticColors& c)
{
    ButtonStyle style = wButtonStyle(c);
    style.background = {{S::disabled, c.fillDisabled}};
    style.foreground = {{S::disabled, c.textDisabled}, {{}, c.textBrand}};
    style.overlay = {{S::pressed, c.overlayBrandPressed}, {S::hovered, c.overlayNeutralHover}};
    style.border = {{S::disabled, c.borderDisabled}, {{}, c.borderDefault}};
    return style;
}

ButtonStyle wTextButtonStyle(const WSemanticColors& c)
{
    ButtonStyle style = wButtonStyle(c);
    style.background = {{S::disabled, c.fillDisabled}};
    style.foreground = {{S::disabled, c.textDisabled}, {{}, c.textBrand}};
    style.overlay = {{S::pressed, c.overlayBrandPressed}};
    return style;
}

ButtonStyle wDestructiveButtonStyle(const WSemanticColors& c)
{
    ButtonStyle style = wButtonStyle(c);
    style.background = {{S::disabled, c.fillDisabled}, {{}, c.accentDanger400}};
    style.foreground = {{S::disabled, c.textDisabled}, {{}, kWhite}};
    style.overlay = {{S::pressed, c.overlayDestructivePressed}, {S::hovered, c.overlayDestructiveHover}};
    return style;
}

ButtonStyle applySecondaryOverrides(const WSemanticColors& c, ButtonSize size)
{
    ButtonStyle style = wFilledButtonStyle(c);
    if (size == ButtonSize::Small) {
        style = smallButtonStyle(std::move(style));
    } else if (size == ButtonSize::Large) {
        style = largeButtonStyle(std::move(style));
    }
    style.background = {{S::disabled, c.fillDisabled}, {{}, c.fillSecondary}};
    style.foreground = {{S::disabled, c.textDisabled}, {S::pressed, c.accentBrand600}, {{}, c.textBrand}};
    style.overlay = {{S::pressed, c.overlayBrandPressed}, {S::hovered, c.overlayNeutralHover}};
    style.border = {{S::disabled, c.borderDisabled}, {{}, c.borderBrand}};
    return style;
}

ButtonStyle applyOnboardingOverrides(const WSemanticColors& c)
{
    ButtonStyle style = wFilledButtonStyle(c);
    style.background = tealSteps(c, c.fillDisabled);
    style.foreground = {{S::disabled, c.textDisabled}, {{}, c.textInverse}};
    style.overlay = ColorRule(kTransparent);
    return style;
}

ButtonStyle applySecondaryOnboardingOverrides(const WSemanticColors& c)
{
    ButtonStyle style = wFilledButtonStyle(c);
    style.background = {{S::disabled, c.fillDisabled}, {{}, c.fillSecondary}};
    style.foreground = tealSteps(c, c.textDisabled);
    style.overlay = ColorRule(kTransparent);
    style.border = tealSteps(c, c.borderDisabled);
    return style;
}

ButtonStyle textOnboardingStyle(const WSemanticColors& c)
{
    ButtonStyle style = wTextButtonStyle(c);
    style.foreground = {{S::disabled, c.textDisabled}, {{}, c.productsTealLogo}};
    return style;
}

ButtonStyle baseLinkButtonStyle(const WSemanticColors& c, const WTextStyle& textStyle)
{
    ButtonStyle style = wTextButtonStyle(c);
    style.textStyle = textStyle;
    style.underlineOnHover = true;
    style.background = ColorRule(kTransparent);
    style.overlay = ColorRule(kTransparent);
    return style;
}

ButtonStyle destructiveButtonStyle(ButtonStyle outlined, const WSemanticColors& c)
{
    outlined.foreground = {{S::disabled, c.textDisabled}, {{}, c.textDestructive}};
    outlined.overlay = {{S::pressed, c.overlayDestructivePressed}, {S::hovered, c.overlayDestructiveSubtleHover}};
    outlined.border = {{S::disabled, c.borderDisabled}, {{}, c.borderDestructive}};
    return outlined;
}

std::shared_ptr<const WFilledButtonExt> wFilledButtonExt(const WSemanticColors& c)
{
    auto ext = std::make_shared<WFilledButtonExt>();
    ext->secondary = applySecondaryOverrides(c, ButtonSize::Medium);
    ext->small = smallButtonStyle(wFilledButtonStyle(c));
    ext->smallSecondary = applySecondaryOverrides(c, ButtonSize::Small);
    ext->large = largeButtonStyle(wFilledButtonStyle(c));
    ext->largeSecondary = applySecondaryOverrides(c, ButtonSize::Large);
    ext->onboarding = applyOnboardingOverrides(c);
    ext->secondaryOnboarding = applySecondaryOnboardingOverrides(c);
    return ext;
}

std::shared_ptr<const WElevatedButtonExt> wElevatedButtonExt(const WSemanticColors& c)
{
    auto ext = std::make_shared<WElevatedButtonExt>();
    ext->small = smallButtonStyle(wElevatedButtonStyle(c));
    ext->large = largeButtonStyle(wElevatedButtonStyle(c));
    return ext;
}

std::shared_ptr<const WDestructiveButtonExt> wDestructiveButtonExt(const WSemanticColors& c)
{
    auto ext = std::make_shared<WDestructiveButtonExt>();
    ext->small = smallButtonStyle(wDestructiveButtonStyle(c));
    ext->medium = wDestructiveButtonStyle(c);
    ext->large = largeButtonStyle(wDestructiveButtonStyle(c));
    return ext;
}

std::shared_ptr<const WOutlinedButtonExt> wOutlinedButtonExt(const WSemanticColors& c)
{
    auto ext = std::make_shared<WOutlinedButtonExt>();
    ext->small = smallButtonStyle(wOutlinedButtonStyle(c));
    ext->large = largeButtonStyle(wOutlinedButtonStyle(c));
    ext->destructive = destructiveButtonStyle(wOutlinedButtonStyle(c), c);
    return ext;
}

std::shared_ptr<const WTextButtonExt> wTextButtonExt(const WSemanticColors& c)
{
    const auto text = wTextStyleExt();
    auto ext = std::make_shared<WTextButtonExt>();
    ext->link = baseLinkButtonStyle(c, text->buttonMedium);
    ext->small = smallButtonStyle(wTextButtonStyle(c));
    ext->smallLink = baseLinkButtonStyle(c, text->buttonSmall);
    ext->large = largeButtonStyle(wTextButtonStyle(c));
    ext->largeLink = baseLinkButtonStyle(c, text->buttonLarge);
    ext->onboarding = textOnboardingStyle(c);
    return ext;
}

DialogStyle wDialogStyle(const WSemanticColors& c)
{
    return DialogStyle{c.surfaceDefault, 8, c.scrim};
}

SwitchStyle wSwitchStyle(const WSemanticColors& c)
{
    SwitchStyle style;
    style.thumb = {{S::disabled, withOpacity(c.textDisabled, 0.5)}, {{}, kWhite}};
    style.track = {{S::disabled, withOpacity(c.fillDisabled, 0.5)}, {S::selected, c.accentBrand}, {{}, c.fillDisabled}};
    return style;
}

DataTableStyle wDataTableStyle(const WSemanticColors& c)
{
    DataTableStyle style;
    style.headingRowColor = c.surfaceRaised;
    style.headingTextColor = c.textPrimary;
    return style;
}

ChipStyle wChipStyle(const WSemanticColors& c)
{
    ChipStyle style;
    style.deleteIconColor = QColor(0xD3, 0x09, 0x09);
    style.selectedColor = c.overlayNeutralHover;
    style.checkmarkColor = c.iconSuccess;
    style.borderColor = c.borderDefault;
    style.labelStyle = wTextTheme().labelSmall;
    style.labelColor = c.textSecondary;
    return style;
}

CheckboxStyle wCheckboxStyle(const WSemanticColors& c)
{
    CheckboxStyle style;
    // An unselected box has no fill of its own.
    style.fill = ColorRule{{S::disabled, c.fillDisabled},
                           {S::selected | S::error, c.accentDanger400},
                           {S::selected, c.accentBrand}};
    style.check = {{S::disabled, c.textDisabled}, {{}, kWhite}};
    style.overlay = {{S::hovered, c.overlayHover}};
    return style;
}

MenuButtonStyle wMenuButtonStyle(const WSemanticColors& c)
{
    MenuButtonStyle style;
    style.overlay = c.overlayBrandHover;
    style.textStyle = wTextTheme().bodySmall;
    return style;
}

MenuStyle wMenuStyle(const WSemanticColors& c)
{
    MenuStyle style;
    style.background = c.surfaceMenu;
    style.borderColor = c.borderDefault;
    return style;
}

FloatingActionButtonStyle wfloatingActionButtonStyle(const WSemanticColors& c)
{
    return FloatingActionButtonStyle{100, kWhite, c.accentBrand, c.accentBrand500};
}

ListTileTheme wListTileStyle(const WSemanticColors& c)
{
    ListTileTheme t;
    t.radius = 8;
    t.selectedColor = c.textStrong;
    t.iconColor = c.iconPrimary;
    t.titleStyle = wTextStyleExt()->semiBoldMedium;
    t.titleColor = c.textPrimary;
    t.subtitleStyle = wTextTheme().bodySmall;
    t.subtitleColor = c.textSecondary;
    t.contentPadding = QMargins(8, 0, 8, 0);
    t.selectedTileColor = c.fillSelected;
    t.minLeadingWidth = 4;
    return t;
}

ListTileTheme largeTileTheme(const WSemanticColors& c)
{
    ListTileTheme t = wListTileStyle(c);
    t.contentPadding = QMargins(16, 0, 16, 0);
    t.horizontalTitleGap = 16;
    t.tileColor = c.surfaceTile;
    t.minTileHeight = 65;
    return t;
}

ListTileTheme treeViewTileTheme(const WSemanticColors& c, int treeSize)
{
    ListTileTheme t = wListTileStyle(c);
    t.contentPadding = QMargins(15, 0, 0, 0);
    t.radius = 0;
    t.handCursor = true;
    t.textColor = c.textStrong;
    t.titleStyle.fontSize = 14;
    t.titleStyle.weight = 400;
    t.densityHorizontal = -4;
    t.densityVertical = treeSize == 0 ? -4 : -3;
    t.dense = treeSize != 2;
    return t;
}

ListTileTheme overviewTileTheme(const WSemanticColors& c)
{
    ListTileTheme t = wListTileStyle(c);
    t.contentPadding = QMargins(16, 2, 16, 2);
    t.dense = true;
    t.titleStyle.fontSize = 14;
    t.titleColor = c.accentBrand;
    t.radius = 0;
    t.densityVertical = -4;
    return t;
}

std::shared_ptr<const WListTileExt> wListTileExt(const WSemanticColors& c, int treeSize)
{
    auto ext = std::make_shared<WListTileExt>();
    ext->large = largeTileTheme(c);
    ext->treeView = treeViewTileTheme(c, treeSize);
    ext->overview = overviewTileTheme(c);
    return ext;
}
