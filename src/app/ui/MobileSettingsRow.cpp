#include "ui/MobileSettingsRow.h"

#include "core/Translate.h"
#include "ui/OverlayKit.h"
#include "ui/theme/ThemeScope.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

MobileSettingsRow::MobileSettingsRow(Options options, QWidget* parent)
    : QWidget(parent), m_onTap(std::move(options.onTap))
{
    setObjectName(QStringLiteral("mobileSettingsRow"));
    const ThemeData theme = ThemeScope::of(parent != nullptr ? parent : this);
    const WSemanticColors& c = theme.colors();
    setMinimumHeight(52);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 6, 8, 6);
    row->setSpacing(16);
    if (options.leading != nullptr) {
        m_leading = options.leading;
        m_leading->setParent(this);
    } else if (options.icon) {
        m_leading = OverlayKit::glyphLabel(*options.icon, 20, c.textBrand, this);
    } else {
        m_leading = new QWidget(this);
        m_leading->setFixedSize(20, 1);
    }
    row->addWidget(m_leading, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(0);
    auto* title = OverlayKit::label(options.title, c.textStrong, 14, 400, this);
    title->setObjectName(QStringLiteral("settingsRowTitle"));
    texts->addWidget(title);
    m_title = title;
    if (options.subtitle && !options.subtitle->isEmpty()) {
        auto* subtitle = OverlayKit::label(*options.subtitle, c.textSecondary, 12, 400, this);
        subtitle->setObjectName(QStringLiteral("settingsRowSubtitle"));
        subtitle->setWordWrap(true);
        texts->addWidget(subtitle);
        m_subtitle = subtitle;
    }
    row->addLayout(texts, 1);
    if (options.trailing != nullptr) {
        options.trailing->setParent(this);
        row->addWidget(options.trailing, 0, Qt::AlignVCenter);
    }
    if (m_onTap) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
    }
}

void MobileSettingsRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        auto tap = m_onTap;
        tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MobileSettingsRow::keyPressEvent(QKeyEvent* event)
{
    if (m_onTap && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto tap = m_onTap;
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MobileSettingsRow::paintEvent(QPaintEvent*)
{
    if (m_onTap && m_hovered) {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeScope::of(this).colors().overlayHover);
    }
}

void MobileSettingsRow::enterEvent(QEnterEvent*)
{
    m_hovered = true;
    update();
}

void MobileSettingsRow::leaveEvent(QEvent*)
{
    m_hovered = false;
    update();
}

MobileSettingsValue::MobileSettingsValue(const QString& value, bool showChevron, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mobileSettingsValue"));
    const ThemeData theme = ThemeScope::of(parent != nullptr ? parent : this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* label = OverlayKit::label(QString(), theme.colors().textBrand, 14, 600, this);
    label->setMaximumWidth(160);
    // One line, cut with an ellipsis.
    label->setText(label->fontMetrics().elidedText(value, Qt::ElideRight, 160));
    label->setToolTip(value);
    row->addWidget(label);
    m_value = label;
    if (showChevron) {
        m_chevron = OverlayKit::glyphLabel(OverlayKit::kChevronGlyph, 16, theme.colors().iconSecondary, this);
        row->addWidget(m_chevron);
    }
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

HavingTroubleLoginFooter::HavingTroubleLoginFooter(std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("havingTroubleLoginFooter"));
    const ThemeData theme = ThemeScope::of(parent != nullptr ? parent : this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 12, 8, 12);
    auto* button = new QPushButton(Translate(QStringLiteral("HavingTroubleConnecting")), this);
    button->setObjectName(QStringLiteral("havingTroubleButton"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; "
                                         "font-size: 14px; padding: 0px 12px 16px 12px; }")
                              .arg(theme.colors().textPrimary.name(QColor::HexArgb)));
    QObject::connect(button, &QPushButton::clicked, this, [onPressed] {
        if (onPressed) {
            onPressed();
        }
    });
    row->addWidget(button, 0, Qt::AlignCenter);
    m_button = button;
}
