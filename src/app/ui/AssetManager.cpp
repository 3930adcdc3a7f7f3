#include "ui/AssetManager.h"

#include "ui/AppContext.h"
#include "ui/ThemeHelper.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QString AssetManager::path(const QString& name)
{
    return QStringLiteral(":/images/") + name;
}

QSize AssetManager::svgSize(const QString& name, int height, int width)
{
    QSvgRenderer renderer(path(name));
    QSizeF own = renderer.defaultSize();
    if (own.isEmpty()) {
        own = QSizeF(24, 24);
    }
    double w = own.width();
    double h = own.height();
    if (height > 0 && width > 0) {
        return QSize(width, height);
    }
    if (height > 0) {
        w = own.width() * height / own.height();
        h = height;
    } else if (width > 0) {
        h = own.height() * width / own.width();
        w = width;
    }
    return QSize(qRound(w), qRound(h));
}

QLabel* AssetManager::svg(const QString& name, int height, int width, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("asset:") + name);
    const QSize size = svgSize(name, height, width);
    const qreal dpr = label->devicePixelRatioF();
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    {
        QSvgRenderer renderer(path(name));
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    label->setPixmap(pixmap);
    label->setFixedSize(size);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QLabel* AssetManager::image(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(path(QStringLiteral("relax.png"))));
    return label;
}

QString ProductImages::tamselIcon(const QWidget* context)
{
    const QWidget* at = context != nullptr ? context : AppContext::mainWindow();
    return ThemeHelper::isDarkMode(at) ? QStringLiteral("svg/tamsel_icon_dark.svg")
                                       : QStringLiteral("svg/tamsel_icon_light.svg");
}
