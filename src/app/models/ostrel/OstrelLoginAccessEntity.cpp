#include "models/ostrel/OstrelLoginAccessEntity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"hasAccessToOstrelViaTrevalk": false, "hasAccessToOstrelViaPelq": false, "hasAccessAdministrationLogs": false, "hasAccessCheckinOverride": false, "hasAccessCredentialRepositoryInPrivateVault": false, "hasAccessCustomImages": false, "hasAccessDataSourceLogs": false, "hasAccessDataSourceSettings": false, "hasAccessQuenduvarGateway": false, "hasAccessEntrySecurityAnalyzer": false, "hasAccessFlagAsClosed": false, "hasAccessPam": false, "hasAccessPamAllowCheckoutWithoutRequest": false, "hasAccessPamExport": false, "hasAccessPamManageCredentials": false, "hasAccessPamManageRequest": false, "hasAccessPasswordTemplate": false, "hasAccessPrivateVault": false, "hasAccessReport": false, "hasAccessRepository": false, "hasAccessRole": false, "hasAccessTemplate": false, "hasAccessToAdd": false, "hasAccessToExport": false, "hasAccessToFavorites": false, "hasAccessToImport": false, "hasAccessUsageLogs": false, "hasAccessUser": false, "hasAccessUserSpecificSettings": false, "hasAccessViewDeleted": false})";
} // namespace

QV_DEFINE_RECORD(OstrelLoginAccessEntity, QV_FIELDS_OstrelLoginAccessEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelLoginAccessEntity, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
