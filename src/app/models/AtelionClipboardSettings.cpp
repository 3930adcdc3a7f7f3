#include "models/AtelionClipboardSettings.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"forceClearClipboard": false, "forceClearClipboardDelay": 30})";
} // namespace

QV_DEFINE_RECORD(AtelionClipboardSettings, QV_FIELDS_AtelionClipboardSettings, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(AtelionClipboardSettings, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
