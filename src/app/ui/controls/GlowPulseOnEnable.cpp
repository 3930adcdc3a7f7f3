#include "ui/controls/GlowPulseOnEnable.h"

#include "ui/Motion.h"
#include "ui/controls/AnimationController.h"
#include "ui/controls/Curves.h"
#include "ui/theme/ThemeScope.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr double kPeak = 0.32;
constexpr double kGrow = 0.035;

QColor withOpacity(QColor c, double opacity)
{
    c.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    return c;
}
} // namespace

GlowPulseOnEnable::GlowPulseOnEnable(bool enabled, QWidget* child, int radius, QWidget* parent)
    : QWidget(parent), m_enabled(enabled), m_child(child), m_radius(radius), m_c(new AnimationController(kDurationMs, this))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    l->addWidget(child);
    connect(m_c, &AnimationController::ticked, this, qOverload<>(&QWidget::update));
    // Created enabled: the steady glow, no pulse.
    if (enabled) {
        m_c->setValue(1.0);
    }
}

void GlowPulseOnEnable::setGlowEnabled(bool enabled)
{
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    if (enabled) {
        if (Motion::enabled()) {
            m_c->forward(0.0);
        } else {
            m_c->setValue(1.0);
        }
    } else {
        m_c->setValue(0.0);
    }
    update();
}

double GlowPulseOnEnable::t() const
{
    return Curves::glow(m_c->value());
}

double GlowPulseOnEnable::scale() const
{
    const double tt = t();
    if (tt <= kPeak) {
        return 1.0 + kGrow * (tt / kPeak);
    }
    return 1.0 + kGrow - kGrow * ((tt - kPeak) / (1.0 - kPeak));
}

QList<GlowShadow> GlowPulseOnEnable::shadows() const
{
    if (!m_enabled) {
        return {};
    }
    const double tt = t();
    const double k = tt <= kPeak ? tt / kPeak : 1.0 - (tt - kPeak) / (1.0 - kPeak);
    const QColor glow = ThemeScope::of(this).colors().textBrand;
    return {
        GlowShadow{withOpacity(glow, std::clamp(0.28 * tt, 0.0, 0.28)), QPointF(0, 6), 18, 0},
        GlowShadow{withOpacity(glow, 0.5 * k), QPointF(0, 10), 26, 0},
        GlowShadow{withOpacity(glow, 0.22 * k), QPointF(0, 0), 0, 7 * k},
    };
}

void GlowPulseOnEnable::paintEvent(QPaintEvent*)
{
    const QList<GlowShadow> list = shadows();
    if (list.isEmpty()) {
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(m_child->geometry());
    const double s = scale();
    p.translate(box.center());
    p.scale(s, s);
    p.translate(-box.center());
    p.setPen(Qt::NoPen);
    for (const GlowShadow& shadow : list) {
        if (shadow.color.alpha() == 0) {
            continue;
        }
        // A blurred shadow drawn as rings that fade outwards over the blur radius.
        const QRectF base = box.translated(shadow.offset).adjusted(-shadow.spread, -shadow.spread, shadow.spread, shadow.spread);
        const int steps = shadow.blur > 0 ? 6 : 1;
        for (int i = steps; i >= 1; --i) {
            const double grow = shadow.blur > 0 ? shadow.blur / 2.0 * i / steps : 0.0;
            QColor c = shadow.color;
            c.setAlphaF(shadow.color.alphaF() / steps);
            QPainterPath path;
            path.addRoundedRect(base.adjusted(-grow, -grow, grow, grow), m_radius + grow, m_radius + grow);
            p.fillPath(path, c);
        }
    }
}
