#include "services/linux/QtScreenService.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
ScreenInfo describe(const QScreen* screen)
{
    return {screen->name(), screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio(),
            screen == QGuiApplication::primaryScreen()};
}
} // namespace

QList<ScreenInfo> QtScreenService::screens() const
{
    QList<ScreenInfo> all;
    for (const QScreen* screen : QGuiApplication::screens()) {
        all.append(describe(screen));
    }
    return all;
}

std::optional<ScreenInfo> QtScreenService::primaryScreen() const
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        return describe(screen);
    }
    return std::nullopt;
}

std::optional<QPoint> QtScreenService::cursorPosition() const
{
    // Only a real display knows the pointer (the offscreen platform hangs on it).
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return std::nullopt;
    }
    return QCursor::pos();
}
