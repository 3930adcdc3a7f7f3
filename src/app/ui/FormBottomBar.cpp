#include "ui/FormBottomBar.h"

#include "core/Translate.h"
#include "ui/OverlayKit.h"
#include "ui/theme/ThemeScope.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>

FormBottomBar::FormBottomBar(FormButtonsListenable* source, std::function<void()> close, std::function<void()> reset,
                             QWidget* parent)
    : QWidget(parent), m_source(source)
{
    setObjectName(QStringLiteral("formBottomBar"));
    auto* row = new QBoxLayout(QBoxLayout::RightToLeft, this);
    row->setContentsMargins(8, 9, 8, 8);
    row->setSpacing(8);
    m_cancel = OverlayKit::button(QStringLiteral("lblCancel"),
                                  ButtonSlot{ButtonKind::outlined, ButtonSize::Medium, ButtonVariant::none}, this);
    m_cancel->setObjectName(QStringLiteral("formBottomCancel"));
    m_cancel->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_cancel);
    row->addStretch(1);
    connect(m_cancel, &QPushButton::clicked, this, [close, reset] {
        if (close) {
            close();
        }
        if (reset) {
            reset();
        }
    });
    if (m_source) {
        connect(m_source.data(), &FormButtonsListenable::changed, this, &FormBottomBar::render);
    }
    render();
}

void FormBottomBar::render()
{
    auto* row = static_cast<QBoxLayout*>(layout());
    for (QPushButton* b : std::as_const(m_buttons)) {
        row->removeWidget(b);
        b->deleteLater();
    }
    m_buttons.clear();
    const QList<FormButtonState> states = m_source ? m_source->buttons() : QList<FormButtonState>();
    // Right to left: Cancel at the right edge, the list's buttons to its left in order.
    int at = 1;
    for (const FormButtonState& state : states) {
        auto* b = OverlayKit::button(state.label, ButtonSlot{ButtonKind::filled, ButtonSize::Medium, ButtonVariant::none},
                                     this);
        b->setObjectName(QStringLiteral("formBottomButton"));
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(state.isEnabled);
        auto pressed = state.onPressed;
        connect(b, &QPushButton::clicked, this, [pressed] {
            if (pressed) {
                pressed();
            }
        });
        row->insertWidget(at++, b);
        m_buttons.append(b);
    }
}

void FormBottomBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), ThemeScope::of(this).colors().borderDefault);
}
