#include "models/ostrel/AttachmentFilter.h"

namespace models {

namespace {
const char* const kNewDefaults = R"({"officeCacheSync": false, "offlineCacheSync": false, "privateSubType": ""})";
} // namespace

QV_DEFINE_RECORD(AttachmentFilter, QV_FIELDS_AttachmentFilter, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(AttachmentFilter, .newDefaults = kNewDefaults)

AttachmentFilter AttachmentFilter::forEntry(const QString& entryId)
{
    auto filter = newRecord<AttachmentFilter>();
    filter.setConnectionId(entryId);
    return filter;
}

} // namespace models
