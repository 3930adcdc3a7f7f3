// The feature tour's stored preference text ("showcaseRegistry").
#include "FuzzTarget.h"

#include "ui/controls/ShowcaseRegistry.h"

QUENDUVAR_FUZZ_TARGET(showcase_config)
{
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const ShowcaseConfig config = ShowcaseConfig::fromText(text);
    // What we store must read back the same, without duplicates.
    const ShowcaseConfig again = ShowcaseConfig::fromText(QString::fromStdString(config.toJson().dump()));
    if (!(again == config)) {
        fuzz::fail("a stored tour does not survive its own text");
    }
    if (config.seen.size() > 4) {
        fuzz::fail("more seen steps than steps");
    }
    return 0;
}
