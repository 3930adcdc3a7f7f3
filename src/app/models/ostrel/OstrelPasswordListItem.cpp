#include "models/ostrel/OstrelPasswordListItem.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"customProperties": [], "description": "", "domain": "", "expirationDateTimeString": "", "expire": false, "fullDescription": "", "host": "", "id": "", "name": "", "otpCodeSize": 0, "otpHashAlgorithm": 0, "otpKey": "", "otpqrCodeAccountName": "", "otpqrCodeApplicationName": "", "otpRecoveryCodes": [], "otpTimeStep": 30, "password": "", "roles": [], "safeOTPKey": "", "safePassword": "", "showPassword": false, "sortPriority": 0, "user": ""})";
} // namespace

QV_DEFINE_RECORD(OstrelPasswordListItem, QV_FIELDS_OstrelPasswordListItem, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelPasswordListItem, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
