#include "shell/WSemanticColors.h"

#include <cstring>

namespace {
using Member = QColor WSemanticColors::*;

const std::array<Member, WSemanticColors::kCount>& members()
{
#define QUENDUVAR_SEMANTIC_MEMBER(name, dark, light) &WSemanticColors::name,
    static const std::array<Member, WSemanticColors::kCount> table{
        QUENDUVAR_SEMANTIC_COLORS(QUENDUVAR_SEMANTIC_MEMBER)};
#undef QUENDUVAR_SEMANTIC_MEMBER
    return table;
}
} // namespace

const std::array<WSemanticColors::Token, WSemanticColors::kCount>& WSemanticColors::tokens()
{
#define QUENDUVAR_SEMANTIC_TOKEN(name, dark, light) Token{#name, dark, light},
    static const std::array<Token, kCount> table{QUENDUVAR_SEMANTIC_COLORS(QUENDUVAR_SEMANTIC_TOKEN)};
#undef QUENDUVAR_SEMANTIC_TOKEN
    return table;
}

WSemanticColors::WSemanticColors(bool dark) : m_dark(dark)
{
    const auto& table = tokens();
    const auto& fields = members();
    for (int i = 0; i < kCount; ++i) {
        this->*fields[i] = QColor::fromRgba(dark ? table[i].dark : table[i].light);
    }
}

const QColor& WSemanticColors::at(int index) const
{
    return this->*members().at(static_cast<size_t>(index));
}

QColor WSemanticColors::byName(const char* name) const
{
    const auto& table = tokens();
    for (int i = 0; i < kCount; ++i) {
        if (std::strcmp(table[i].name, name) == 0) {
            return at(i);
        }
    }
    return {};
}

WSemanticColorsPtr darkBlueColors()
{
    return WSemanticColorsPtr(new WSemanticColors(true));
}

WSemanticColorsPtr lightColors()
{
    return WSemanticColorsPtr(new WSemanticColors(false));
}
