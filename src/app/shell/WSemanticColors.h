#pragma once

#include <QColor>
#include <QRgb>

#include <array>
#include <memory>

// The 89 colour tokens of the design system, in field order: name, dark value,
// light value (0xAARRGGBB). Both columns are written out; neither is derived
// from the other.
// clang-format off
#define QUENDUVAR_SEMANTIC_COLORS(X) \
    X(accentBrand,                   0xFF0A7FE6, 0xFF0068C3) \
    X(accentBrand100,                0xFF01131C, 0xFFE7F7FE) \
    X(accentBrand200,                0xFF043E67, 0xFF9DDAFB) \
    X(accentBrand300,                0xFF065C98, 0xFF54B6F8) \
    X(accentBrand400,                0xFF0A7FE6, 0xFF0068C3) \
    X(accentBrand500,                0xFF36A6F7, 0xFF054A7A) \
    X(accentBrand600,                0xFF93DBFB, 0xFF022131) \
    X(accentDanger100,               0xFF280101, 0xFFFFE0E0) \
    X(accentDanger200,               0xFF670404, 0xFFFB9D9D) \
    X(accentDanger400,               0xFFD30909, 0xFFFF0101) \
    X(accentSuccess100,              0xFF022201, 0xFFE0FFD0) \
    X(accentSuccess200,              0xFF046704, 0xFFB5FB9D) \
    X(accentSuccess400,              0xFF3FBF08, 0xFF0FB800) \
    X(accentWarning100,              0xFF361D02, 0xFFFFEEDB) \
    X(accentWarning400,              0xFFE67C0A, 0xFFFF8800) \
    X(fillSelected,                  0xFF21374F, 0xFFEAF5FF) \
    X(fillBrandHover,                0xFF043E67, 0xFF9DDAFB) \
    X(fillBrandStrong,               0xFF0A7FE6, 0xFF0068C3) \
    X(fillInput,                     0xFF0C111D, 0xFFF9F9F9) \
    X(fillDisabled,                  0xFF272E3C, 0xFFE2E2E2) \
    X(fillSecondary,                 0xFF1A2B40, 0xFFF1F8FE) \
    X(fillSecondaryPressed,          0xFF0C111D, 0xFFF9F9F9) \
    X(accentCaution100,              0xFF322C01, 0xFFFFF8D6) \
    X(accentCaution200,              0xFF675F04, 0xFFFBF09D) \
    X(accentCaution400,              0xFFD7BF09, 0xFFFAD000) \
    X(overlayHover,                  0x12FFFFFF, 0x0D000000) \
    X(accentTeal,                    0xFF33CC99, 0xFF33CC99) \
    X(accentPurple100,               0xFF3E0061, 0xFFF0D9FC) \
    X(accentPurple200,               0xFF6C00A8, 0xFFE2ADFF) \
    X(accentPurple400,               0xFF9900EE, 0xFFCA6AFF) \
    X(surfaceBase,                   0xFF0C111D, 0xFFF9F9F9) \
    X(surfaceDefault,                0xFF161B26, 0xFFFFFFFF) \
    X(surfaceRaised,                 0xFF1C222E, 0xFFF2F2F2) \
    X(surfaceStrong,                 0xFF212835, 0xFFECECEC) \
    X(surfaceContent,                0xFF1C222E, 0xFFFAFCFF) \
    X(surfaceMenu,                   0xFF161B26, 0xFFFFFFFF) \
    X(surfaceTile,                   0xFF161B26, 0xFFFFFFFF) \
    X(surfaceSunken,                 0xFF0C111D, 0xFFF9F9F9) \
    X(scrim,                         0x6604051A, 0xB3424242) \
    X(surfaceTooltip,                0xFF272E3C, 0xFFE2E2E2) \
    X(borderSubtle,                  0xFF2A2E39, 0xFFF2F2F2) \
    X(borderDefault,                 0xFF2F3441, 0xFFD9D9D9) \
    X(borderStrong,                  0xFF383F4E, 0xFF999999) \
    X(borderDisabled,                0x12FFFFFF, 0x0D000000) \
    X(borderCard,                    0xFF2A2E39, 0xFFF2F2F2) \
    X(borderBrandSubtle,             0x263AA3FF, 0x260068C3) \
    X(borderBrand,                   0x593AA3FF, 0x590068C3) \
    X(borderDanger,                  0xFFD30909, 0xFFFF0101) \
    X(borderCaution,                 0xFFD7BF09, 0xFFFAD000) \
    X(borderSuccess,                 0xFF3FBF08, 0xFF0FB800) \
    X(borderDestructive,             0xFF670404, 0xFFFB9D9D) \
    X(borderFocus,                   0xFF0A7FE6, 0xFF0068C3) \
    X(borderSelected,                0xFF0A7FE6, 0xFF0068C3) \
    X(borderDivider,                 0xFF2A2E39, 0xFFF2F2F2) \
    X(textPrimary,                   0xFFC2C3C6, 0xFF404040) \
    X(textSecondary,                 0xFF96989D, 0xFF737373) \
    X(textTertiary,                  0xFF73767D, 0xFF999999) \
    X(textStrong,                    0xFFFFFFFF, 0xFF0D0D0D) \
    X(textDisabled,                  0xFF73767D, 0xFF999999) \
    X(textInverse,                   0xFF0D0D0D, 0xFFFFFFFF) \
    X(textBrand,                     0xFF3AA3FF, 0xFF0068C3) \
    X(textDanger,                    0xFFF9766C, 0xFFF04438) \
    X(textDestructive,               0xFFD30909, 0xFFFF0101) \
    X(textSuccess,                   0xFFBCEA8A, 0xFF86CB3C) \
    X(textSuccessStrong,             0xFFADFB93, 0xFF043102) \
    X(textDangerStrong,              0xFFFB9393, 0xFF530303) \
    X(textCaution,                   0xFFD7BF09, 0xFFFAD000) \
    X(textCautionStrong,             0xFFFBEF93, 0xFF312C02) \
    X(textSelected,                  0xFF3AA3FF, 0xFF0068C3) \
    X(iconBrand,                     0xFF0A7FE6, 0xFF0068C3) \
    X(iconDanger,                    0xFFD30909, 0xFFD30909) \
    X(iconCaution,                   0xFFD7BF09, 0xFFFAD000) \
    X(iconInformation,               0xFF0A7FE6, 0xFF0A7FE6) \
    X(iconPrimary,                   0xFFC2C3C6, 0xFF404040) \
    X(iconSecondary,                 0xFF96989D, 0xFF737373) \
    X(iconTertiary,                  0xFF73767D, 0xFF999999) \
    X(iconDisabled,                  0xFF73767D, 0xFF999999) \
    X(iconSuccess,                   0xFF3FBF08, 0xFF0FB800) \
    X(iconWarning,                   0xFFE67C0A, 0xFFFF8800) \
    X(overlayBrandHover,             0xFF26415D, 0xFFE1F0FF) \
    X(fillSkeleton,                  0xFF2C4A6B, 0xFFD1E9FF) \
    X(overlayBrandPressed,           0x1A043E67, 0x1A9DDAFB) \
    X(overlayNeutralHover,           0xFF101D2F, 0xFFFAFCFF) \
    X(overlayDestructiveHover,       0xFFF14D4D, 0xFFB10101) \
    X(overlayDestructiveSubtleHover, 0x1A670404, 0x1AFB9D9D) \
    X(overlayDestructivePressed,     0x1A670404, 0x1AFB9D9D) \
    X(productsOrangeLogo,            0xFFFF7717, 0xFFFF7717) \
    X(productsOstrelLogo,            0xFFFF1131, 0xFFFF1131) \
    X(productsTealLogo,              0xFF1DD3B0, 0xFF1DD3B0)
// clang-format on

// One set of semantic colours (dark or light). A set is an immutable shared
// object with no value equality: two sets are the same set only when they are
// the same object, so a theme built from a fresh read always counts as new.
class WSemanticColors {
public:
    struct Token {
        const char* name;
        QRgb dark;
        QRgb light;
    };
    static constexpr int kCount = 89;
    // The token table, in field order.
    static const std::array<Token, kCount>& tokens();

#define QUENDUVAR_SEMANTIC_FIELD(name, dark, light) QColor name;
    QUENDUVAR_SEMANTIC_COLORS(QUENDUVAR_SEMANTIC_FIELD)
#undef QUENDUVAR_SEMANTIC_FIELD

    // The field at a position of the table.
    const QColor& at(int index) const;
    // The field of that name; an invalid colour for an unknown name.
    QColor byName(const char* name) const;

    bool isDark() const { return m_dark; }

    WSemanticColors(const WSemanticColors&) = delete;
    WSemanticColors& operator=(const WSemanticColors&) = delete;

private:
    explicit WSemanticColors(bool dark);
    bool m_dark;
    friend std::shared_ptr<const WSemanticColors> darkBlueColors();
    friend std::shared_ptr<const WSemanticColors> lightColors();
};

using WSemanticColorsPtr = std::shared_ptr<const WSemanticColors>;

// A new dark set on every call.
WSemanticColorsPtr darkBlueColors();
// A new light set on every call.
WSemanticColorsPtr lightColors();
