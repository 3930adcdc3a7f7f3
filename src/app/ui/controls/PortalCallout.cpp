#include "ui/controls/PortalCallout.h"

#include "core/Clock.h"
#include "ui/controls/AnimationController.h"
#include "ui/controls/Curves.h"
#include "ui/theme/ButtonStyle.h"
#include "ui/theme/ThemeScope.h"

#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QColor withOpacity(QColor c, double opacity)
{
    c.setAlphaF(opacity);
    return c;
}

bool horizontal(CalloutArrowSide side)
{
    return side == CalloutArrowSide::left || side == CalloutArrowSide::right;
}
} // namespace

// --- shape ---------------------------------------------------------------

QRectF PortalCallout::CalloutShapePainter::bodyRect(const QSizeF& s) const
{
    const double d = kArrowDepth;
    switch (side) {
    case CalloutArrowSide::left:
        return QRectF(d, 0, s.width() - d, s.height());
    case CalloutArrowSide::right:
        return QRectF(0, 0, s.width() - d, s.height());
    case CalloutArrowSide::top:
        return QRectF(0, d, s.width(), s.height() - d);
    case CalloutArrowSide::bottom:
        return QRectF(0, 0, s.width(), s.height() - d);
    }
    return QRectF(QPointF(0, 0), s);
}

double PortalCallout::CalloutShapePainter::center(double length) const
{
    const double c = arrowCentre.value_or(length / 2.0);
    return CalloutAnchor::clamp(c, 15.0, length - 15.0);
}

QPointF PortalCallout::CalloutShapePainter::tip(const QSizeF& s) const
{
    switch (side) {
    case CalloutArrowSide::left:
        return QPointF(0, center(s.height()));
    case CalloutArrowSide::right:
        return QPointF(s.width(), center(s.height()));
    case CalloutArrowSide::top:
        return QPointF(center(s.width()), 0);
    case CalloutArrowSide::bottom:
        return QPointF(center(s.width()), s.height());
    }
    return {};
}

QPainterPath PortalCallout::CalloutShapePainter::arrowPath(const QSizeF& s) const
{
    const double d = kArrowDepth;
    const double half = kArrowWidth / 2.0;
    const QPointF t = tip(s);
    QPolygonF triangle;
    switch (side) {
    case CalloutArrowSide::left:
        triangle << t << QPointF(d, t.y() - half) << QPointF(d, t.y() + half);
        break;
    case CalloutArrowSide::right:
        triangle << t << QPointF(s.width() - d, t.y() - half) << QPointF(s.width() - d, t.y() + half);
        break;
    case CalloutArrowSide::top:
        triangle << t << QPointF(t.x() - half, d) << QPointF(t.x() + half, d);
        break;
    case CalloutArrowSide::bottom:
        triangle << t << QPointF(t.x() - half, s.height() - d) << QPointF(t.x() + half, s.height() - d);
        break;
    }
    triangle << t;
    QPainterPath path;
    path.addPolygon(triangle);
    return path;
}

QPainterPath PortalCallout::CalloutShapePainter::buildPath(const QSizeF& s) const
{
    QPainterPath body;
    body.addRoundedRect(bodyRect(s), kRadius, kRadius);
    return body.united(arrowPath(s)).simplified();
}

void PortalCallout::CalloutShapePainter::paint(QPainter& p, const QSizeF& s) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shape is inset by the border's half width so the outline stays inside.
    const QSizeF inner(s.width() - 1, s.height() - 1);
    p.translate(0.5, 0.5);
    const QPainterPath path = buildPath(inner);
    // Elevation 8: a soft shadow below the shape, drawn as widening rings.
    for (int i = 4; i >= 1; --i) {
        QColor c = shadow;
        c.setAlphaF(shadow.alphaF() / 4.0);
        QPainterPathStroker stroker;
        stroker.setWidth(i * 2.0);
        stroker.setJoinStyle(Qt::RoundJoin);
        p.fillPath(stroker.createStroke(path.translated(0, 2)).united(path.translated(0, 2)), c);
    }
    p.fillPath(path, fill);
    p.setPen(QPen(border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

bool PortalCallout::CalloutShapePainter::shouldRepaint(const CalloutShapePainter& previous) const
{
    return fill != previous.fill || border != previous.border || shadow != previous.shadow || side != previous.side ||
           arrowCentre != previous.arrowCentre;
}

// --- placement -----------------------------------------------------------

double PortalCallout::CalloutAnchor::clamp(double value, double lower, double upper)
{
    if (lower > upper) {
        return lower;
    }
    return std::clamp(value, lower, upper);
}

PortalCallout::CalloutAnchor::Placement
PortalCallout::CalloutAnchor::getFollowerOffset(const QSizeF& callout, const QSizeF& target, const QRectF& portal) const
{
    constexpr double kMargin = 8;
    constexpr double kDistance = 8;
    Placement out{};
    if (horizontal(side)) {
        const double y = clamp(target.height() / 2.0 - callout.height() / 2.0, portal.top() + kMargin,
                               portal.bottom() - callout.height() - kMargin);
        const double x = side == CalloutArrowSide::right ? -kDistance - callout.width() : target.width() + kDistance;
        out.offset = QPointF(x, y);
        out.arrowCentre = target.height() / 2.0 - y;
    } else {
        const double x = clamp(target.width() / 2.0 - callout.width() / 2.0, portal.left() + kMargin,
                               portal.right() - callout.width() - kMargin);
        const double y = side == CalloutArrowSide::top ? target.height() + kDistance : -kDistance - callout.height();
        out.offset = QPointF(x, y);
        out.arrowCentre = target.width() / 2.0 - x;
    }
    return out;
}

// --- up arrow --------------------------------------------------------------

void PortalCallout::UpArrowPainter::paint(QPainter& p, const QSizeF& s) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF triangle;
    triangle << QPointF(s.width() / 2.0, 0) << QPointF(0, s.height()) << QPointF(s.width(), s.height());
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(triangle);
    p.setPen(QPen(border, 1));
    p.drawLine(QPointF(0, s.height()), QPointF(s.width() / 2.0, 0));
    p.drawLine(QPointF(s.width() / 2.0, 0), QPointF(s.width(), s.height()));
    p.restore();
}

bool PortalCallout::UpArrowPainter::shouldRepaint(const UpArrowPainter& previous) const
{
    return fill != previous.fill || border != previous.border;
}

// --- action ----------------------------------------------------------------

PortalCallout::CalloutAction::CalloutAction(QString label, QColor accent, std::function<void()> action, QWidget* parent)
    : QWidget(parent), m_label(std::move(label)), m_accent(accent), m_action(std::move(action)),
      m_tint(new AnimationController(150, this))
{
    setObjectName(QStringLiteral("callout_action"));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    connect(m_tint, &AnimationController::ticked, this, qOverload<>(&QWidget::update));
}

double PortalCallout::CalloutAction::tintOpacity() const
{
    return 0.08 * m_tint->value();
}

QSize PortalCallout::CalloutAction::sizeHint() const
{
    QFont f = font();
    f.setPixelSize(13);
    f.setWeight(QFont::DemiBold);
    const QFontMetrics fm(f);
    return {fm.horizontalAdvance(m_label) + 24, fm.height() + 16};
}

void PortalCallout::CalloutAction::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double tint = tintOpacity();
    if (tint > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(m_accent, tint));
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    QFont f = font();
    f.setPixelSize(13);
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    p.setPen(m_accent);
    p.drawText(rect().adjusted(12, 8, -12, -8), Qt::AlignCenter, m_label);
}

void PortalCallout::CalloutAction::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    m_tint->forward();
    QWidget::enterEvent(event);
}

void PortalCallout::CalloutAction::leaveEvent(QEvent* event)
{
    m_hovered = false;
    m_tint->reverse();
    QWidget::leaveEvent(event);
}

void PortalCallout::CalloutAction::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_action) {
        auto action = m_action;
        action();
    }
}

// --- callout ---------------------------------------------------------------

PortalCallout::PortalCallout(PortalCalloutConfig config, QWidget* parent)
    : QWidget(parent), m_config(std::move(config)), m_animation(new AnimationController(kDurationMs, this))
{
    setObjectName(QStringLiteral("portal_callout"));
    const WSemanticColors& c = ThemeScope::of(parent != nullptr ? parent : this).colors();
    m_accent = c.textBrand;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(contentPadding());
    column->setSpacing(8);
    m_message = new QLabel(m_config.message, this);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: %1; font-size: 13px; background: transparent;")
                                 .arg(c.textPrimary.name(QColor::HexArgb)));
    column->addWidget(m_message);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_action = new CalloutAction(m_config.actionLabel, m_accent, m_config.action, this);
    row->addWidget(m_action);
    column->addLayout(row);
    setMaximumWidth(m_config.maxWidth);
    setGraphicsEffect(new QGraphicsOpacityEffect(this));
    connect(m_animation, &AnimationController::ticked, this, &PortalCallout::applyEntrance);
    if (m_config.arrowCentre != nullptr) {
        connect(m_config.arrowCentre, &CalloutArrowCentre::changed, this, qOverload<>(&QWidget::update));
    }
    applyEntrance();
    QPointer<PortalCallout> self(this);
    m_delay = TimerFactory::instance().start(m_config.appearDelayMs, [self] {
        if (self) {
            self->m_animation->forward(0.0);
        }
    });
}

PortalCallout::~PortalCallout()
{
    if (m_delay) {
        m_delay->cancel();
    }
}

QMargins PortalCallout::contentPadding() const
{
    QMargins m(12, 12, 12, 12);
    switch (m_config.arrowSide) {
    case CalloutArrowSide::left:
        m.setLeft(20);
        break;
    case CalloutArrowSide::right:
        m.setRight(20);
        break;
    case CalloutArrowSide::top:
        m.setTop(20);
        break;
    case CalloutArrowSide::bottom:
        m.setBottom(20);
        break;
    }
    return m;
}

double PortalCallout::fade() const
{
    return Curves::easeOut(m_animation->value());
}

QPointF PortalCallout::slideOffset() const
{
    const double d = (1.0 - fade()) * kSlide;
    switch (m_config.arrowSide) {
    case CalloutArrowSide::left:
        return {-d, 0};
    case CalloutArrowSide::right:
        return {d, 0};
    case CalloutArrowSide::top:
        return {0, -d};
    case CalloutArrowSide::bottom:
        return {0, d};
    }
    return {};
}

void PortalCallout::setRestPosition(QPoint topLeft)
{
    m_rest = topLeft;
    applyEntrance();
}

void PortalCallout::applyEntrance()
{
    if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect())) {
        e->setOpacity(std::clamp(fade(), 0.0, 1.0));
    }
    move(m_rest + slideOffset().toPoint());
}

PortalCallout::CalloutShapePainter PortalCallout::shapePainter() const
{
    const WSemanticColors& c = ThemeScope::of(this).colors();
    CalloutShapePainter painter;
    painter.fill = compositeOver(withOpacity(m_accent, 0.06), c.surfaceDefault);
    painter.border = withOpacity(m_accent, 0.30);
    painter.shadow = withOpacity(m_accent, 0.15);
    painter.side = m_config.arrowSide;
    painter.arrowCentre = m_config.arrowCentre != nullptr ? m_config.arrowCentre->value() : std::nullopt;
    return painter;
}

void PortalCallout::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    shapePainter().paint(p, QSizeF(size()));
}
