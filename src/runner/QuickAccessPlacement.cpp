#include "QuickAccessPlacement.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWidget>

#include <limits>

QWidget* QuickAccessPlacement::findWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isWindow() && widget->windowTitle() == kTitle) {
            return widget;
        }
    }
    return nullptr;
}

std::optional<QPoint> QuickAccessPlacement::position(const QList<QRect>& screens, QPoint cursor, QSize frame,
                                                     bool centred)
{
    // The screen under the cursor, or else the nearest one.
    const QRect* target = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        const qint64 dx = cursor.x() < screen.left() ? screen.left() - cursor.x()
                          : cursor.x() > screen.right() ? cursor.x() - screen.right() : 0;
        const qint64 dy = cursor.y() < screen.top() ? screen.top() - cursor.y()
                          : cursor.y() > screen.bottom() ? cursor.y() - screen.bottom() : 0;
        const qint64 distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            target = &screen;
        }
    }
    if (target == nullptr) {
        return std::nullopt;
    }
    // Integer division truncates toward zero, also for a window larger than the screen.
    const int x = target->left() + (target->width() - frame.width()) / 2;
    const int y = centred ? target->top() + (target->height() - frame.height()) / 2
                          : target->top() + target->height() / 5;
    return QPoint(x, y);
}

void QuickAccessPlacement::moveToCursorMonitor(QWidget* window, bool centred)
{
    if (window == nullptr) {
        return;
    }
    QList<QRect> screens;
    for (QScreen* screen : QGuiApplication::screens()) {
        screens.append(screen->geometry());
    }
    const std::optional<QPoint> at = position(screens, QCursor::pos(), window->frameGeometry().size(), centred);
    if (!at) {
        return;
    }
    // Changing the flags of a shown window re-creates it hidden; only set what is missing.
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    // QWidget::move places the frame.
    window->move(*at);
    window->show();
}
