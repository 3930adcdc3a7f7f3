#pragma once

#include "ui/theme/WTextStyleExt.h"
#include "ui/theme/WidgetStates.h"

#include <QSize>

// The size classes of every button kind.
enum class ButtonSize { Small = 0, Medium = 1, Large = 2 };

// The look of one button variant: colour rules by state and the size class.
// The overlay is painted over the background of the same state.
struct ButtonStyle {
    ColorRule background;
    ColorRule foreground;
    ColorRule overlay;
    ColorRule border; // none: no border line
    int radius = 6;
    QSize minimumSize{80, 34};
    int paddingHorizontal = 12;
    int paddingVertical = 6;
    WTextStyle textStyle;
    int iconSize = 16;
    bool underlineOnHover = false;

    bool operator==(const ButtonStyle&) const = default;

    // The colour a state shows: the overlay composited over the background.
    std::optional<QColor> effectiveBackground(WidgetStates states) const;
};

inline size_t qHash(const ButtonStyle& s, size_t seed = 0) noexcept
{
    return qHashMulti(seed, s.background, s.foreground, s.overlay, s.border, s.radius, s.minimumSize.width(),
                      s.minimumSize.height(), s.paddingHorizontal, s.paddingVertical, s.textStyle, s.iconSize,
                      s.underlineOnHover);
}

// Source-over of a translucent colour on another.
QColor compositeOver(const QColor& top, const QColor& bottom);
