#pragma once

// The font a glyph is drawn from.
enum class GlyphFont { material, brand };

#include "ui/GlyphTableData.inc"

// Every glyph of the program, by the role it plays.
enum class IconRole {
#define QUENDUVAR_GLYPH_ROLE(role, program, font, glyph, name) role,
    QUENDUVAR_GLYPH_ROLES(QUENDUVAR_GLYPH_ROLE)
#undef QUENDUVAR_GLYPH_ROLE
};
