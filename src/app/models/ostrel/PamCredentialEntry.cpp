#include "models/ostrel/PamCredentialEntry.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"pamConnectionType": 0, "checkoutApprovalMode": 0, "dependantComputerResolutionMode": 0, "propagationResolutionMode": 0, "resetPasswordScheduleMode": 0, "scheduleFrequency": 7, "scheduleFrequencyUnit": 3})";
const char* const kNewDefaults = R"({"pamConnectionType": 0, "checkoutApprovalMode": 0, "dependantComputerResolutionMode": 0, "propagationResolutionMode": 0, "resetPasswordScheduleMode": 0, "scheduleFrequency": 7, "scheduleFrequencyUnit": 3, "dependantComputers": [], "propagationScriptConfigIds": []})";
} // namespace

QV_DEFINE_RECORD(PamCredentialEntry, QV_FIELDS_PamCredentialEntry, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PamCredentialEntry, .readDefaults = kReadDefaults, .newDefaults = kNewDefaults)

} // namespace models
