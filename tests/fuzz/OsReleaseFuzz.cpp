// The distribution's description file: any bytes give a map whose keys are not empty
// and carry no "=" or line break.
#include "FuzzTarget.h"

#include "core/OsRelease.h"

QUENDUVAR_FUZZ_TARGET(os_release)
{
    const QHash<QString, QString> values = OsRelease::parse(fuzz::bytes(data, size));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.key().isEmpty() || it.key().contains(u'=') || it.key().contains(u'\n')) {
            fuzz::fail("a key that no line could give");
        }
        if (it.value().contains(u'\n')) {
            fuzz::fail("a value over more than one line");
        }
    }
    return 0;
}
