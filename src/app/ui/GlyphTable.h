#pragma once

#include "ui/IconRole.h"

#include <QChar>
#include <QString>

#include <optional>
#include <span>

// The one table of the program's glyphs: each role, the program code point that
// screens name it by (0 when it has none), and the glyph of a Debian font that
// draws it.
class GlyphTable {
public:
    struct Glyph {
        IconRole role;
        int programCodePoint;
        GlyphFont font;
        char32_t glyph;
        const char* name;
    };

    static std::span<const Glyph> all();
    static const Glyph& of(IconRole role);
    // The glyph a program code point stands for; none for an unknown one.
    static std::optional<Glyph> forCodePoint(int codePoint);
    // The glyph drawn in place of an unknown code point.
    static const Glyph& fallback();
};
