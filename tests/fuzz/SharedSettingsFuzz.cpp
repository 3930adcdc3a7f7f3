// The shared-settings reader: the decrypted text of a cloud user's shared settings.
// An available list writes a text that reads back to the same list; an unavailable one
// refuses to be saved.
#include "FuzzTarget.h"

#include "models/connection/SharedSettingList.h"

QUENDUVAR_FUZZ_TARGET(shared_settings)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const models::SharedSettingList list = models::SharedSettingList::fromText(text);
    fuzz::checkDepthRefused(text, list.isAvailable());
    if (!list.isAvailable()) {
        try {
            (void)list.toText();
            fuzz::fail("an unavailable list was saved");
        } catch (const models::SharedSettingsUnavailable&) {
        }
        return 0;
    }
    const std::string written = list.toText();
    const models::SharedSettingList again = models::SharedSettingList::fromText(written);
    if (!again.isAvailable() || again.settings() != list.settings() || again.toText() != written)
        fuzz::fail("the written shared settings do not read back");
    return 0;
}
