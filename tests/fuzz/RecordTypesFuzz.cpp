// Every registered record type through the reader: the first byte picks the type,
// the rest is the text.
#include "FuzzTarget.h"
#include "RecordTextCheck.h"

#include "models/Record.h"

#include <algorithm>
#include <cstring>

QUENDUVAR_FUZZ_TARGET(record_types)
{
    // By name, so that a corpus input picks the same type in every build.
    static const std::vector<const models::RecordType*> types = [] {
        auto all = models::RecordType::registered();
        std::sort(all.begin(), all.end(), [](const auto* a, const auto* b) { return std::strcmp(a->name(), b->name()) < 0; });
        return all;
    }();
    if (size == 0 || types.empty()) {
        return 0;
    }
    const models::RecordType& type = *types[data[0] % types.size()];
    return fuzz::readRecordText(type, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
}
