#include "ui/controls/WSplitFilledButton.h"

#include "ui/controls/WPopupMenu.h"
#include "ui/theme/ThemeScope.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {
constexpr int kRadius = 6;

QPainterPath halfRounded(const QRectF& r, bool left)
{
    // Rounded on one side only: the two halves meet square at the divider.
    QPainterPath path;
    path.addRoundedRect(r, kRadius, kRadius);
    QPainterPath square;
    if (left) {
        square.addRect(QRectF(r.center().x(), r.top(), r.width() / 2.0, r.height()));
    } else {
        square.addRect(QRectF(r.left(), r.top(), r.width() / 2.0, r.height()));
    }
    return path.united(square);
}
// The joint of the halves: the button's fill with a light line inset 1 at both ends.
class DividerLine : public QWidget {
public:
    using QWidget::QWidget;
    QColor fill;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), fill);
        if (height() > 2) {
            p.fillRect(QRect(0, 1, width(), height() - 2), QColor(255, 255, 255, qRound(255 * 0.28)));
        }
    }
};
} // namespace

WSplitFilledButton::Segment::Segment(bool leftHalf, QWidget* parent) : QAbstractButton(parent), m_left(leftHalf)
{
    setAttribute(Qt::WA_Hover);
}

void WSplitFilledButton::Segment::setStyleState(bool enabled)
{
    setEnabled(enabled);
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QColor WSplitFilledButton::Segment::background() const
{
    const ButtonStyle& style = ThemeScope::of(this).appTheme->filled;
    const WidgetStates states = isEnabled() ? WidgetStates(WidgetState::selected) : WidgetStates(WidgetState::disabled);
    return style.background.resolve(states).value_or(QColor(Qt::transparent));
}

QSize WSplitFilledButton::Segment::sizeHint() const
{
    const ButtonStyle& style = ThemeScope::of(this).appTheme->filled;
    QFont f = style.textStyle.apply(font());
    const QFontMetrics fm(f);
    return {std::max(style.minimumSize.width(), fm.horizontalAdvance(text()) + 2 * style.paddingHorizontal),
            std::max(style.minimumSize.height(), fm.height() + 2 * style.paddingVertical)};
}

void WSplitFilledButton::Segment::enterEvent(QEnterEvent* event)
{
    m_hovered = isEnabled();
    update();
    QAbstractButton::enterEvent(event);
}

void WSplitFilledButton::Segment::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void WSplitFilledButton::Segment::paintEvent(QPaintEvent*)
{
    const ButtonStyle& style = ThemeScope::of(this).appTheme->filled;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = halfRounded(QRectF(rect()), m_left);
    p.fillPath(path, background());
    if (isEnabled()) {
        WidgetStates states;
        if (m_hovered) {
            states |= WidgetState::hovered;
        }
        if (isDown()) {
            states |= WidgetState::pressed;
        }
        if (states != WidgetStates() && style.overlay.resolve(states)) {
            p.fillPath(path, *style.overlay.resolve(states));
        }
    }
    if (!text().isEmpty()) {
        const WidgetStates states = isEnabled() ? WidgetStates() : WidgetStates(WidgetState::disabled);
        p.setPen(style.foreground.resolve(states).value_or(Qt::white));
        p.setFont(style.textStyle.apply(font()));
        p.drawText(rect(), Qt::AlignCenter, text());
    }
}

WSplitFilledButton::WSplitFilledButton(WSplitFilledButtonConfig config, QWidget* parent)
    : QWidget(parent), m_config(std::move(config))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_main = new Segment(true, this);
    m_main->setObjectName(QStringLiteral("wsplit_main"));
    m_main->setText(m_config.label);
    connect(m_main, &QAbstractButton::clicked, this, [this] {
        if (m_config.enabled && m_config.onPressed) {
            m_config.onPressed();
        }
    });
    m_divider = new DividerLine(this);
    m_divider->setObjectName(QStringLiteral("wsplit_divider"));
    m_menuButton = new Segment(false, this);
    m_menuButton->setObjectName(QStringLiteral("wsplit_menu"));
    WPopupMenuConfig menu;
    menu.items = m_config.menuItems;
    m_config.menuItems.clear();
    menu.icon = m_config.menuGlyph;
    menu.iconSize = 16;
    menu.iconColor = QColor(Qt::white);
    menu.hoverEffect = false;
    menu.enabled = m_config.enabled;
    m_popup = new WPopupMenu(std::move(menu), m_menuButton);
    auto* inside = new QHBoxLayout(m_menuButton);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addWidget(m_popup);
    row->addWidget(m_main);
    row->addWidget(m_divider);
    row->addWidget(m_menuButton);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    render();
}

void WSplitFilledButton::render()
{
    m_main->setStyleState(m_config.enabled && m_config.onPressed);
    m_menuButton->setStyleState(m_config.enabled);
    m_popup->setEnabledState(m_config.enabled);
    // Until the main button is measured the divider and the menu button have no height.
    const int h = m_measured.height();
    m_divider->setFixedSize(1, h);
    static_cast<DividerLine*>(m_divider)->fill = m_main->background();
    m_divider->update();
    m_menuButton->setFixedSize(h, h);
    // The menu opens 2 below the button, aligned with the main button's left edge.
    m_popup->setMenuOffset(QPoint(-m_measured.width() - 2, 2));
}

void WSplitFilledButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_measureQueued) {
        m_measureQueued = true;
        QTimer::singleShot(0, this, &WSplitFilledButton::updateButtonWidth);
    }
}

void WSplitFilledButton::updateButtonWidth()
{
    if (m_main == nullptr || !m_main->isVisible()) {
        return;
    }
    m_measured = m_main->size();
    render();
}
