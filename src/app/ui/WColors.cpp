#include "ui/WColors.h"

#include "ui/theme/ThemeController.h"

bool WColors::isDark()
{
    return ThemeController::instance().current().isDark();
}

#define QUENDUVAR_PRIMITIVE_DEF(name, dark, light)             \
    QColor WColors::name()                                     \
    {                                                          \
        return QColor::fromRgba(isDark() ? (dark) : (light)); \
    }
QUENDUVAR_PRIMITIVE_COLORS(QUENDUVAR_PRIMITIVE_DEF)
#undef QUENDUVAR_PRIMITIVE_DEF
