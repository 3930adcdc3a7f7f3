#include "models/ostrel/AttachmentHistoryActionResult.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"attachmentId": ""})";
} // namespace

QV_DEFINE_RECORD(AttachmentHistoryActionResult, QV_FIELDS_AttachmentHistoryActionResult, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(AttachmentHistoryActionResult, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
