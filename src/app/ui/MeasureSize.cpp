#include "ui/MeasureSize.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

MeasureSize::MeasureSize(QWidget* child, OnChange onChange)
    : QObject(child), m_child(child), m_onChange(std::move(onChange))
{
    child->installEventFilter(this);
}

bool MeasureSize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_child && (event->type() == QEvent::Resize || event->type() == QEvent::Show) && !m_pending) {
        // Report once the current event (and the layout it belongs to) is done.
        m_pending = true;
        QTimer::singleShot(0, this, &MeasureSize::check);
    }
    return QObject::eventFilter(watched, event);
}

void MeasureSize::check()
{
    m_pending = false;
    const QSize size = m_child->size();
    if (m_last == size) {
        return;
    }
    m_last = size;
    if (m_onChange) {
        m_onChange(size);
    }
}
