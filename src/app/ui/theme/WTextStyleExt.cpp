#include "ui/theme/WTextStyleExt.h"

#include <algorithm>
#include <cmath>

namespace {
double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

WTextStyle semiBold(double size, double height)
{
    return WTextStyle{size, 600, height};
}

WTextStyle plain(double size, double height)
{
    return WTextStyle{size, 400, height};
}
} // namespace

WTextStyle WTextStyle::lerp(const WTextStyle& a, const WTextStyle& b, double t)
{
    if (std::isnan(t)) {
        return b;
    }
    WTextStyle s;
    s.fontSize = mix(a.fontSize, b.fontSize, t);
    s.height = mix(a.height, b.height, t);
    // Weights move in whole steps of 100, as fonts only have those.
    s.weight = std::clamp(static_cast<int>(std::lround(mix(a.weight, b.weight, t) / 100.0)) * 100, 100, 900);
    return s;
}

QFont WTextStyle::apply(QFont font) const
{
    font.setPixelSize(static_cast<int>(std::lround(fontSize)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

std::shared_ptr<const WTextStyleExt> WTextStyleExt::lerp(const ThemeExtension* other, double t) const
{
    const auto* peer = sameKind<WTextStyleExt>(other);
    if (peer == nullptr) {
        return selfPointer();
    }
    auto out = std::make_shared<WTextStyleExt>();
    out->buttonLarge = WTextStyle::lerp(buttonLarge, peer->buttonLarge, t);
    out->buttonMedium = WTextStyle::lerp(buttonMedium, peer->buttonMedium, t);
    out->buttonSmall = WTextStyle::lerp(buttonSmall, peer->buttonSmall, t);
    out->semiBoldMedium = WTextStyle::lerp(semiBoldMedium, peer->semiBoldMedium, t);
    out->semiBoldSmall = WTextStyle::lerp(semiBoldSmall, peer->semiBoldSmall, t);
    out->semiBoldLarge = WTextStyle::lerp(semiBoldLarge, peer->semiBoldLarge, t);
    return out;
}

std::shared_ptr<const WTextStyleExt> wTextStyleExt()
{
    auto ext = std::make_shared<WTextStyleExt>();
    ext->buttonLarge = semiBold(16, 1.35);
    ext->buttonMedium = semiBold(14, 1.37);
    ext->buttonSmall = semiBold(12, 1.3);
    ext->semiBoldMedium = semiBold(14, 1.35);
    ext->semiBoldSmall = semiBold(12, 1.3);
    ext->semiBoldLarge = semiBold(16, 1.35);
    return ext;
}

WTextTheme wTextTheme()
{
    WTextTheme theme;
    theme.headlineLarge = plain(32, 1.38);
    theme.headlineMedium = plain(24, 1.38);
    theme.headlineSmall = plain(22, 1.35);
    theme.titleLarge = plain(20, 1.35);
    theme.titleMedium = plain(18, 1.4);
    theme.bodyLarge = plain(16, 1.35);
    theme.bodyMedium = plain(14, 1.35);
    theme.bodySmall = plain(12, 1.35);
    theme.labelLarge = plain(16, 1.35);
    theme.labelMedium = plain(14, 1.35);
    theme.labelSmall = plain(12, 1.35);
    return theme;
}
