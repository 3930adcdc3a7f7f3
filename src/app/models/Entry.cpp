#include "models/Entry.h"

#include "core/Clock.h"

namespace models {

namespace {
constexpr auto kExact = RecordOptions::KeyLookup::Exact;
}

QV_DEFINE_RECORD(EntryMetaData, QV_FIELDS_EntryMetaData, .keyLookup = kExact, .writeNulls = false)
QV_DEFINE_RECORD(Entry, QV_FIELDS_Entry, .keyLookup = kExact, .writeNulls = false)

DateTime localNow()
{
    return DateTime::fromQDateTime(Clock::instance().nowLocal());
}

Entry Entry::create()
{
    Entry entry;
    entry.setOfflineCreationDate(localNow());
    return entry;
}

bool Entry::isRootEntry() const
{
    const EntryMetaData* meta = metadata();
    if (!meta)
        return false;
    return meta->type() == kRootType || meta->connectionType() == kRootConnectionType || meta->name() == kRootName;
}

bool Entry::isPamEntry() const
{
    const EntryMetaData* meta = metadata();
    if (!meta)
        return false;
    const auto code = meta->connectionType();
    return code == 124 || code == 145;
}

} // namespace models
