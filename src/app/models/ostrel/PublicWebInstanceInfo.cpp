#include "models/ostrel/PublicWebInstanceInfo.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"allowBrowserExtension": false, "authenticationsDetails": [], "availableAlternateTwoFactorTypes": [], "enableEmergencyLogin": false, "isInMaintenanceMode": false, "serverLogoLarge": "", "serverLogoLargeDark": "", "supportsYelmApiV2": false, "supportsPartialSensitives": false, "supportsSealedEntries": false, "version": "", "windowsAuthenticationEnabled": false})";
} // namespace

QV_DEFINE_RECORD(PublicWebInstanceInfo, QV_FIELDS_PublicWebInstanceInfo, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PublicWebInstanceInfo, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
