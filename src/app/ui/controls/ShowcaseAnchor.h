#pragma once

#include "ui/controls/PortalCallout.h"
#include "ui/controls/ShowcaseRegistry.h"

#include <QPointer>
#include <QWidget>

struct ShowcaseAnchorConfig {
    ShowcaseId id = ShowcaseId::vault;
    // A localisation key (or a text shown unchanged).
    QString message;
    CalloutArrowSide arrowSide = CalloutArrowSide::top;
    int maxWidth = 280;
};

// Marks a control as the target of a tour step: while the registry says this
// anchor shows the step, a callout points at the control; closing it completes
// the step.
class ShowcaseAnchor : public QWidget, public ShowcaseAnchorHandle {
    Q_OBJECT
public:
    static constexpr int kAppearDelayMs = 300;

    ShowcaseAnchor(QWidget* child, ShowcaseAnchorConfig config, ShowcaseRegistry* registry = nullptr,
                   QWidget* parent = nullptr);
    ~ShowcaseAnchor() override;

    void refreshShowcase() override;
    bool isShowcaseMounted() const override { return m_mounted; }

    PortalCallout* callout() const { return m_callout; }
    CalloutArrowCentre* arrowCentre() const { return m_arrowCentre; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void place();
    void reportArrowCenter(double offset);
    ShowcaseRegistry& registry() const;

    ShowcaseAnchorConfig m_config;
    ShowcaseRegistry* m_registry;
    CalloutArrowCentre* m_arrowCentre;
    QPointer<PortalCallout> m_callout;
    bool m_mounted = true;
};
