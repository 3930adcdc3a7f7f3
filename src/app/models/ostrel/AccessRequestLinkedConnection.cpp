#include "models/ostrel/AccessRequestLinkedConnection.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"isParentConnection": false})";
} // namespace

QV_DEFINE_RECORD(AccessRequestLinkedConnection, QV_FIELDS_AccessRequestLinkedConnection, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(AccessRequestLinkedConnection, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
