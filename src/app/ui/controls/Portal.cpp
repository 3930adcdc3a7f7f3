#include "ui/controls/Portal.h"

#include "ui/OverlayHost.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

void Portal::show(QWidget* follower, QWidget* target)
{
    OverlayHost::of(target)->add(follower, OverlayHost::Layer::portal);
    follower->show();
    follower->raise();
    OverlayHost::of(target)->restack();
}

QRect Portal::area(const QWidget* target)
{
    return target->window()->rect();
}

QRect Portal::targetRect(const QWidget* target)
{
    const QWidget* window = target->window();
    if (window == target) {
        return target->rect();
    }
    return QRect(target->mapTo(window, QPoint(0, 0)), target->size());
}

QPoint Portal::beside(const QRect& t, const QSize& b, Direction direction, int gap)
{
    const QPointF centre = QRectF(t).center();
    switch (direction) {
    case Direction::up:
        return QPoint(qRound(centre.x() - b.width() / 2.0), t.top() - gap - b.height());
    case Direction::right:
        return QPoint(t.left() + t.width() + gap, qRound(centre.y() - b.height() / 2.0));
    case Direction::down:
        return QPoint(qRound(centre.x() - b.width() / 2.0), t.top() + t.height() + gap);
    case Direction::left:
        return QPoint(t.left() - gap - b.width(), qRound(centre.y() - b.height() / 2.0));
    }
    return t.topLeft();
}

QPoint Portal::keepInside(QPoint p, const QSize& s, const QRect& area)
{
    const int maxX = area.left() + area.width() - s.width();
    const int maxY = area.top() + area.height() - s.height();
    p.setX(std::max(area.left(), std::min(p.x(), maxX)));
    p.setY(std::max(area.top(), std::min(p.y(), maxY)));
    return p;
}

OutsidePress::OutsidePress(std::function<void()> onOutside, QObject* parent)
    : QObject(parent), m_onOutside(std::move(onOutside))
{
}

OutsidePress::~OutsidePress()
{
    setActive(false);
}

void OutsidePress::setActive(bool active)
{
    if (active == m_active) {
        return;
    }
    m_active = active;
    if (active) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

bool OutsidePress::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !m_active) {
        return false;
    }
    // Presses reach the filter once per receiver (windows and widgets); only
    // those addressed to widgets count.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return false;
    }
    const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    for (const auto& w : m_widgets) {
        if (w && w->isVisible() && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(global)) {
            return false;
        }
    }
    if (m_onOutside) {
        // The callback may end this watcher; the press goes on to its widget.
        auto callback = m_onOutside;
        callback();
    }
    return false;
}
