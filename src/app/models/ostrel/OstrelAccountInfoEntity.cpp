#include "models/ostrel/OstrelAccountInfoEntity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"address": "", "cellPhone": "", "city": "", "companyName": "", "countryCode": "", "countryName": "", "culture": "", "department": "", "email": "", "fax": "", "firstName": "", "gravatarEmail": "", "gravatarUrl": "", "hasTwoFactorEnabled": false, "jobTitle": "", "language": "", "lastName": "", "phone": "", "state": "", "userName": "", "workPhone": "", "zipCode": "", "id": "", "authenticationType": 0, "dbId": "", "hasLegacyPrivateVault": false, "isAdmin": false, "displayName": ""})";
} // namespace

QV_DEFINE_RECORD(OstrelAccountInfoEntity, QV_FIELDS_OstrelAccountInfoEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelAccountInfoEntity, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
