#include "ui/controls/WPopupMenu.h"

#include "ui/GlyphIconEngine.h"
#include "ui/controls/AnimationController.h"
#include "ui/controls/Curves.h"
#include "ui/theme/ThemeScope.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kPadding = 8;
constexpr int kCompactVertical = 7;
constexpr int kCompactOuter = 4;
constexpr int kInkRadius = 16;
constexpr int kRowPadding = 4;
constexpr int kSubmenuGap = 4;
const char* const kOpensSubmenu = "opensSubmenu";

// One row of the menu: the caller's item padded above and below, with the
// menu style's submenu arrow at its right end when the item opens a submenu
// (the rows are widgets, so the menu's own arrow is never drawn for them).
class PopupMenuRow : public QWidget {
public:
    PopupMenuRow(QWidget* item, bool submenu, const MenuStyle& style)
        : m_submenu(submenu), m_glyphSize(style.submenuGlyphSize),
          m_glyph(GlyphTable::forCodePoint(style.submenuGlyph).value_or(GlyphTable::of(IconRole::submenu)))
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, kRowPadding, submenu ? m_glyphSize + kSubmenuGap : 0, kRowPadding);
        column->addWidget(item);
    }

    bool opensSubmenu() const { return m_submenu; }
    QRectF glyphRect() const
    {
        return {double(width() - m_glyphSize), (height() - m_glyphSize) / 2.0, double(m_glyphSize),
                double(m_glyphSize)};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_submenu) {
            return;
        }
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const WSemanticColors& c = ThemeScope::of(this).colors();
        GlyphIconEngine::paintGlyph(&p, glyphRect(), m_glyph, isEnabled() ? c.iconSecondary : c.textDisabled);
    }

private:
    bool m_submenu;
    int m_glyphSize;
    GlyphTable::Glyph m_glyph;
};
} // namespace

WPopupMenu::WPopupMenu(WPopupMenuConfig config, QWidget* parent)
    : QWidget(parent), m_config(std::move(config)), m_menu(new QMenu(this)), m_animation(new AnimationController(200, this))
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    m_menu->setObjectName(QStringLiteral("wpopupmenu_menu"));
    const ThemeData theme = ThemeScope::of(this);
    const MenuStyle& style = theme.appTheme->menu;
    m_menu->setMaximumSize(style.maximumSize);
    m_menu->setStyleSheet(QStringLiteral("QMenu { background: %1; border: 1px solid %2; border-radius: %3px; "
                                         "padding: %4px %5px; }")
                              .arg(style.background.name(QColor::HexArgb), style.borderColor.name(QColor::HexArgb))
                              .arg(style.radius)
                              .arg(style.paddingVertical)
                              .arg(style.paddingHorizontal));
    for (QWidget* item : m_config.items) {
        auto* row = new PopupMenuRow(item, opensSubmenu(item), style);
        row->setGraphicsEffect(new QGraphicsOpacityEffect(row));
        auto* action = new QWidgetAction(m_menu);
        action->setDefaultWidget(row);
        m_menu->addAction(action);
        m_rows.append(row);
    }
    m_config.items.clear();
    if (m_config.triggerView != nullptr) {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(m_config.compact ? kCompactOuter : 0, 0, m_config.compact ? kCompactOuter : 0, 0);
        l->addWidget(m_config.triggerView);
        m_config.triggerView->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(m_animation, &AnimationController::ticked, this, &WPopupMenu::applyFade);
    connect(m_menu, &QMenu::aboutToHide, this, [this] {
        // A press outside the menu closes it before the press reaches the
        // trigger; remember that for the rest of this press.
        if (QApplication::mouseButtons() != Qt::NoButton && triggerRect().contains(mapFromGlobal(QCursor::pos()))) {
            m_closedByThisPress = true;
            QTimer::singleShot(0, this, [this] { m_closedByThisPress = false; });
        }
    });
    render();
}

WPopupMenu::~WPopupMenu() = default;

void WPopupMenu::setEnabledState(bool enabled)
{
    m_config.enabled = enabled;
    render();
}

void WPopupMenu::render()
{
    setCursor(m_config.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!m_config.enabled || !m_config.hoverEffect) {
        m_hovered = false;
    }
    updateGeometry();
    update();
}

bool WPopupMenu::isMenuOpen() const
{
    return m_menu->isVisible();
}

QColor WPopupMenu::iconColor() const
{
    const WSemanticColors& c = ThemeScope::of(this).colors();
    if (!m_config.enabled) {
        return c.textDisabled;
    }
    if (m_hovered) {
        return c.textStrong;
    }
    return m_config.iconColor.value_or(c.textPrimary);
}

QPoint WPopupMenu::menuPosition() const
{
    const QPoint offset = m_config.offset.value_or(QPoint(0, 0));
    return mapToGlobal(QPoint(0, height())) + offset;
}

QRect WPopupMenu::triggerRect() const
{
    return rect();
}

QSize WPopupMenu::sizeHint() const
{
    if (m_config.triggerView != nullptr) {
        const QSize s = m_config.triggerView->sizeHint();
        return {s.width() + (m_config.compact ? 2 * kCompactOuter : 0), s.height()};
    }
    const int icon = int(std::ceil(m_config.iconSize));
    if (m_config.compact) {
        return {icon + 2 * kCompactOuter, icon + 2 * kCompactVertical};
    }
    return {icon + 2 * kPadding, icon + 2 * kPadding};
}

void WPopupMenu::toggleMenu()
{
    if (!m_config.enabled) {
        return;
    }
    if (m_menu->isVisible()) {
        m_menu->hide();
        m_animation->reverse();
        return;
    }
    m_animation->forward(0.0);
    applyFade();
    m_menu->popup(menuPosition());
}

void WPopupMenu::applyFade()
{
    const double t = std::clamp(Curves::easeOutBack(m_animation->value()), 0.0, 1.0);
    for (const auto& row : m_rows) {
        if (row) {
            if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(row->graphicsEffect())) {
                effect->setOpacity(t);
            }
        }
    }
}

void WPopupMenu::setOpensSubmenu(QWidget* item, bool opens)
{
    item->setProperty(kOpensSubmenu, opens);
}

bool WPopupMenu::opensSubmenu(const QWidget* item)
{
    if (item->property(kOpensSubmenu).toBool()) {
        return true;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(item)) {
        return button->menu() != nullptr;
    }
    if (const auto* button = qobject_cast<const QToolButton*>(item)) {
        return button->menu() != nullptr;
    }
    return false;
}

QRectF WPopupMenu::submenuGlyphRect(const QWidget* row)
{
    const auto* r = dynamic_cast<const PopupMenuRow*>(row);
    return r != nullptr && r->opensSubmenu() ? r->glyphRect() : QRectF();
}

void WPopupMenu::closeMenuOf(QWidget* row)
{
    for (QWidget* w = row; w != nullptr; w = w->parentWidget()) {
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            menu->hide();
            return;
        }
    }
}

void WPopupMenu::enterEvent(QEnterEvent* event)
{
    if (m_config.enabled && m_config.hoverEffect) {
        m_hovered = true;
        update();
    }
    QWidget::enterEvent(event);
}

void WPopupMenu::leaveEvent(QEvent* event)
{
    if (m_hovered) {
        m_hovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void WPopupMenu::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    if (m_pressed && m_closedByThisPress) {
        // The open menu was closed by this press: the tap's work is done.
        m_closedByThisPress = false;
        m_pressed = false;
        m_animation->reverse();
    }
    event->accept();
}

void WPopupMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        toggleMenu();
    }
    m_pressed = false;
    event->accept();
}

void WPopupMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        toggleMenu();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WPopupMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = QRectF(rect()).adjusted(m_config.compact ? kCompactOuter : 0, 0,
                                                 m_config.compact ? -kCompactOuter : 0, 0);
    if (m_hovered && m_config.enabled && m_config.hoverEffect) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeScope::of(this).colors().fillBrandHover);
        if (m_config.compact) {
            p.drawRoundedRect(inner, 2, 2);
        } else {
            const double r = std::min<double>(kInkRadius, std::min(inner.width(), inner.height()) / 2.0);
            p.drawEllipse(inner.center(), r, r);
        }
    }
    if (m_config.triggerView != nullptr) {
        return;
    }
    const double s = m_config.iconSize;
    const QRectF glyph(inner.center().x() - s / 2.0, inner.center().y() - s / 2.0, s, s);
    GlyphIconEngine::paintGlyph(&p, glyph, GlyphIconEngine::resolve(m_config.icon), iconColor());
}

PlatformContextMenu::PlatformContextMenu(QWidget* child, QWidget* parent) : QWidget(parent), m_child(child)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(child);
}
