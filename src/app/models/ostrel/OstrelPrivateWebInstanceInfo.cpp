#include "models/ostrel/OstrelPrivateWebInstanceInfo.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"accessURI": "", "addEntryMode": 0, "azureADAuthenticationTrustedGroup": "", "defaultPasswordTemplate": "", "quenduvarGatewayEnabled": false, "enableCheckUpdates": true, "enableQuenduvarSend": true, "enableEmail": false, "enableGravatar": false, "enableInternetAccess": true, "enablePushNotification": true, "enablePwned": true, "failed": false, "inactivityTime": 0, "is2FATwilioActivated": false, "trevalkConnectionMode": 0, "maxUploadSizeByte": 0, "pamUsagePoliciesEnabled": false, "pamUsageAvailableApplications": [], "pamUsageAvailableTypes": [], "passwordStrengthCalculator": 0, "selectedTimeZoneId": "", "serverLogoSmall": "", "serverLogoSmallDark": "", "systemMessage": "", "twoFactorDefault": 0, "twoFactorUsageType": 0})";
} // namespace

QV_DEFINE_RECORD(OstrelPrivateWebInstanceInfo, QV_FIELDS_OstrelPrivateWebInstanceInfo, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelPrivateWebInstanceInfo, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
