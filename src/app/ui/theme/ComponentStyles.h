#pragma once

#include "shell/WSemanticColors.h"
#include "ui/theme/ButtonStyle.h"
#include "ui/theme/ThemeExtension.h"

#include <QMargins>

// The component styles of the design system, each built from one colour set.
// Builders are free functions without side effects and make new objects on
// every call; the theme builds them once per colour set.

struct ListTileTheme {
    int radius = 8;
    std::optional<QColor> tileColor;
    QColor selectedTileColor;
    QColor selectedColor; // content colour of a selected tile
    QColor iconColor;
    QColor textColor; // the content colour when set (tree view)
    WTextStyle titleStyle;
    QColor titleColor;
    WTextStyle subtitleStyle;
    QColor subtitleColor;
    QMargins contentPadding{8, 0, 8, 0};
    int horizontalTitleGap = 16;
    int minLeadingWidth = 4;
    int minTileHeight = 0;
    bool dense = false;
    int densityHorizontal = 0;
    int densityVertical = 0;
    bool handCursor = false;
    bool operator==(const ListTileTheme&) const = default;
};

size_t qHash(const ListTileTheme& t, size_t seed = 0) noexcept;

class WFilledButtonExt : public ThemeExtensionOf<WFilledButtonExt> {
public:
    ButtonStyle secondary, small, smallSecondary, large, largeSecondary, onboarding, secondaryOnboarding;
    auto fields() const
    {
        return std::tie(secondary, small, smallSecondary, large, largeSecondary, onboarding, secondaryOnboarding);
    }
};

class WElevatedButtonExt : public ThemeExtensionOf<WElevatedButtonExt> {
public:
    ButtonStyle small, large;
    auto fields() const { return std::tie(small, large); }
};

class WDestructiveButtonExt : public ThemeExtensionOf<WDestructiveButtonExt> {
public:
    ButtonStyle small, medium, large;
    auto fields() const { return std::tie(small, medium, large); }
};

class WOutlinedButtonExt : public ThemeExtensionOf<WOutlinedButtonExt> {
public:
    ButtonStyle small, large, destructive;
    auto fields() const { return std::tie(small, large, destructive); }
};

class WTextButtonExt : public ThemeExtensionOf<WTextButtonExt> {
public:
    ButtonStyle link, small, smallLink, large, largeLink, onboarding;
    auto fields() const { return std::tie(link, small, smallLink, large, largeLink, onboarding); }
};

class WListTileExt : public ThemeExtensionOf<WListTileExt> {
public:
    ListTileTheme large, treeView, overview;
    auto fields() const { return std::tie(large, treeView, overview); }
};

struct DialogStyle {
    QColor background;
    int radius = 8;
    QColor barrier;
};

struct SwitchStyle {
    ColorRule thumb;
    ColorRule track;
};

struct DataTableStyle {
    QColor headingRowColor;
    int headingRowHeight = 35;
    int headingWeight = 700;
    QColor headingTextColor;
    int dividerThickness = 1;
};

struct ChipStyle {
    QColor deleteIconColor;
    QColor selectedColor;
    QColor checkmarkColor;
    QMargins labelPadding{4, 0, 4, 0};
    int radius = 6;
    QColor borderColor;
    WTextStyle labelStyle;
    QColor labelColor;
};

struct CheckboxStyle {
    ColorRule fill;
    ColorRule check;
    ColorRule overlay;
    int splashRadius = 16;
    int radius = 4;
};

struct MenuButtonStyle {
    QColor overlay;
    int radius = 4;
    int densityHorizontal = -4;
    int densityVertical = -4;
    WTextStyle textStyle;
    int iconSize = 14;
    QSize maximumSize{350, 400};
};

struct MenuStyle {
    QColor background;
    int paddingHorizontal = 4;
    int paddingVertical = 0;
    QSize maximumSize{350, 400};
    int radius = 8;
    QColor borderColor;
    int submenuGlyph = 0xE920;
    int submenuGlyphSize = 14;
};

struct FloatingActionButtonStyle {
    int radius = 100;
    QColor foreground;
    QColor background;
    QColor hover;
};

// The buttons.
ButtonStyle wButtonStyle(const WSemanticColors& c);
ButtonStyle smallButtonStyle(ButtonStyle style);
ButtonStyle largeButtonStyle(ButtonStyle style);
ButtonStyle wFilledButtonStyle(const WSemanticColors& c);
ButtonStyle wElevatedButtonStyle(const WSemanticColors& c);
ButtonStyle wOutlinedButtonStyle(const WSemanticColors& c);
ButtonStyle wTextButtonStyle(const WSemanticColors& c);
ButtonStyle wDestructiveButtonStyle(const WSemanticColors& c);
ButtonStyle applySecondaryOverrides(const WSemanticColors& c, ButtonSize size);
ButtonStyle applyOnboardingOverrides(const WSemanticColors& c);
ButtonStyle applySecondaryOnboardingOverrides(const WSemanticColors& c);
ButtonStyle textOnboardingStyle(const WSemanticColors& c);
ButtonStyle baseLinkButtonStyle(const WSemanticColors& c, const WTextStyle& textStyle);
ButtonStyle destructiveButtonStyle(ButtonStyle outlined, const WSemanticColors& c);

std::shared_ptr<const WFilledButtonExt> wFilledButtonExt(const WSemanticColors& c);
std::shared_ptr<const WElevatedButtonExt> wElevatedButtonExt(const WSemanticColors& c);
std::shared_ptr<const WDestructiveButtonExt> wDestructiveButtonExt(const WSemanticColors& c);
std::shared_ptr<const WOutlinedButtonExt> wOutlinedButtonExt(const WSemanticColors& c);
std::shared_ptr<const WTextButtonExt> wTextButtonExt(const WSemanticColors& c);

// The other components.
DialogStyle wDialogStyle(const WSemanticColors& c);
SwitchStyle wSwitchStyle(const WSemanticColors& c);
DataTableStyle wDataTableStyle(const WSemanticColors& c);
ChipStyle wChipStyle(const WSemanticColors& c);
CheckboxStyle wCheckboxStyle(const WSemanticColors& c);
MenuButtonStyle wMenuButtonStyle(const WSemanticColors& c);
MenuStyle wMenuStyle(const WSemanticColors& c);
FloatingActionButtonStyle wfloatingActionButtonStyle(const WSemanticColors& c);

// The list tiles; the tree-view theme follows the tree size (0 small, 1
// standard, 2 large; others count as standard) at the time it is built.
ListTileTheme wListTileStyle(const WSemanticColors& c);
ListTileTheme largeTileTheme(const WSemanticColors& c);
ListTileTheme treeViewTileTheme(const WSemanticColors& c, int treeSize);
ListTileTheme overviewTileTheme(const WSemanticColors& c);
std::shared_ptr<const WListTileExt> wListTileExt(const WSemanticColors& c, int treeSize);

// A colour moved a fraction of the way toward opaque black (alpha included).
QColor towardBlack(const QColor& color, double fraction);
