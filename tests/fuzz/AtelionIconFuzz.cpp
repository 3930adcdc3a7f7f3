// The data-source icon text, read from the registry rows and the preferences.
#include "FuzzTarget.h"

#include "ui/AtelionIcon.h"

QUENDUVAR_FUZZ_TARGET(atelion_icon)
{
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    if (const std::optional<AtelionIcon> icon = AtelionIcon::tryParse(text)) {
        // What we write must read back as an icon of the same style.
        const std::optional<AtelionIcon> again = AtelionIcon::tryParse(icon->encode());
        if (!again || again->style != icon->style) {
            fuzz::fail("an icon does not survive its own text");
        }
        (void)parseAtelionIconColor(icon->color);
    }
    (void)atelionNameInitials(text);
    return 0;
}
