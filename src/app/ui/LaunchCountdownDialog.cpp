#include "ui/LaunchCountdownDialog.h"

#include "core/Clock.h"
#include "core/Translate.h"
#include "ui/OverlayKit.h"
#include "ui/theme/ThemeScope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

LaunchCountdownDialog::LaunchCountdownDialog(std::function<void()> close, std::function<void()> launch,
                                             QWidget* parent, int seconds)
    : QWidget(parent), m_close(std::move(close)), m_launch(std::move(launch)), m_remaining(seconds)
{
    setObjectName(QStringLiteral("launchCountdown"));
    const ThemeData theme = ThemeScope::of(parent != nullptr ? parent : this);
    const WSemanticColors& c = theme.colors();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* icon = OverlayKit::glyphLabel(OverlayKit::kLaunchGlyph, 56, c.iconBrand, this);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto* title = OverlayKit::label(Translate(QStringLiteral("lblOpenInPelq")), c.textPrimary, 16, 700, this);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    column->addSpacing(6);
    m_text = OverlayKit::label(QString(), c.textSecondary, 14, 400, this);
    m_text->setObjectName(QStringLiteral("countdownText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    column->addWidget(m_text);
    column->addSpacing(20 - 8);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16); // 8 around each button
    m_cancelButton = OverlayKit::button(QStringLiteral("lblCancel"),
                                        ButtonSlot{ButtonKind::filled, ButtonSize::Medium, ButtonVariant::secondary}, this);
    m_cancelButton->setObjectName(QStringLiteral("countdownCancel"));
    m_openNow = OverlayKit::button(QStringLiteral("lblOpenNow"),
                                   ButtonSlot{ButtonKind::filled, ButtonSize::Medium, ButtonVariant::none}, this);
    m_openNow->setObjectName(QStringLiteral("countdownOpenNow"));
    row->addWidget(m_cancelButton, 1);
    row->addWidget(m_openNow, 1);
    auto* rowBox = new QWidget(this);
    rowBox->setLayout(row);
    row->setContentsMargins(8, 8, 8, 8);
    column->addWidget(rowBox);
    connect(m_cancelButton, &QPushButton::clicked, this, &LaunchCountdownDialog::cancel);
    connect(m_openNow, &QPushButton::clicked, this, &LaunchCountdownDialog::launch);
    render();
    scheduleTick();
}

LaunchCountdownDialog::~LaunchCountdownDialog()
{
    if (m_timer) {
        m_timer->cancel();
    }
}

void LaunchCountdownDialog::scheduleTick()
{
    QPointer<LaunchCountdownDialog> self(this);
    m_timer = TimerFactory::instance().start(1000, [self] {
        if (self) {
            self->tick();
        }
    });
}

void LaunchCountdownDialog::tick()
{
    if (m_done) {
        return;
    }
    --m_remaining;
    render();
    if (m_remaining < 1) {
        launch();
    } else {
        scheduleTick();
    }
}

void LaunchCountdownDialog::render()
{
    m_text->setText(Translate(QStringLiteral("lblStartingInX"), QString::number(m_remaining)));
}

void LaunchCountdownDialog::launch()
{
    if (m_done) {
        return;
    }
    m_done = true;
    if (m_timer) {
        m_timer->cancel();
    }
    // Copies: closing deletes this view.
    auto close = m_close;
    auto launchAction = m_launch;
    if (close) {
        close();
    }
    if (launchAction) {
        launchAction();
    }
}

void LaunchCountdownDialog::cancel()
{
    if (m_done) {
        return;
    }
    m_done = true;
    if (m_timer) {
        m_timer->cancel();
    }
    auto close = m_close;
    if (close) {
        close();
    }
}
