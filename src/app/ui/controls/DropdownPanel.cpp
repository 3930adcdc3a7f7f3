#include "ui/controls/DropdownPanel.h"

#include "ui/controls/Portal.h"
#include "ui/theme/ThemeScope.h"

#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

DropdownRow::DropdownRow(QWidget* content, std::function<void()> action, QWidget* parent)
    : QWidget(parent), m_action(std::move(action))
{
    setAttribute(Qt::WA_Hover);
    // Hovering a row does not move the keyboard focus.
    setFocusPolicy(Qt::NoFocus);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(content);
    setCursor(isSelectable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DropdownRow::setHighlighted(bool highlighted)
{
    if (highlighted != m_highlighted) {
        m_highlighted = highlighted;
        update();
    }
}

void DropdownRow::activate()
{
    if (m_action) {
        auto action = m_action;
        action();
    }
}

void DropdownRow::paintEvent(QPaintEvent*)
{
    if (m_highlighted && isSelectable()) {
        QPainter p(this);
        p.fillRect(rect(), ThemeScope::of(this).colors().overlayHover);
    }
}

void DropdownRow::enterEvent(QEnterEvent* event)
{
    if (isSelectable()) {
        emit hovered(this);
    }
    QWidget::enterEvent(event);
}

void DropdownRow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        activate();
    }
}

DropdownPanel::DropdownPanel(QWidget* field, int maxHeight, QColor background)
    : m_field(field), m_maxHeight(maxHeight)
{
    setObjectName(QStringLiteral("wdropdown_menu"));
    setAttribute(Qt::WA_StyledBackground);
    const WSemanticColors& c = ThemeScope::of(field).colors();
    setStyleSheet(QStringLiteral("#wdropdown_menu { background: %1; border: 1px solid %2; border-radius: 8px; }")
                      .arg(background.name(QColor::HexArgb), c.borderDefault.name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new QVBoxLayout;
    m_header->setContentsMargins(0, 0, 0, 0);
    m_header->setSpacing(0);
    column->addLayout(m_header);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The menu never takes the focus from its field (a tap on a row would
    // otherwise move it into the menu).
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->viewport()->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::NoFocus);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_rowsBox = new QWidget;
    m_rowsBox->setObjectName(QStringLiteral("wdropdown_rows"));
    // The rows lie on the menu's background, not on the page's.
    m_rowsBox->setAttribute(Qt::WA_StyledBackground);
    m_rowsBox->setStyleSheet(QStringLiteral("#wdropdown_rows { background: %1; }").arg(background.name(QColor::HexArgb)));
    m_scroll->viewport()->setStyleSheet(QStringLiteral("background: %1;").arg(background.name(QColor::HexArgb)));
    m_rowsBox->setGraphicsEffect(new QGraphicsOpacityEffect(m_rowsBox));
    m_rowsLayout = new QVBoxLayout(m_rowsBox);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->addStretch(1);
    m_scroll->setWidget(m_rowsBox);
    column->addWidget(m_scroll);
    m_outside = new OutsidePress([this] { dismiss(); }, this);
    m_outside->setWatched({QPointer<QWidget>(this), QPointer<QWidget>(field)});
    hide();
}

DropdownPanel::~DropdownPanel() = default;

void DropdownPanel::setHeader(QList<QWidget*> widgets)
{
    while (QLayoutItem* item = m_header->takeAt(0)) {
        if (item->widget() != nullptr) {
            item->widget()->hide();
            item->widget()->deleteLater();
        }
        delete item;
    }
    for (QWidget* w : widgets) {
        m_header->addWidget(w);
    }
}

void DropdownPanel::setRows(QList<DropdownRow*> rows)
{
    for (const auto& row : m_rows) {
        if (row) {
            row->hide();
            row->deleteLater();
        }
    }
    m_rows.clear();
    int at = 0;
    for (DropdownRow* row : rows) {
        m_rowsLayout->insertWidget(at++, row);
        m_rows.append(row);
        connect(row, &DropdownRow::hovered, this, [this](DropdownRow* hovered) {
            for (const auto& r : m_rows) {
                if (r) {
                    r->setHighlighted(r == hovered);
                }
            }
        });
    }
    if (isVisible()) {
        place();
    }
}

QList<DropdownRow*> DropdownPanel::rows() const
{
    QList<DropdownRow*> out;
    for (const auto& r : m_rows) {
        if (r) {
            out.append(r);
        }
    }
    return out;
}

DropdownRow* DropdownPanel::highlighted() const
{
    for (const auto& r : m_rows) {
        if (r && r->isHighlighted()) {
            return r;
        }
    }
    return nullptr;
}

void DropdownPanel::setFieldWidth(int width)
{
    m_width = width;
    if (isVisible()) {
        place();
    }
}

void DropdownPanel::open(int width)
{
    m_width = width;
    for (const auto& r : m_rows) {
        if (r) {
            r->setHighlighted(false);
        }
    }
    Portal::show(this, m_field);
    m_outside->setActive(true);
    place();
}

void DropdownPanel::place()
{
    if (m_field == nullptr) {
        return;
    }
    // Every row gets the field's width (none before the first measurement).
    const int width = m_width > 0 ? m_width : m_field->width();
    setFixedWidth(width);
    int wanted = 0;
    for (int i = 0; i < m_header->count(); ++i) {
        if (QWidget* w = m_header->itemAt(i)->widget()) {
            wanted += w->sizeHint().height();
        }
    }
    m_rowsBox->setFixedWidth(width - 2);
    // The current rows only: replaced ones may still wait for their deletion.
    for (const auto& row : m_rows) {
        if (row) {
            wanted += row->sizeHint().height();
        }
    }
    wanted += 2;
    setFixedHeight(std::min(wanted, m_maxHeight));
    const QRect field = Portal::targetRect(m_field);
    move(field.left(), field.top() + field.height() + kGap);
    raise();
}

void DropdownPanel::dismiss()
{
    if (!isVisible()) {
        return;
    }
    closeQuietly();
    if (onDismissed) {
        auto callback = onDismissed;
        callback();
    }
}

void DropdownPanel::closeQuietly()
{
    m_outside->setActive(false);
    hide();
}

void DropdownPanel::setRowsOpacity(double opacity)
{
    if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(m_rowsBox->graphicsEffect())) {
        e->setOpacity(opacity);
    }
}

void DropdownPanel::moveHighlight(int step)
{
    const QList<DropdownRow*> list = rows();
    int current = -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list[i]->isHighlighted()) {
            current = i;
        }
    }
    int i = current;
    for (int n = 0; n < list.size(); ++n) {
        i = i + step;
        if (i < 0 || i >= list.size()) {
            return;
        }
        if (list[i]->isSelectable()) {
            for (DropdownRow* r : list) {
                r->setHighlighted(r == list[i]);
            }
            m_scroll->ensureWidgetVisible(list[i]);
            return;
        }
    }
}

bool DropdownPanel::handleKey(int key)
{
    if (!isVisible()) {
        return false;
    }
    switch (key) {
    case Qt::Key_Down:
        moveHighlight(1);
        return true;
    case Qt::Key_Up:
        moveHighlight(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (DropdownRow* row = highlighted()) {
            row->activate();
            return true;
        }
        return false;
    case Qt::Key_Escape:
        dismiss();
        return true;
    default:
        return false;
    }
}
