#include "ui/controls/ShowcaseAnchor.h"

#include "core/Translate.h"
#include "ui/OverlayHost.h"
#include "ui/controls/Portal.h"

#include <QTimer>
#include <QVBoxLayout>

ShowcaseAnchor::ShowcaseAnchor(QWidget* child, ShowcaseAnchorConfig config, ShowcaseRegistry* registry, QWidget* parent)
    : QWidget(parent), m_config(std::move(config)), m_registry(registry), m_arrowCentre(new CalloutArrowCentre(this))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(child);
    this->registry().attach(m_config.id, this);
}

ShowcaseAnchor::~ShowcaseAnchor()
{
    m_mounted = false;
    delete m_callout.data();
    registry().detach(m_config.id, this);
}

ShowcaseRegistry& ShowcaseAnchor::registry() const
{
    return m_registry != nullptr ? *m_registry : ShowcaseRegistry::instance();
}

void ShowcaseAnchor::refreshShowcase()
{
    if (m_mounted) {
        render();
    }
}

void ShowcaseAnchor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    render();
}

void ShowcaseAnchor::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    render();
}

void ShowcaseAnchor::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    place();
}

void ShowcaseAnchor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void ShowcaseAnchor::render()
{
    const bool visible = m_mounted && isVisible() && registry().isVisibleFor(m_config.id, this);
    if (!visible) {
        if (m_callout) {
            // Not deleted at once: the close action that led here may still be running.
            m_callout->hide();
            m_callout->deleteLater();
            m_callout = nullptr;
        }
        return;
    }
    if (m_callout) {
        place();
        return;
    }
    PortalCalloutConfig callout;
    callout.message = Translate(m_config.message);
    callout.actionLabel = Translate(QStringLiteral("lblClose"));
    const ShowcaseId id = m_config.id;
    ShowcaseRegistry* reg = &registry();
    callout.action = [reg, id] { reg->complete(id); };
    callout.maxWidth = m_config.maxWidth;
    callout.appearDelayMs = kAppearDelayMs;
    callout.arrowSide = m_config.arrowSide;
    callout.arrowCentre = m_arrowCentre;
    m_callout = new PortalCallout(std::move(callout), this);
    Portal::show(m_callout, this);
    connect(OverlayHost::of(this), &OverlayHost::windowResized, m_callout, [this] { place(); });
    place();
}

void ShowcaseAnchor::place()
{
    if (!m_callout) {
        return;
    }
    m_callout->adjustSize();
    const QRect target = Portal::targetRect(this);
    const QRectF portal = QRectF(Portal::area(this)).translated(-target.topLeft());
    PortalCallout::CalloutAnchor anchor{m_config.arrowSide};
    const auto placement = anchor.getFollowerOffset(QSizeF(m_callout->size()), QSizeF(size()), portal);
    m_callout->setRestPosition(target.topLeft() + placement.offset.toPoint());
    reportArrowCenter(placement.arrowCentre);
}

void ShowcaseAnchor::reportArrowCenter(double offset)
{
    // After the current frame, and only while the anchor is shown.
    QPointer<ShowcaseAnchor> self(this);
    QTimer::singleShot(0, this, [self, offset] {
        if (self && self->m_mounted && self->m_callout) {
            self->m_arrowCentre->setValue(offset);
        }
    });
}
