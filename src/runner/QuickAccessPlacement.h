#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

// Finding, placing and raising the quick-access window.
class QuickAccessPlacement {
public:
    static inline const QString kTitle = QStringLiteral("Quenduvar Quick Access");

    // The quick-access window among this process's top-level windows; another
    // program's window of the same title is never ours to move.
    static QWidget* findWindow();

    // Where the frame's top-left goes on the screen nearest the cursor (full screen
    // geometry, logical pixels): centred horizontally, and vertically centred or with
    // its top at a fifth of the height. None without screens.
    static std::optional<QPoint> position(const QList<QRect>& screens, QPoint cursor, QSize frame, bool centred);
    // The screen under the cursor, or else the nearest one.
    static std::optional<QRect> nearestScreen(const QList<QRect>& screens, QPoint cursor);
    // Where the frame's top-left goes on that screen.
    static QPoint positionOn(const QRect& screen, QSize frame, bool centred);

    // Moves the window onto the cursor's screen, on top and without activating it.
    static void moveToCursorMonitor(QWidget* window, bool centred);
};
