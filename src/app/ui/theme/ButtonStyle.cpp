#include "ui/theme/ButtonStyle.h"

QColor compositeOver(const QColor& top, const QColor& bottom)
{
    const double ta = top.alphaF();
    const double ba = bottom.alphaF();
    const double outA = ta + ba * (1 - ta);
    if (outA <= 0) {
        return QColor(0, 0, 0, 0);
    }
    auto channel = [&](double t, double b) { return (t * ta + b * ba * (1 - ta)) / outA; };
    QColor out;
    out.setRgbF(static_cast<float>(channel(top.redF(), bottom.redF())),
                static_cast<float>(channel(top.greenF(), bottom.greenF())),
                static_cast<float>(channel(top.blueF(), bottom.blueF())), static_cast<float>(outA));
    return out;
}

std::optional<QColor> ButtonStyle::effectiveBackground(WidgetStates states) const
{
    const std::optional<QColor> base = background.resolve(states);
    const std::optional<QColor> over = overlay.resolve(states);
    if (!over) {
        return base;
    }
    if (!base) {
        return over;
    }
    return compositeOver(*over, *base);
}
