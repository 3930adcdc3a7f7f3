#include "ui/controls/Spinner.h"

#include "ui/controls/AnimationController.h"

#include <QPainter>

Spinner::Spinner(int side, double strokeWidth, QColor color, QWidget* parent)
    : QWidget(parent), m_side(side), m_stroke(strokeWidth), m_color(color),
      m_turn(new AnimationController(1000, this))
{
    setFixedSize(side, side);
    connect(m_turn, &AnimationController::ticked, this, qOverload<>(&QWidget::update));
}

void Spinner::setColor(QColor color)
{
    m_color = color;
    update();
}

void Spinner::showEvent(QShowEvent* event)
{
    m_turn->repeat(false);
    QWidget::showEvent(event);
}

void Spinner::hideEvent(QHideEvent* event)
{
    m_turn->stop();
    QWidget::hideEvent(event);
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_color, m_stroke, Qt::SolidLine, Qt::RoundCap));
    const double inset = m_stroke / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const int start = int(-m_turn->value() * 360.0 * 16.0);
    p.drawArc(box, start + 90 * 16, 270 * 16);
}
