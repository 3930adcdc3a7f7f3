#include "ui/ShrinkToFitLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

ShrinkToFitLabel::ShrinkToFitLabel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ShrinkToFitLabel::ShrinkToFitLabel(const QString& text, int maxSize, int minSize, QWidget* parent)
    : ShrinkToFitLabel(parent)
{
    m_maxSize = maxSize;
    m_minSize = std::min(minSize, maxSize);
    setText(text);
}

void ShrinkToFitLabel::setText(const QString& text)
{
    m_text = text;
    setToolTip(QString());
    fit();
    updateGeometry();
}

void ShrinkToFitLabel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void ShrinkToFitLabel::setSizes(int maxSize, int minSize)
{
    m_maxSize = maxSize;
    m_minSize = std::min(minSize, maxSize);
    fit();
    updateGeometry();
}

void ShrinkToFitLabel::setWeight(int weight)
{
    m_weight = weight;
    fit();
}

QFont ShrinkToFitLabel::fontAt(int pixelSize) const
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(m_weight));
    return f;
}

void ShrinkToFitLabel::fit()
{
    const int available = std::max(0, contentsRect().width());
    m_fittedSize = m_maxSize;
    for (int size = m_maxSize; size >= m_minSize; --size) {
        m_fittedSize = size;
        if (QFontMetrics(fontAt(size)).horizontalAdvance(m_text) <= available) {
            m_shown = m_text;
            update();
            return;
        }
    }
    m_shown = QFontMetrics(fontAt(m_minSize)).elidedText(m_text, Qt::ElideRight, available);
    update();
}

QSize ShrinkToFitLabel::sizeHint() const
{
    const QFontMetrics metrics(fontAt(m_maxSize));
    return QSize(metrics.horizontalAdvance(m_text), metrics.height());
}

QSize ShrinkToFitLabel::minimumSizeHint() const
{
    return QSize(0, QFontMetrics(fontAt(m_maxSize)).height());
}

void ShrinkToFitLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(fontAt(m_fittedSize));
    painter.setPen(m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_shown);
}

void ShrinkToFitLabel::resizeEvent(QResizeEvent*)
{
    fit();
}

void ShrinkToFitLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        fit();
    }
    QWidget::changeEvent(event);
}
