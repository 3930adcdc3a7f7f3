#include "ui/CustomScrollBehavior.h"

#include <QAbstractScrollArea>
#include <QScroller>

void CustomScrollBehavior::applyTo(QAbstractScrollArea* area) const
{
    QWidget* viewport = area->viewport();
    QScroller::ungrabGesture(viewport);
    QScroller::grabGesture(viewport, mouseDrag ? QScroller::LeftMouseButtonGesture : QScroller::TouchGesture);
}
