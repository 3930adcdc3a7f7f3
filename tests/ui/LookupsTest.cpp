#include "core/PreferenceStore.h"
#include "shell/Container.h"
#include "shell/RefHolder.h"
#include "ui/ThemeHelper.h"
#include "ui/WColors.h"
#include "ui/theme/ThemeController.h"
#include "ui/theme/ThemeScope.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Two widgets, one under each theme.
struct Themed {
    QWidget dark;
    QWidget light;
    Themed()
    {
        AppThemeData d;
        d.colors = darkBlueColors();
        d.brightness = Brightness::dark;
        AppThemeData l;
        l.colors = lightColors();
        ThemeScope::set(&dark, ThemeData::build(d, 0));
        ThemeScope::set(&light, ThemeData::build(l, 0));
    }
};
} // namespace

TEST(ThemeHelper, PairsFollowTheThemeInEffectAtTheContext)
{
    Themed w;
    QWidget child(&w.dark);
    EXPECT_TRUE(ThemeHelper::isDarkMode(&child));
    EXPECT_TRUE(ThemeHelper::isLightMode(&w.light));
    const struct {
        const char* name;
        QColor (*lookup)(const QWidget*);
        QRgb dark;
        QRgb light;
    } cases[] = {
        {"dragAndDropBorder", &ThemeHelper::getDesktopDragAndDropBorderColor, 0xFF0068C3, 0xFF3AA3FF},
        {"information", &ThemeHelper::getInformationColor, 0xFF3AA3FF, 0xFF0068C3},
        {"disabled", &ThemeHelper::getDisabledColor, 0x66FFFFFF, 0x66000000},
        {"subtitle", &ThemeHelper::getPlatformSubtitleColor, 0x99FFFFFF, 0x99000000},
        {"hoverIcon", &ThemeHelper::getDesktopHoverIconColor, 0xFF292929, 0x4DD7D7D7},
        {"buttons", &ThemeHelper::getPlatformButtonsColor, 0xFFBDBDBD, 0xFF616161},
        {"treeviewTile", &ThemeHelper::getMobileTreeviewTileColor, 0x00000000, 0xFFFFFFFF},
        {"expiredBar", &ThemeHelper::getExpiredBannerBarColor, 0xFFD31C1C, 0xFFFF1A1A},
        {"tempAccessBorder", &ThemeHelper::getTempAccessBannerBorderColor, 0xFF0168C3, 0xFF1568C3},
        {"success", &ThemeHelper::getSuccessColor, 0xFF3FBF08, 0xFF0FB800},
        {"listItem", &ThemeHelper::getListItem, 0xFF161B26, 0xFFFFFFFF},
        {"desktopBackground", &ThemeHelper::getDesktopBackgroundColor, 0xFF161B26, 0xFFF9F9F9},
        {"customDivider", &ThemeHelper::geCustomDividerColor, 0xFF333333, 0xFFF2F2F2},
        {"expansionTile", &ThemeHelper::getExpansionTileBackgroundColor, 0x12FFFFFF, 0xFFEAF5FF},
        {"advancedSearch", &ThemeHelper::getAdvancedSearchBackgroundColor, 0x12FFFFFF, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.lookup(&child).rgba(), c.dark);
        EXPECT_EQ(c.lookup(&w.light).rgba(), c.light);
    }
    EXPECT_EQ(ThemeHelper::getCheckoutButtonColor(&child), ThemeHelper::getCheckoutButtonColor(&w.light));
    EXPECT_EQ(ThemeHelper::getCheckedoutByBannerBarColor(&child).rgb(), 0xFFD31C1Cu);
    EXPECT_EQ(ThemeHelper::getPlatformSecondTextThemeColor(&child), std::nullopt);
    EXPECT_EQ(ThemeHelper::getPlatformAppBarColor(&child), std::nullopt);

    const TextFieldDecoration decoration = ThemeHelper::desktopTextFieldDecoration(&w.light);
    const auto light = lightColors();
    EXPECT_EQ(decoration.fill, light->fillInput);
    EXPECT_EQ(decoration.focusedErrorBorder, light->borderDefault);
    EXPECT_EQ(decoration.errorBorder, light->borderDanger);
    EXPECT_EQ(ThemeHelper::desktopTextFieldDecoration(&w.light, QColor(Qt::red)).fill, QColor(Qt::red));
}

TEST(ThemeHelper, AvatarColoursAndCardBrands)
{
    const struct {
        QString text;
        QRgb expected;
    } avatars[] = {
        {QStringLiteral("A"), 0xFFE67E22},                   // 65 mod 18 = 11
        {QString(), 0xFF000000},                             // empty: black
        {QString::fromUtf8("\xF0\x9F\x98\x80"), 0xFFF1C40F}, // one code point, 128512 mod 18 = 10
        {QStringLiteral("AB"), 0xFF16A085},                  // 131 mod 18 = 5
    };
    for (const auto& c : avatars) {
        EXPECT_EQ(ThemeHelper::getAvatarRandomColor(c.text).rgba(), c.expected) << c.text.toStdString();
    }
    // Every one of the 18 colours is reachable.
    QSet<QRgb> seen;
    for (char32_t point = 0x41; point < 0x41 + 18; ++point) {
        seen.insert(ThemeHelper::getAvatarRandomColor(QString::fromUcs4(&point, 1)).rgba());
    }
    EXPECT_EQ(seen.size(), 18);

    const struct {
        const char* type;
        std::optional<char32_t> glyph;
    } cards[] = {{"visa", 0xF1F0},        {"american_express", 0xF1F3}, {"maestro", 0xF1F1},
                 {"mastercard", 0xF1F1},  {"discover", 0xF1F2},         {"diners_club", 0xF24C},
                 {"jcb", 0xF24B},         {"Maestro", std::nullopt},    {"", std::nullopt},
                 {"unionpay", std::nullopt}};
    for (const auto& c : cards) {
        SCOPED_TRACE(c.type);
        const auto icon = ThemeHelper::getCreditCardIconFromType(QString::fromLatin1(c.type));
        ASSERT_EQ(icon.has_value(), c.glyph.has_value());
        if (icon) {
            EXPECT_EQ(icon->glyph, *c.glyph);
            EXPECT_EQ(icon->size, 24);
            EXPECT_EQ(icon->color, QColor(Qt::white));
        }
    }
}

TEST(ThemeHelper, TreeFontSizeFollowsTheStoredSize)
{
    Themed w;
    for (const auto& [stored, size] : {std::pair{0, 12}, {1, 14}, {2, 16}, {5, 14}}) {
        PreferenceStore::instance().setInt(QStringLiteral("treeviewSize"), stored);
        EXPECT_EQ(ThemeHelper::getTreeFontSize(&w.dark), size) << stored;
    }
    PreferenceStore::instance().remove(QStringLiteral("treeviewSize"));
    EXPECT_EQ(ThemeHelper::getTreeFontSize(&w.dark), 12);
}

TEST(ThemeHelper, ThemeChoiceIsStoredThroughTheMainContainer)
{
    RefHolder::setRef(nullptr);
    try {
        ThemeHelper::setThemeSP(1);
        FAIL() << "stored without a container";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "RefHolder not initialized");
    }
    EXPECT_FALSE(PreferenceStore::instance().getInt(QStringLiteral("themeValue")).has_value());

    ProviderContainer container;
    RefHolder::setRef(&container);
    ThemeHelper::setThemeSP(1);
    EXPECT_EQ(PreferenceStore::instance().getInt(QStringLiteral("themeValue")), 1);
    // The mode holder starts from the stored choice.
    EXPECT_EQ(container.read(themeModeNotifierProvider).state(), ThemeMode::dark);
    RefHolder::setRef(nullptr);
    PreferenceStore::instance().remove(QStringLiteral("themeValue"));

    EXPECT_EQ(themeModeFromValue(std::nullopt), ThemeMode::system);
    EXPECT_EQ(themeModeFromValue(0), ThemeMode::light);
    EXPECT_EQ(themeModeFromValue(7), ThemeMode::system);
}

TEST(ThemeHelper, SharedShapes)
{
    EXPECT_EQ(ThemeHelper::roundShapeTile, (TileShape{8, 8, 8, 8}));
    EXPECT_EQ(ThemeHelper::halfRoundShapeTile, (TileShape{4, 4, 4, 4}));
    EXPECT_EQ(ThemeHelper::slightlyRoundShapeTile, ThemeHelper::halfRoundShapeTile);
    EXPECT_EQ(ThemeHelper::roundTopLeftRightOnly, (TileShape{8, 8, 0, 0}));
    EXPECT_EQ(ThemeHelper::roundBottomLeftRightOnly, (TileShape{0, 0, 8, 8}));
    EXPECT_EQ(ThemeHelper::slightlyRoundTopLeftRightOnly, (TileShape{4, 4, 0, 0}));
}

TEST(WColors, FollowTheApplicationTheme)
{
    AppThemeData dark;
    dark.colors = darkBlueColors();
    dark.brightness = Brightness::dark;
    ThemeController::instance().apply(dark);
    EXPECT_EQ(WColors::fill100().rgb(), 0xFF161B26u);
    EXPECT_EQ(WColors::accentDanger300().rgb(), 0xFF980606u);
    EXPECT_EQ(WColors::productsOstrelLogo().rgb(), 0xFFFF1131u);
    AppThemeData light;
    light.colors = lightColors();
    ThemeController::instance().apply(light);
    EXPECT_EQ(WColors::fill100().rgb(), 0xFFFFFFFFu);
    EXPECT_EQ(WColors::accentUpdate300().rgb(), 0xFFA020F0u);
    EXPECT_EQ(WColors::productsOstrelLogo().rgb(), 0xFFFF1131u);
}

TEST(ThemeScope, TheNearestScopeDecidesAndTheNavigationStaysDark)
{
    AppThemeData light;
    light.colors = lightColors();
    ThemeController::instance().apply(light);
    QWidget window;
    QWidget column(&window);
    QWidget item(&column);
    QWidget page(&window);
    ThemeScope::setNavigation(&column);
    EXPECT_TRUE(ThemeHelper::isDarkMode(&item));
    EXPECT_FALSE(ThemeHelper::isDarkMode(&page)); // the application's theme
    EXPECT_FALSE(ThemeHelper::isDarkMode(nullptr));
    EXPECT_TRUE(ThemeScope::appTheme(&item)->colors->isDark());
    EXPECT_EQ(ThemeScope::textStyleExt(&page)->buttonSmall.fontSize, 12);
    ThemeScope::clear(&column);
    EXPECT_FALSE(ThemeHelper::isDarkMode(&item));
}
