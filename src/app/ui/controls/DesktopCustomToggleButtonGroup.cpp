#include "ui/controls/DesktopCustomToggleButtonGroup.h"

#include "core/Translate.h"
#include "ui/ThemeHelper.h"

#include <QMouseEvent>
#include <QPainter>

DesktopCustomToggleButtonGroup::DesktopCustomToggleButtonGroup(DesktopCustomToggleButtonGroupConfig config,
                                                               QWidget* parent)
    : QWidget(parent), m_config(std::move(config))
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
}

void DesktopCustomToggleButtonGroup::setConfig(DesktopCustomToggleButtonGroupConfig config)
{
    m_config = std::move(config);
    updateGeometry();
    update();
}

QFont DesktopCustomToggleButtonGroup::labelFont() const
{
    QFont f = font();
    f.setPixelSize(14);
    f.setWeight(QFont::Medium);
    return f;
}

int DesktopCustomToggleButtonGroup::segmentWidth() const
{
    const QFontMetrics fm(labelFont());
    int widest = 0;
    for (const QString& key : m_config.labels) {
        widest = std::max(widest, fm.horizontalAdvance(Translate(key)));
    }
    return widest + 2 * kSegmentPadding;
}

QRect DesktopCustomToggleButtonGroup::segmentRect(int index) const
{
    // Inside the 1-wide outline.
    return QRect(1 + index * segmentWidth(), 1, segmentWidth(), kHeight - 2);
}

bool DesktopCustomToggleButtonGroup::isSelected(int index) const
{
    return index == m_config.selectedIndex && index >= 0 && index < m_config.labels.size();
}

QSize DesktopCustomToggleButtonGroup::sizeHint() const
{
    return {int(m_config.labels.size()) * segmentWidth() + 2, kHeight};
}

void DesktopCustomToggleButtonGroup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::geCustomDividerColor(this), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setFont(labelFont());
    for (int i = 0; i < m_config.labels.size(); ++i) {
        const QRect r = segmentRect(i);
        if (isSelected(i)) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::getDesktopSelectedTileColor(this));
            p.drawRoundedRect(r, 6, 6);
        }
        p.setPen(ThemeHelper::getDesktopTextColor(this));
        p.drawText(r.adjusted(kSegmentPadding, 0, -kSegmentPadding, 0), Qt::AlignCenter, Translate(m_config.labels[i]));
    }
}

void DesktopCustomToggleButtonGroup::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    for (int i = 0; i < m_config.labels.size(); ++i) {
        if (segmentRect(i).contains(event->position().toPoint())) {
            if (m_config.onSelected) {
                m_config.onSelected(i);
            }
            return;
        }
    }
}
