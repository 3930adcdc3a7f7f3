#include "Gallery.h"

#include "ui/AppFonts.h"
#include "ui/theme/ButtonStyle.h"
#include "ui/theme/ThemeController.h"
#include "ui/theme/ThemeScope.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <gtest/gtest.h>
#include <QDir>
#include <QVBoxLayout>
#include <QWidget>

ThemeData Gallery::theme(bool dark)
{
    AppThemeData data;
    data.colors = dark ? darkBlueColors() : lightColors();
    data.brightness = dark ? Brightness::dark : Brightness::light;
    return ThemeData::build(data, 0);
}

QString Gallery::folder()
{
    return QDir::cleanPath(QStringLiteral(QUENDUVAR_BIN_DIR "/../gallery"));
}

Rendered Gallery::render(const QString& area, const QString& name, const Build& build, const AfterShow& afterShow,
                         const Probe& probe)
{
    AppFonts::ensureLoaded();
    Rendered out;
    for (bool dark : {true, false}) {
        const ThemeData theme = Gallery::theme(dark);
        // The application follows the theme too, as the main window's theme does.
        ThemeController::instance().apply(theme.base);
        QWidget host;
        ThemeScope::set(&host, theme);
        host.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(12, 12, 12, 12);
        build(&host, theme);
        host.adjustSize();
        host.show();
        // Hover shows only in the active window.
        host.activateWindow();
        QApplication::setActiveWindow(&host);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
        const Shots shots = afterShow ? afterShow(&host, theme) : Shots();
        QCoreApplication::processEvents();
        QImage image = host.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        {
            QPainter painter(&image);
            for (const auto& [widget, shot] : shots) {
                painter.drawImage(widget->mapTo(&host, QPoint(0, 0)), shot);
            }
        }
        QDir().mkpath(folder() + QLatin1Char('/') + area);
        image.save(QStringLiteral("%1/%2/%3-%4.png").arg(folder(), area, name, dark ? QStringLiteral("dark")
                                                                                     : QStringLiteral("light")));
        if (probe) {
            SCOPED_TRACE(dark ? "dark" : "light");
            probe(&host, image, theme);
        }
        (dark ? out.dark : out.light) = image;
    }
    return out;
}

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor seenOver(const QColor& top, const QColor& bottom)
{
    return compositeOver(top, bottom);
}

QString Gallery::text(const QString& key)
{
    static const QJsonObject texts = [] {
        QFile file(QStringLiteral(":/packages/atelion_translations/assets/i18n/en_US.json"));
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    return texts.value(key).toString(key);
}
