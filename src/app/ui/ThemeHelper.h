#pragma once

#include "ui/theme/ThemeData.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>

#include <optional>

class QWidget;

// The lookups that answer a fixed colour per brightness: name, dark, light (0xAARRGGBB).
// clang-format off
#define QUENDUVAR_THEME_PAIRS(X) \
    X(getPrimaryColor, 0xFF3AA3FF, 0xFF0068C3) \
    X(getInformationColor, 0xFF3AA3FF, 0xFF0068C3) \
    X(getErrorColor, 0xFFF20000, 0xFFFF1A1A) \
    X(getWarningColor, 0xFFD4B100, 0xFFFFCC00) \
    X(accentInformation100, 0xFF01131C, 0xFFE7F7FE) \
    X(getMessageSectionAccentColor, 0xFF3AA3FF, 0xFF0087FE) \
    X(getPlatformTextThemeColor, 0xFFFFFFFF, 0xFF000000) \
    X(getBarrierColor, 0xFF000000, 0xFFFFFFFF) \
    X(getDesktopTooltipTextColor, 0xFF000000, 0xFFFFFFFF) \
    X(getTextPrimaryColor, 0xCCFFFFFF, 0xCC000000) \
    X(getPlatformSubtitleColor, 0x99FFFFFF, 0x99000000) \
    X(getTextSecondaryColor, 0x99FFFFFF, 0x99000000) \
    X(getTextTertiaryColor, 0x66FFFFFF, 0x66000000) \
    X(getDisabledColor, 0x66FFFFFF, 0x66000000) \
    X(getDefaultStatus, 0x4DFFFFFF, 0x4D000000) \
    X(getBorderColor, 0x1FFFFFFF, 0x1F000000) \
    X(getDefaultStatusBackground, 0x0DFFFFFF, 0x0D000000) \
    X(getMenuHeaderTextColor, 0xFFBDBDBD, 0x99000000) \
    X(getPlatformPasswordThemeColor, 0xFFBDBDBD, 0xFF999999) \
    X(getPlatformHintThemeColor, 0xFF525252, 0xFFBDBDBD) \
    X(getDisabledTextFieldColor, 0xFF707070, 0xFFBDBDBD) \
    X(getPlatformFieldColor, 0xFF202020, 0xFFFAFAFA) \
    X(getPlatformListTile2Color, 0xFF1F1F1F, 0xFFEEEEEE) \
    X(getPlatformBackgroundCardColor, 0xFF333333, 0xFFD7D7D7) \
    X(getPlatformDivider2Color, 0xFF212121, 0xFFEEEEEE) \
    X(getPlatformButtonsColor, 0xFFBDBDBD, 0xFF616161) \
    X(getPlatformSectionTitleColor, 0xFFD6D6D6, 0xFF212121) \
    X(getShimmerHightlightColor, 0xFF757575, 0xFFF5F5F5) \
    X(getShimmerBaseColor, 0xFF424242, 0xFFE0E0E0) \
    X(getDesktopTitleColor, 0xFF8E8E8E, 0xFF0068C3) \
    X(getDesktopTextColor, 0xFFE0E0E0, 0xFF2A2A2A) \
    X(getDesktopSubtitleColor, 0xFFE0E0E0, 0xFF696969) \
    X(getDesktopSubtitle2Color, 0xFF999999, 0xFF696969) \
    X(getDesktopFormBackgroundColor, 0xFF000000, 0xFFFFFFFF) \
    X(getDesktopFormButtonBarColor, 0xFF212121, 0xFFF5F5F5) \
    X(getDesktopDashboardBackground, 0xFF1A1A1A, 0xFFF2F7FC) \
    X(getDesktopListBackgroundColor, 0xFF222222, 0xFFF7FBFF) \
    X(getDesktopHoverTileColor, 0xFF2A2A2A, 0xFFF5F5F5) \
    X(getDesktopSelectedTileColor, 0xFF3D3D3D, 0xFFCFE7FF) \
    X(getDesktopNewTileColor, 0xFF00294D, 0xFF9AC6FD) \
    X(getDesktopHoverIconColor, 0xFF292929, 0x4DD7D7D7) \
    X(getDesktopFilterBackground, 0xFF252525, 0xFFFFFFFF) \
    X(getDesktopSendContentColor, 0xFFFFFFFF, 0xFF212121) \
    X(getDesktopDragAndDropBorderColor, 0xFF0068C3, 0xFF3AA3FF) \
    X(getDesktopDragAndDropBackgroundColor, 0xFF0F2A42, 0xFFF0F6FB) \
    X(getTitleButtonHoverColor, 0xFF00539C, 0xFFE1EDFA) \
    X(getDataTableUnevenColor, 0xFF0A0A0A, 0xFFF8F8F8) \
    X(getDataTableEvenColor, 0xFF141414, 0xFFFFFFFF) \
    X(getMobileTreeviewTileColor, 0x00000000, 0xFFFFFFFF) \
    X(getCheckoutButtonBackgroundColor, 0xFF262D21, 0xFFEFF6EA) \
    X(getExpiredBannerBarColor, 0xFFD31C1C, 0xFFFF1A1A) \
    X(getExpiredBannerBackgroundColor, 0xFF361E1E, 0xFFFEE8E8) \
    X(getBrokenBannerBarColor, 0xFFD8BB23, 0xFFFFDA23) \
    X(getBrokenBannerBackgroundColor, 0xFF3B3621, 0xFFFFFBE9) \
    X(getWarningBannerBarColor, 0xFF075AA3, 0xFF0068C3) \
    X(getWarningBannerBackgroundColor, 0xFF1C2833, 0xFFE1EDFA) \
    X(getArchivedBannerBarColor, 0xFF763E16, 0xFF8B4513) \
    X(getArchivedBannerBackgroundColor, 0xFF2A231E, 0xFFECEAEB) \
    X(getDisabledBannerBarColor, 0xFF818181, 0xFFB8B8B8) \
    X(getDisabledBannerBackgroundColor, 0xFF2B2B2B, 0xFFF5F5F5) \
    X(getLockedBannerBackgroundColor, 0xFF362A1C, 0xFFFEF2E5) \
    X(getOutOfSyncBannerBarColor, 0xFFD31B1B, 0xFFFF1A1A) \
    X(getPendingCheckoutBannerBarColor, 0xFFD36F07, 0xFFFF8200) \
    X(getPendingCheckoutBannerBackgroundColor, 0xFF3B2E21, 0xFFFFF2E5) \
    X(getTempAccessBannerBorderColor, 0xFF0168C3, 0xFF1568C3) \
    X(getTempAccessBannerColor, 0xFF00294E, 0xFFBFD9F0)
// clang-format on

// A rounded rectangle with a radius per corner and no border side.
struct TileShape {
    int topLeft = 0;
    int topRight = 0;
    int bottomRight = 0;
    int bottomLeft = 0;
    bool operator==(const TileShape&) const = default;
};

// The decoration of the desktop text fields, per state.
struct TextFieldDecoration {
    QColor fill;
    QColor hintColor;
    int hintSize = 14;
    QMarginsF contentPadding{12, 14.5, 12, 14.5};
    int radius = 8;
    QColor enabledBorder;
    QColor focusedBorder;
    QColor disabledBorder;
    QColor errorBorder;
    QColor focusedErrorBorder;
    QColor hoverColor{0, 0, 0, 0};
    bool dense = true;
    bool filled = true;
    bool floatingLabel = false;
};

// A payment-card brand glyph: a white glyph of the brand font at size 24.
struct CardBrandIcon {
    char32_t glyph;
    QColor color{Qt::white};
    int size = 24;
};

// The colour, shape and font lookups of the screens, each for the theme in
// effect at a widget (its nearest theme scope, else the application's theme).
class ThemeHelper {
public:
    static bool isDarkMode(const QWidget* context);
    static bool isLightMode(const QWidget* context);
    static Brightness getPlatformBrightness(const QWidget* context);

#define QUENDUVAR_THEME_PAIR_DECL(name, dark, light) static QColor name(const QWidget* context);
    QUENDUVAR_THEME_PAIRS(QUENDUVAR_THEME_PAIR_DECL)
#undef QUENDUVAR_THEME_PAIR_DECL

    // Fixed colours, the same in both brightnesses.
    static QColor getPlatformAccentColor();
    static QColor getPlatformCredentialColor();
    static QColor getCheckoutButtonColor(const QWidget* context = nullptr);
    static QColor getCheckedoutByBannerBarColor(const QWidget* context = nullptr);

    // Tokens of the active colour set.
    static QColor getSuccessColor(const QWidget* context);
    static QColor fill200(const QWidget* context);
    static QColor fill300(const QWidget* context);
    static QColor fillBrand400(const QWidget* context);
    static QColor accentBrand400(const QWidget* context);
    static QColor text100(const QWidget* context);
    static QColor getDesktopListTileColor(const QWidget* context);
    static QColor getDesktopListTile2Color(const QWidget* context);
    static QColor getListItem(const QWidget* context);
    static QColor getPlatformChipColor(const QWidget* context);

    // Values of the theme itself.
    static QColor getPlatformBackgroundColor(const QWidget* context);
    static QColor getPlatformBackgroundCardColor2(const QWidget* context);
    // The text theme's large title carries no colour of its own: none.
    static std::optional<QColor> getPlatformSecondTextThemeColor(const QWidget* context);
    static QColor getDesktopSelectedListTileColor(const QWidget* context);
    // The theme sets no app-bar colour: none, callers use their own default.
    static std::optional<QColor> getPlatformAppBarColor(const QWidget* context);
    static QColor getPlatformDividerColor(const QWidget* context);
    // 12, 14 or 16 for the stored tree size 0, 1 (and any other) or 2.
    static int getTreeFontSize(const QWidget* context);

    // A theme value in one brightness, a fixed colour in the other.
    static QColor getDesktopBackgroundColor(const QWidget* context);
    static QColor geCustomDividerColor(const QWidget* context);
    static QColor getExpansionTileBackgroundColor(const QWidget* context);
    static QColor getAdvancedSearchBackgroundColor(const QWidget* context);

    static TextFieldDecoration desktopTextFieldDecoration(const QWidget* context,
                                                          std::optional<QColor> fillColor = std::nullopt);
    // Exact, case-sensitive card types; none for any other text.
    static std::optional<CardBrandIcon> getCreditCardIconFromType(const QString& type);
    // Black for an empty text, else one of 18 colours by the sum of its code points.
    static QColor getAvatarRandomColor(const QString& text);
    // Stores the theme choice as "themeValue" (0 light, 1 dark, 2 system) through
    // the main window's state container; throws "RefHolder not initialized"
    // before there is one.
    static void setThemeSP(int value);

    // The shared tile shapes.
    static const TileShape roundShapeTile;
    static const TileShape roundTopLeftRightOnly;
    static const TileShape roundBottomLeftRightOnly;
    static const TileShape halfRoundShapeTile;
    static const TileShape slightlyRoundShapeTile;
    static const TileShape slightlyRoundTopLeftRightOnly;

    // The 18 avatar colours, in order.
    static const std::array<QRgb, 18>& avatarPalette();
};
