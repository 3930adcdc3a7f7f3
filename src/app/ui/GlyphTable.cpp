#include "ui/GlyphTable.h"

#include <array>

namespace {
#define QUENDUVAR_GLYPH_ROW(role, program, font, glyph, name) \
    GlyphTable::Glyph{IconRole::role, program, font, glyph, name},
const auto kGlyphs = std::to_array<GlyphTable::Glyph>({QUENDUVAR_GLYPH_ROLES(QUENDUVAR_GLYPH_ROW)});
#undef QUENDUVAR_GLYPH_ROW
} // namespace

std::span<const GlyphTable::Glyph> GlyphTable::all()
{
    return kGlyphs;
}

const GlyphTable::Glyph& GlyphTable::of(IconRole role)
{
    return kGlyphs[static_cast<size_t>(role)];
}

std::optional<GlyphTable::Glyph> GlyphTable::forCodePoint(int codePoint)
{
    if (codePoint <= 0) {
        return std::nullopt;
    }
    for (const Glyph& g : kGlyphs) {
        if (g.programCodePoint == codePoint) {
            return g;
        }
    }
    return std::nullopt;
}

const GlyphTable::Glyph& GlyphTable::fallback()
{
    return of(IconRole::fallback);
}
