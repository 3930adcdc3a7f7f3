#pragma once

#include <QColor>

// The primitive tokens of the design system, answered without a context for the
// brightness of the application's (main window's) theme: name, dark, light.
// clang-format off
#define QUENDUVAR_PRIMITIVE_COLORS(X) \
    X(fill100, 0xFF161B26, 0xFFFFFFFF) \
    X(fill200, 0xFF0C111D, 0xFFF9F9F9) \
    X(fill500, 0xFF272E3C, 0xFFE2E2E2) \
    X(fillBrand100, 0xFF101D2F, 0xFFFAFCFF) \
    X(text100, 0xFF73767D, 0xFF999999) \
    X(text400, 0xFFFFFFFF, 0xFF0D0D0D) \
    X(border200, 0xFF2F3441, 0xFFD9D9D9) \
    X(accentBrand100, 0xFF01131C, 0xFFE7F7FE) \
    X(accentBrand300, 0xFF065C98, 0xFF54B6F8) \
    X(accentBrand600, 0xFF93DBFB, 0xFF022131) \
    X(accentDanger100, 0xFF280101, 0xFFFFE0E0) \
    X(accentDanger300, 0xFF980606, 0xFFF85454) \
    X(accentDanger600, 0xFFFB9393, 0xFF530303) \
    X(accentSuccess400, 0xFF3FBF08, 0xFF0FB800) \
    X(accentWarning100, 0xFF361D02, 0xFFFFEEDB) \
    X(accentWarning300, 0xFF985106, 0xFFFFB057) \
    X(accentWarning400, 0xFFE67C0A, 0xFFFF8800) \
    X(accentWarning600, 0xFFFBC993, 0xFF844706) \
    X(accentCaution100, 0xFF322C01, 0xFFFFF8D6) \
    X(accentCaution300, 0xFF988706, 0xFFF6D623) \
    X(accentCaution600, 0xFFFBEF93, 0xFF312C02) \
    X(accentUpdate100, 0xFF1A0230, 0xFFF5F3FF) \
    X(accentUpdate300, 0xFF7C3AED, 0xFFA020F0) \
    X(accentUpdate600, 0xFFD8B4FE, 0xFF4C1D95) \
    X(productsOstrelLogo, 0xFFFF1131, 0xFFFF1131)
// clang-format on

class WColors {
public:
#define QUENDUVAR_PRIMITIVE_DECL(name, dark, light) static QColor name();
    QUENDUVAR_PRIMITIVE_COLORS(QUENDUVAR_PRIMITIVE_DECL)
#undef QUENDUVAR_PRIMITIVE_DECL

    // True when the application's theme is dark.
    static bool isDark();
};
