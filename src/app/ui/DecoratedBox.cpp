#include "ui/DecoratedBox.h"

#include "ui/theme/ThemeController.h"
#include "ui/theme/ThemeScope.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

DecoratedBox::DecoratedBox(QWidget* child, Decoration decoration, QWidget* parent)
    : QWidget(parent), m_child(child), m_decoration(std::move(decoration))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(m_decoration.margins);
    layout->setSpacing(0);
    if (m_child != nullptr) {
        layout->addWidget(m_child);
    }
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, qOverload<>(&QWidget::update));
}

std::array<bool, 4> DecoratedBox::sides(BorderSideType type, bool top)
{
    switch (type) {
    case BorderSideType::all:
        return {true, true, true, true};
    case BorderSideType::vertical:
        return {true, false, true, false};
    case BorderSideType::horizontal:
        return {false, true, false, true};
    case BorderSideType::top:
        return {true, false, false, false};
    case BorderSideType::bottom:
        return {false, false, true, false};
    case BorderSideType::left:
        return {false, false, false, true};
    case BorderSideType::right:
        return {false, true, false, false};
    case BorderSideType::none:
        return {false, false, false, false};
    case BorderSideType::custom:
        return {top, false, false, false};
    }
    return {false, false, false, false};
}

void DecoratedBox::paintEvent(QPaintEvent*)
{
    const ThemeData theme = ThemeScope::of(this);
    const QRectF box = QRectF(rect()).marginsRemoved(QMarginsF(m_decoration.margins));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_decoration.radius > 0);
    QPainterPath shape;
    shape.addRoundedRect(box, m_decoration.radius, m_decoration.radius);
    if (m_decoration.fill) {
        painter.fillPath(shape, m_decoration.fill(theme.colors()));
    }
    if (!m_decoration.borderColor) {
        return;
    }
    QColor line = m_decoration.borderColor(theme.colors());
    line.setAlphaF(static_cast<float>(line.alphaF() * m_decoration.borderOpacity));
    const auto drawn = sides(m_decoration.borderType, m_decoration.top);
    if (drawn == std::array<bool, 4>{true, true, true, true}) {
        painter.setPen(QPen(line, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), m_decoration.radius, m_decoration.radius);
        return;
    }
    // Single lines are whole pixels along the edges of the box.
    const QRect r = box.toRect();
    if (drawn[0]) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), line);
    }
    if (drawn[1]) {
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), line);
    }
    if (drawn[2]) {
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), line);
    }
    if (drawn[3]) {
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), line);
    }
}
