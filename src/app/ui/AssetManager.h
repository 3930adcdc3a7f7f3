#pragma once

#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// The program's own images, from the resources under ":/images/".
class AssetManager {
public:
    static QString path(const QString& name);
    // A vector image; a height or width above 0 is applied, else the image keeps
    // its own size in that direction (scaled to keep its shape when only one is given).
    static QLabel* svg(const QString& name, int height = 0, int width = 0, QWidget* parent = nullptr);
    // The size svg() gives an image.
    static QSize svgSize(const QString& name, int height = 0, int width = 0);
    // The raster image "relax.png".
    static QLabel* image(QWidget* parent = nullptr);
};

// The product images that follow the theme.
class ProductImages {
public:
    // "svg/tamsel_icon_dark.svg" on a dark main window, else the light one.
    static QString tamselIcon(const QWidget* context = nullptr);
};
