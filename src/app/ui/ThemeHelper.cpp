#include "ui/ThemeHelper.h"

#include "core/PreferenceStore.h"
#include "shell/RefHolder.h"
#include "shell/StartupProviders.h"
#include "ui/theme/ThemeScope.h"

namespace {
ThemeData themeAt(const QWidget* context)
{
    return ThemeScope::of(context);
}

QColor pick(const QWidget* context, QRgb dark, QRgb light)
{
    return QColor::fromRgba(ThemeHelper::isDarkMode(context) ? dark : light);
}
} // namespace

const TileShape ThemeHelper::roundShapeTile{8, 8, 8, 8};
const TileShape ThemeHelper::roundTopLeftRightOnly{8, 8, 0, 0};
const TileShape ThemeHelper::roundBottomLeftRightOnly{0, 0, 8, 8};
const TileShape ThemeHelper::halfRoundShapeTile{4, 4, 4, 4};
const TileShape ThemeHelper::slightlyRoundShapeTile{4, 4, 4, 4};
const TileShape ThemeHelper::slightlyRoundTopLeftRightOnly{4, 4, 0, 0};

bool ThemeHelper::isDarkMode(const QWidget* context)
{
    return themeAt(context).isDark();
}

bool ThemeHelper::isLightMode(const QWidget* context)
{
    return !isDarkMode(context);
}

Brightness ThemeHelper::getPlatformBrightness(const QWidget* context)
{
    return themeAt(context).base.brightness;
}

#define QUENDUVAR_THEME_PAIR_DEF(name, dark, light) \
    QColor ThemeHelper::name(const QWidget* context) \
    {                                                \
        return pick(context, dark, light);           \
    }
QUENDUVAR_THEME_PAIRS(QUENDUVAR_THEME_PAIR_DEF)
#undef QUENDUVAR_THEME_PAIR_DEF

QColor ThemeHelper::getPlatformAccentColor()
{
    return QColor(0x00, 0x87, 0xF2);
}

QColor ThemeHelper::getPlatformCredentialColor()
{
    return QColor(0xEB, 0x78, 0x00);
}

QColor ThemeHelper::getCheckoutButtonColor(const QWidget*)
{
    return QColor(0x61, 0xAA, 0x30);
}

QColor ThemeHelper::getCheckedoutByBannerBarColor(const QWidget*)
{
    return QColor(0xD3, 0x1C, 0x1C);
}

QColor ThemeHelper::getSuccessColor(const QWidget* context)
{
    return themeAt(context).colors().accentSuccess400;
}

QColor ThemeHelper::fill200(const QWidget* context)
{
    return themeAt(context).colors().fillInput;
}

QColor ThemeHelper::fill300(const QWidget* context)
{
    return themeAt(context).colors().surfaceRaised;
}

QColor ThemeHelper::fillBrand400(const QWidget* context)
{
    return themeAt(context).colors().overlayBrandHover;
}

QColor ThemeHelper::accentBrand400(const QWidget* context)
{
    return themeAt(context).colors().iconBrand;
}

QColor ThemeHelper::text100(const QWidget* context)
{
    return themeAt(context).colors().textTertiary;
}

QColor ThemeHelper::getDesktopListTileColor(const QWidget* context)
{
    return themeAt(context).colors().surfaceDefault;
}

QColor ThemeHelper::getDesktopListTile2Color(const QWidget* context)
{
    return themeAt(context).colors().surfaceBase;
}

QColor ThemeHelper::getListItem(const QWidget* context)
{
    return themeAt(context).appTheme->listTileExt->large.tileColor.value_or(QColor());
}

QColor ThemeHelper::getPlatformChipColor(const QWidget* context)
{
    return getListItem(context);
}

QColor ThemeHelper::getPlatformBackgroundColor(const QWidget* context)
{
    return themeAt(context).scaffoldBackground();
}

QColor ThemeHelper::getPlatformBackgroundCardColor2(const QWidget* context)
{
    return themeAt(context).cardColor();
}

std::optional<QColor> ThemeHelper::getPlatformSecondTextThemeColor(const QWidget*)
{
    return std::nullopt;
}

QColor ThemeHelper::getDesktopSelectedListTileColor(const QWidget* context)
{
    return themeAt(context).selectedTileColor();
}

std::optional<QColor> ThemeHelper::getPlatformAppBarColor(const QWidget*)
{
    return std::nullopt;
}

QColor ThemeHelper::getPlatformDividerColor(const QWidget* context)
{
    return themeAt(context).dividerColor();
}

int ThemeHelper::getTreeFontSize(const QWidget* context)
{
    const ThemeData theme = themeAt(context);
    switch (ThemeData::storedTreeSize()) {
    case 0:
        return static_cast<int>(theme.textTheme.bodySmall.fontSize);
    case 2:
        return static_cast<int>(theme.textTheme.bodyLarge.fontSize);
    default:
        return static_cast<int>(theme.textTheme.bodyMedium.fontSize);
    }
}

QColor ThemeHelper::getDesktopBackgroundColor(const QWidget* context)
{
    return isDarkMode(context) ? getPlatformBackgroundColor(context) : QColor(0xF9, 0xF9, 0xF9);
}

QColor ThemeHelper::geCustomDividerColor(const QWidget* context)
{
    return isDarkMode(context) ? QColor(0x33, 0x33, 0x33) : getPlatformDividerColor(context);
}

QColor ThemeHelper::getExpansionTileBackgroundColor(const QWidget* context)
{
    const ThemeData theme = themeAt(context);
    return theme.isDark() ? theme.hoverColor() : theme.selectedTileColor();
}

QColor ThemeHelper::getAdvancedSearchBackgroundColor(const QWidget* context)
{
    const ThemeData theme = themeAt(context);
    return theme.isDark() ? theme.hoverColor() : QColor(Qt::white);
}

TextFieldDecoration ThemeHelper::desktopTextFieldDecoration(const QWidget* context, std::optional<QColor> fillColor)
{
    const ThemeData theme = themeAt(context);
    const WSemanticColors& c = theme.colors();
    TextFieldDecoration d;
    d.fill = fillColor.value_or(c.fillInput);
    d.hintColor = c.textTertiary;
    d.enabledBorder = c.borderDefault;
    d.focusedBorder = c.borderFocus;
    d.disabledBorder = c.borderDisabled;
    d.errorBorder = c.borderDanger;
    d.focusedErrorBorder = c.borderDefault;
    return d;
}

std::optional<CardBrandIcon> ThemeHelper::getCreditCardIconFromType(const QString& type)
{
    static const std::pair<const char*, char32_t> brands[] = {
        {"visa", 0xF1F0},    {"american_express", 0xF1F3}, {"maestro", 0xF1F1}, {"mastercard", 0xF1F1},
        {"discover", 0xF1F2}, {"diners_club", 0xF24C},     {"jcb", 0xF24B},
    };
    for (const auto& [name, glyph] : brands) {
        if (type == QLatin1String(name)) {
            return CardBrandIcon{glyph};
        }
    }
    return std::nullopt;
}

const std::array<QRgb, 18>& ThemeHelper::avatarPalette()
{
    static const std::array<QRgb, 18> palette{
        0xFF1ABC9C, 0xFF2ECC71, 0xFF3498DB, 0xFF9B59B6, 0xFF34495E, 0xFF16A085, 0xFF27AE60, 0xFF2980B9, 0xFF8E44AD,
        0xFF2C3E50, 0xFFF1C40F, 0xFFE67E22, 0xFFE74C3C, 0xFF95A5A6, 0xFFF39C12, 0xFFD35400, 0xFFC0392B, 0xFF7F8C8D,
    };
    return palette;
}

QColor ThemeHelper::getAvatarRandomColor(const QString& text)
{
    if (text.isEmpty()) {
        return QColor(Qt::black);
    }
    quint64 sum = 0;
    for (const char32_t point : text.toUcs4()) {
        sum += point;
    }
    return QColor::fromRgba(avatarPalette()[sum % avatarPalette().size()]);
}

void ThemeHelper::setThemeSP(int value)
{
    ProviderContainer& ref = RefHolder::ref(); // throws before the main window's container exists
    auto& preferences = ref.read(sharedPreferencesProvider);
    // The write is started, not awaited: the store is ready once start-up ran.
    if (const auto& store = preferences.state().value(); store && *store) {
        (*store)->setInt(QStringLiteral("themeValue"), value);
        return;
    }
    PreferenceStore::instance().setInt(QStringLiteral("themeValue"), value);
}
