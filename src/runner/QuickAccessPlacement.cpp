#include "QuickAccessPlacement.h"

#include "core/Clock.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QCursor>
#include <QScreen>
#include <QWidget>

#include <limits>

namespace {

// A window shown for the first time gets its frame from the window manager only
// after it was placed: once the frame is known, the window is placed again by its
// real size (horizontally, and vertically when centred; the fifth-of-height top
// stays). Gives up after a second.
class FramePlacement final : public QObject {
public:
    FramePlacement(QWidget* window, QRect screen, QSize usedFrame, bool centred)
        : QObject(window), m_window(window), m_screen(screen), m_usedFrame(usedFrame), m_centred(centred)
    {
        window->installEventFilter(this);
        m_timeout = TimerFactory::instance().start(1000, [self = QPointer<FramePlacement>(this)] {
            if (self) {
                self->deleteLater();
            }
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            const QRect frame = m_window->frameGeometry();
            if (frame.size() != m_usedFrame) {
                const QPoint again = QuickAccessPlacement::positionOn(m_screen, frame.size(), m_centred);
                const QPoint target(again.x(), m_centred ? again.y() : frame.y());
                m_window->removeEventFilter(this);
                if (target != frame.topLeft()) {
                    m_window->move(target);
                }
                deleteLater();
            }
        }
        return false;
    }

private:
    QWidget* m_window;
    QRect m_screen;
    QSize m_usedFrame;
    bool m_centred;
    std::shared_ptr<TimerHandle> m_timeout;
};

} // namespace

QWidget* QuickAccessPlacement::findWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isWindow() && widget->windowTitle() == kTitle) {
            return widget;
        }
    }
    return nullptr;
}

std::optional<QRect> QuickAccessPlacement::nearestScreen(const QList<QRect>& screens, QPoint cursor)
{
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
    return target != nullptr ? std::optional<QRect>(*target) : std::nullopt;
}

QPoint QuickAccessPlacement::positionOn(const QRect& screen, QSize frame, bool centred)
{
    // Integer division truncates toward zero, also for a window larger than the screen.
    const int x = screen.left() + (screen.width() - frame.width()) / 2;
    const int y = centred ? screen.top() + (screen.height() - frame.height()) / 2 : screen.top() + screen.height() / 5;
    return {x, y};
}

std::optional<QPoint> QuickAccessPlacement::position(const QList<QRect>& screens, QPoint cursor, QSize frame,
                                                     bool centred)
{
    const std::optional<QRect> screen = nearestScreen(screens, cursor);
    return screen ? std::optional<QPoint>(positionOn(*screen, frame, centred)) : std::nullopt;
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
    const std::optional<QRect> screen = nearestScreen(screens, QCursor::pos());
    if (!screen) {
        return;
    }
    const QSize frame = window->frameGeometry().size();
    const QPoint at = positionOn(*screen, frame, centred);
    const bool frameKnown = window->isVisible() && window->testAttribute(Qt::WA_WState_Created);
    // Changing the flags of a shown window re-creates it hidden; only set what is missing.
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    // QWidget::move places the frame.
    window->move(at);
    window->show();
    if (!frameKnown) {
        new FramePlacement(window, *screen, frame, centred);
    }
}
