#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// One monitor, in logical pixels.
struct ScreenInfo {
    QString name;
    QRect geometry;          // the whole monitor
    QRect availableGeometry; // without panels and task bars
    double scaleFactor = 1.0;
    bool primary = false;
    bool operator==(const ScreenInfo&) const = default;
};

// The monitors of the desktop and the pointer.
class ScreenService {
public:
    virtual ~ScreenService() = default;

    virtual QList<ScreenInfo> screens() const = 0;
    virtual std::optional<ScreenInfo> primaryScreen() const = 0;
    // The pointer's position; none where the desktop does not tell.
    virtual std::optional<QPoint> cursorPosition() const = 0;

    // The monitor holding the point, else none.
    std::optional<ScreenInfo> screenAt(QPoint point) const;
};
