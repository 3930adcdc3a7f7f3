#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QWidget;

// Followers in the portal layer of a window: views shown next to a target,
// above the page and outside the clipping of the lists and menus that hold it.
class Portal {
public:
    enum class Direction { up, right, down, left };

    // Puts the follower into the portal layer of the target's window and shows it.
    static void show(QWidget* follower, QWidget* target);
    // The window's rectangle in its own coordinates (the portal's area).
    static QRect area(const QWidget* target);
    // The target's rectangle in its window's coordinates.
    static QRect targetRect(const QWidget* target);
    // The top-left point that places a bubble of the size beside the target on
    // a side, at a gap, centred on the target along that side.
    static QPoint beside(const QRect& target, const QSize& bubble, Direction direction, int gap);
    // Moves a rectangle the least needed to lie inside the area on both axes
    // (the area's top-left wins when the rectangle is larger).
    static QPoint keepInside(QPoint topLeft, const QSize& size, const QRect& area);
};

// Reports a mouse press anywhere in the application that lands outside the
// watched widgets (a tap outside a bubble or a menu). Lives while its owner does.
class OutsidePress : public QObject {
    Q_OBJECT
public:
    OutsidePress(std::function<void()> onOutside, QObject* parent);
    ~OutsidePress() override;
    void setWatched(QList<QPointer<QWidget>> widgets) { m_widgets = std::move(widgets); }
    void setActive(bool active);
    bool isActive() const { return m_active; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onOutside;
    QList<QPointer<QWidget>> m_widgets;
    bool m_active = false;
};
