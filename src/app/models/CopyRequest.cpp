#include "models/CopyRequest.h"

namespace models {

namespace {
constexpr auto kExact = RecordOptions::KeyLookup::Exact;
} // namespace

QV_DEFINE_RECORD(EntryRequest, QV_FIELDS_EntryRequest, .keyLookup = kExact)
QV_DEFINE_RECORD(CopyRequest, QV_FIELDS_CopyRequest, .keyLookup = kExact)
QV_DEFINE_RECORD(MoveRequest, QV_FIELDS_CopyRequest, .keyLookup = kExact)

void clearEntryKeys(EntryRequest* request)
{
    if (!request)
        return;
    Entry* entry = request->entry();
    if (!entry)
        return;
    if (EntryMetaData* meta = entry->metadata()) {
        meta->setPasswordKey(std::nullopt);
        meta->setSensitiveKey(std::nullopt);
    }
}

} // namespace models
