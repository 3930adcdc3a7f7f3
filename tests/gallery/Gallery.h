#pragma once

#include "ui/theme/ThemeData.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>

class QWidget;

// Renders a piece of the kit in both themes to
// <build>/gallery/<area>/<name>-dark.png and -light.png, and hands the images
// back for pixel probes.
struct Rendered {
    QImage dark;
    QImage light;
    const QImage& of(bool isDark) const { return isDark ? dark : light; }
};

class Gallery {
public:
    using Build = std::function<void(QWidget* host, const ThemeData& theme)>;
    // Shots of single widgets in states that only one widget can hold at a time
    // (the pointer over it, a press); they are painted into the grab in place.
    using Shots = QList<std::pair<QWidget*, QImage>>;
    using AfterShow = std::function<Shots(QWidget* host, const ThemeData& theme)>;
    using Probe = std::function<void(QWidget* host, const QImage& image, const ThemeData& theme)>;

    static ThemeData theme(bool dark);
    // Builds the content into a themed host, shows it offscreen, lets afterShow
    // put widgets into states (and shoot them), grabs it, and hands the image
    // to probe while the widgets still live.
    static Rendered render(const QString& area, const QString& name, const Build& build,
                           const AfterShow& afterShow = {}, const Probe& probe = {});
    // The English text of a key, from the program's own asset.
    static QString text(const QString& key);
    static QString folder();
};

// True when two colours differ by at most the tolerance in every channel.
bool near(QColor a, QColor b, int tolerance = 3);
// The colour seen where a translucent colour lies on an opaque one.
QColor seenOver(const QColor& top, const QColor& bottom);
