#include "models/ostrel/SummaryModel.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"sessionCount": 0, "folderCount": 0, "credentialCount": 0, "dataEntryCount": 0, "documentCount": 0, "contactCount": 0, "sessionScriptToolCount": 0, "synchronizerCount": 0, "vpnCount": 0, "certificateCount": 0, "brokenEntryCount": 0, "pendingApprovalEntryCount": 0, "allEntriesCount": 0})";
} // namespace

QV_DEFINE_RECORD(SummaryModel, QV_FIELDS_SummaryModel, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(SummaryModel, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
