#include "ui/controls/DropdownMenuBase.h"

#include "core/Translate.h"
#include "ui/OverlayKit.h"
#include "ui/controls/AnimationController.h"
#include "ui/controls/Curves.h"
#include "ui/controls/DropdownPanel.h"
#include "ui/controls/WTooltip.h"
#include "ui/GlyphIconEngine.h"
#include "ui/theme/ThemeScope.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

DropdownMenuBase::DropdownMenuBase(const WDropdown* dropdown, int maxHeight, QWidget* parent)
    : QWidget(parent), m_dropdown(dropdown), m_animation(new AnimationController(kAnimationMs, this))
{
    const WSemanticColors& c = ThemeScope::of(parent).colors();
    const QColor background = dropdown->config().fillColor.value_or(c.surfaceBase);
    m_panel = new DropdownPanel(this, maxHeight, background);
    connect(m_animation, &AnimationController::ticked, this, [this] {
        if (m_panel) {
            m_panel->setRowsOpacity(std::clamp(Curves::easeOutBack(m_animation->value()), 0.0, 1.0));
        }
    });
}

namespace {
constexpr int kFieldChevronGlyph = 60348;
} // namespace

void paintDropdownFieldBox(QPainter& p, const QWidget* field, bool dense, const std::optional<QColor>& fill,
                           std::optional<bool> chevronEnabled, bool squareRightCorners)
{
    const WSemanticColors& c = ThemeScope::of(field).colors();
    p.setRenderHint(QPainter::Antialiasing);
    const double r = dense ? 4 : 8;
    const QRectF box = QRectF(field->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, r, r);
    if (squareRightCorners) {
        QPainterPath square;
        square.addRect(QRectF(box.center().x(), box.top(), box.width() / 2.0, box.height()));
        path = path.united(square);
    }
    p.fillPath(path, fill.value_or(c.fillInput));
    p.setPen(QPen(c.borderDefault, 1));
    p.drawPath(path);
    if (chevronEnabled) {
        const QRectF chevron(field->width() - 8 - 16, (field->height() - 16) / 2.0, 16, 16);
        GlyphIconEngine::paintGlyph(&p, chevron, GlyphIconEngine::resolve(kFieldChevronGlyph),
                                    *chevronEnabled ? c.textStrong : c.textDisabled);
    }
}

void DropdownFieldWidget::paintFieldBox(QPainter& p, bool dense, const std::optional<QColor>& fill, bool enabled,
                                        bool squareRightCorners)
{
    paintDropdownFieldBox(p, this, dense, fill, enabled, squareRightCorners);
}

void DropdownFieldWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        DropdownMenuBase::takeFocusFromOtherFields(this);
    }
    event->accept();
}

void DropdownFieldWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit pressed();
    }
}

void DropdownMenuBase::takeFocusFromOtherFields(QWidget* field)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != field->window() || focused == field || field->isAncestorOf(focused)) {
        return;
    }
    focused->clearFocus();
}

DropdownMenuBase::~DropdownMenuBase()
{
    delete m_panel.data();
}

const WDropdownConfig& DropdownMenuBase::config() const
{
    return m_dropdown->config();
}

QList<WDropdownMenuEntry> DropdownMenuBase::entries() const
{
    return m_dropdown->effectiveEntries();
}

bool DropdownMenuBase::isMenuOpen() const
{
    return m_panel && m_panel->isOpen();
}

void DropdownMenuBase::openMenu()
{
    if (!m_panel) {
        return;
    }
    m_panel->open(m_storedWidth.value_or(0));
    m_animation->forward(0.0);
    if (config().onMenuStateChange) {
        config().onMenuStateChange(true);
    }
}

void DropdownMenuBase::closeMenu()
{
    if (m_panel) {
        m_panel->closeQuietly();
    }
    m_animation->reverse();
    if (config().onMenuStateChange) {
        config().onMenuStateChange(false);
    }
}

void DropdownMenuBase::measureField()
{
    // After the frame: the field's laid-out width becomes every row's width.
    QPointer<DropdownMenuBase> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || self->field() == nullptr) {
            return;
        }
        const int width = self->field()->width();
        if (width > 0 && self->m_storedWidth != width) {
            self->m_storedWidth = width;
            if (self->m_panel) {
                self->m_panel->setFieldWidth(width);
            }
        }
    });
}

bool DropdownMenuBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_panel && m_panel->isOpen()) {
        if (m_panel->handleKey(static_cast<QKeyEvent*>(event)->key())) {
            return true;
        }
    }
    if (event->type() == QEvent::Resize && watched == field()) {
        measureField();
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* DropdownMenuBase::labelRow(const WDropdownMenuEntry& entry, bool elide, QWidget* parent)
{
    if (entry.labelWidget) {
        QWidget* w = entry.labelWidget();
        if (parent != nullptr) {
            w->setParent(parent);
        }
        return w;
    }
    auto* row = new QWidget(parent);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(12, 8, 12, 8);
    l->setSpacing(4);
    if (entry.leadingIcon) {
        l->addWidget(entry.leadingIcon());
    }
    const WSemanticColors& c = ThemeScope::of(parent).colors();
    const bool title = entry.valueText() == kDropdownTitle;
    QString text = Translate(entry.label);
    if (title) {
        text = text.toUpper();
    }
    auto* label = OverlayKit::label(text, entry.enabled ? c.textStrong : c.textDisabled, 13, title ? 700 : 400, row);
    label->setObjectName(QStringLiteral("wdropdown_label"));
    if (elide) {
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setMinimumWidth(0);
    } else {
        label->setWordWrap(true);
    }
    l->addWidget(label, 1);
    return row;
}

DropdownRow* DropdownMenuBase::buildEntryRow(const WDropdownMenuEntry& entry, std::function<void()> action, bool elide)
{
    const QString value = entry.valueText();
    if (value == kDropdownSeparator) {
        // A divider row can never be chosen.
        auto* box = new QWidget;
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(0, 4, 0, 4);
        if (entry.labelWidget) {
            l->addWidget(entry.labelWidget());
        } else {
            auto* line = new QFrame(box);
            line->setFixedHeight(1);
            line->setStyleSheet(QStringLiteral("background: %1;")
                                    .arg(ThemeScope::of(this).colors().borderDivider.name(QColor::HexArgb)));
            l->addWidget(line);
        }
        auto* row = new DropdownRow(box, {});
        row->setObjectName(QStringLiteral("wdropdown_option_") + value);
        return row;
    }
    QWidget* content = labelRow(entry, elide);
    if (entry.tooltipContent || entry.tooltipMessage) {
        WTooltipConfig tip;
        tip.content = entry.tooltipContent;
        tip.message = entry.tooltipMessage;
        content = new WTooltip(content, tip);
    }
    auto* row = new DropdownRow(content, entry.enabled ? std::move(action) : std::function<void()>());
    row->setObjectName(QStringLiteral("wdropdown_option_") + value);
    return row;
}

DropdownRow* DropdownMenuBase::noResultsRow()
{
    auto* box = new QWidget;
    auto* l = new QHBoxLayout(box);
    l->setContentsMargins(12, 8, 12, 8);
    auto* label = OverlayKit::label(Translate(QStringLiteral("lblNoResultsFound")),
                                    ThemeScope::of(this).colors().textDisabled, 13, 400, box);
    label->setObjectName(QStringLiteral("wdropdown_no_results"));
    l->addWidget(label);
    return new DropdownRow(box, {});
}

QWidget* DropdownMenuBase::chipsRow()
{
    if (!config().filterChips) {
        return nullptr;
    }
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("wdropdown_filter_chips"));
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(8, 4, 8, 2);
    l->setSpacing(4);
    for (QWidget* chip : config().filterChips()) {
        l->addWidget(chip);
    }
    l->addStretch(1);
    return row;
}
