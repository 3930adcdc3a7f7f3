#include "models/ostrel/OstrelPamConfigurationEntity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"pamAllowCheckoutOwnerAsApprover": 1, "pamAllowVaultAccessRequests": 0, "pamDefaultAccessRight": {"allowedUsersAndRoles": [], "permission": 0, "resolutionMode": 0}, "pamDefaultCheckoutApprovalMode": 1, "pamDefaultCheckoutReasonMode": 1, "pamDefaultCheckoutTicketNumberMode": 1, "pamDefaultCheckoutTime": 240, "pamDefaultMaxCheckoutTime": 0, "pamHeartbeatScheduleXMinutes": 360, "pamIncludeAdminAsApprovers": 1, "pamIncludeManagersAsApprovers": 1, "pamVaultPermissions": [], "pamVaultSecurityRoleOverride": 0})";
} // namespace

QV_DEFINE_RECORD(OstrelPamConfigurationEntity, QV_FIELDS_OstrelPamConfigurationEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelPamConfigurationEntity, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

} // namespace models
