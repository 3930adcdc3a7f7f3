#include "ui/OverlayKit.h"

#include "core/Translate.h"
#include "ui/GlyphIconEngine.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

QPushButton* OverlayKit::button(const QString& labelKey, ButtonSlot slot, QWidget* parent)
{
    auto* b = new QPushButton(Translate(labelKey), parent);
    slot.applyTo(b);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QToolButton* OverlayKit::glyphButton(int codePoint, int size, const QColor& color, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setIcon(GlyphIconEngine::icon(codePoint, color));
    b->setIconSize(QSize(size, size));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 4px; }"));
    return b;
}

QLabel* OverlayKit::glyphLabel(int codePoint, int size, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setPixmap(GlyphIconEngine::icon(codePoint, color).pixmap(size, size));
    l->setFixedSize(size, size);
    return l;
}

QLabel* OverlayKit::label(const QString& text, const QColor& color, int pixelSize, int weight, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent; font-size: %2px; font-weight: %3;")
                         .arg(color.name(QColor::HexArgb))
                         .arg(pixelSize)
                         .arg(weight));
    return l;
}

void OverlayKit::raise(QWidget* card, int elevation)
{
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(elevation * 2);
    shadow->setOffset(0, elevation / 2.0);
    shadow->setColor(QColor(0, 0, 0, 90));
    card->setGraphicsEffect(shadow);
}
