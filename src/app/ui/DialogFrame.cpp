#include "ui/DialogFrame.h"

#include <QPainter>
#include <QPainterPath>

DialogFrame::DialogFrame(QColor fill, QColor border, int radius, QWidget* parent, bool topCornersOnly)
    : QWidget(parent), m_fill(fill), m_border(border), m_radius(radius), m_topOnly(topCornersOnly)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void DialogFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lined = m_border.isValid() && m_border.alpha() > 0;
    const QRectF box = lined ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
    QPainterPath path;
    if (m_topOnly) {
        // Square bottom corners: extend the rounded box below the widget.
        path.addRoundedRect(box.adjusted(0, 0, 0, m_radius), m_radius, m_radius);
        QPainterPath clip;
        clip.addRect(box);
        path = path.intersected(clip);
    } else {
        path.addRoundedRect(box, m_radius, m_radius);
    }
    painter.setPen(lined ? QPen(m_border, 1) : QPen(Qt::NoPen));
    painter.setBrush(m_fill);
    painter.drawPath(path);
}
