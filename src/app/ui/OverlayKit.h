#pragma once

#include "ui/theme/StyleSheetBuilder.h"

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// Small pieces the overlays share: kit buttons, glyph buttons, labels and the
// shadow of raised cards.
class OverlayKit {
public:
    // A push button with the translated label in a look of the theme.
    static QPushButton* button(const QString& labelKey, ButtonSlot slot, QWidget* parent = nullptr);
    // A flat button showing a glyph of the icon font.
    static QToolButton* glyphButton(int codePoint, int size, const QColor& color, QWidget* parent = nullptr);
    // A label showing a glyph of the icon font.
    static QLabel* glyphLabel(int codePoint, int size, const QColor& color, QWidget* parent = nullptr);
    // A plain-text label (never rich text) in a colour, size and weight.
    static QLabel* label(const QString& text, const QColor& color, int pixelSize, int weight = 400,
                         QWidget* parent = nullptr);
    // The shadow of a raised card, at an elevation.
    static void raise(QWidget* card, int elevation);

    static constexpr int kCloseGlyph = 59710;
    static constexpr int kSaveGlyph = 60075;
    static constexpr int kLaunchGlyph = 59953;
    static constexpr int kChevronGlyph = 0xE922;
};
