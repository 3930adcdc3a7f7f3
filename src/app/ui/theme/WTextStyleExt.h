#pragma once

#include "ui/theme/ThemeExtension.h"

#include <QFont>
#include <QString>

// A text style of the theme: size in logical pixels, weight (100…900), line
// height as a multiple of the size. Colour and family come from the context.
struct WTextStyle {
    double fontSize = 14;
    int weight = 400;
    double height = 1.35;
    bool operator==(const WTextStyle&) const = default;

    static WTextStyle lerp(const WTextStyle& a, const WTextStyle& b, double t);
    // The style applied to a font (the family is the caller's).
    QFont apply(QFont font) const;
};

inline size_t qHash(const WTextStyle& s, size_t seed = 0) noexcept
{
    return qHashMulti(seed, s.fontSize, s.weight, s.height);
}

// The six semi-bold extra styles of buttons and list titles.
class WTextStyleExt : public ThemeExtensionOf<WTextStyleExt> {
public:
    WTextStyle buttonLarge;
    WTextStyle buttonMedium;
    WTextStyle buttonSmall;
    WTextStyle semiBoldMedium;
    WTextStyle semiBoldSmall;
    WTextStyle semiBoldLarge;

    auto fields() const
    {
        return std::tie(buttonLarge, buttonMedium, buttonSmall, semiBoldMedium, semiBoldSmall, semiBoldLarge);
    }
    // Blends every style with the other record's (not a step like the other records).
    std::shared_ptr<const WTextStyleExt> lerp(const ThemeExtension* other, double t) const;
};

std::shared_ptr<const WTextStyleExt> wTextStyleExt();

// The program's text theme: size and line height only; the styles it leaves
// out (display and small title) keep the defaults.
struct WTextTheme {
    WTextStyle headlineLarge;
    WTextStyle headlineMedium;
    WTextStyle headlineSmall;
    WTextStyle titleLarge;
    WTextStyle titleMedium;
    WTextStyle bodyLarge;
    WTextStyle bodyMedium;
    WTextStyle bodySmall;
    WTextStyle labelLarge;
    WTextStyle labelMedium;
    WTextStyle labelSmall;
    bool operator==(const WTextTheme&) const = default;
};

WTextTheme wTextTheme();
