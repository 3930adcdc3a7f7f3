#pragma once

#include "ui/GlyphTable.h"

#include <QColor>
#include <QString>

// Style sheets take images only from files: this writes the few the theme
// needs (check marks, switch faces, menu arrows) once per colour into a private
// cache folder and answers their paths.
class StyleImageCache {
public:
    // A file holding the SVG text, named by its content.
    static QString svgFile(const QByteArray& svg);
    // A PNG of a glyph in a colour, at 2x for sharp drawing.
    static QString glyphFile(const GlyphTable::Glyph& glyph, const QColor& color, int size);
    // The folder (created 0700 on first use).
    static QString folder();
};
