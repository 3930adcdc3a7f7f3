#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/SecurityPermissionEntity.h"
#include "models/connection/ConnectionPermission.h"
#include "models/enums/AllowCheckoutOwnerAsApproverOptions.h"
#include "models/enums/ApproverOptions.h"
#include "models/enums/CheckoutApprovalMode.h"
#include "models/enums/CheckoutReasonMode.h"
#include "models/enums/CheckoutTicketNumberMode.h"
#include "models/enums/SecurityRoleOverride.h"

namespace models {

// The server's global privileged-access settings: the defaults a check-out policy falls
// back to (times in minutes). The default access right and the vault permissions are
// never null: a missing right is a new permission entity, missing permissions an empty list.
#define QV_FIELDS_OstrelPamConfigurationEntity(X) \
    X(pamAllowCheckoutOwnerAsApprover,    setPamAllowCheckoutOwnerAsApprover,    "pamAllowCheckoutOwnerAsApprover",    Enum,          AllowCheckoutOwnerAsApproverOptions,   0) \
    X(pamAllowVaultAccessRequests,        setPamAllowVaultAccessRequests,        "pamAllowVaultAccessRequests",        Int,           _,                                     0) \
    X(pamDefaultAccessRight,              setPamDefaultAccessRight,              "pamDefaultAccessRight",              Record,        SecurityPermissionEntity,              0) \
    X(pamDefaultCheckoutApprovalMode,     setPamDefaultCheckoutApprovalMode,     "pamDefaultCheckoutApprovalMode",     Enum,          CheckoutApprovalMode,                  0) \
    X(pamDefaultCheckoutReasonMode,       setPamDefaultCheckoutReasonMode,       "pamDefaultCheckoutReasonMode",       Enum,          CheckoutReasonMode,                    0) \
    X(pamDefaultCheckoutTicketNumberMode, setPamDefaultCheckoutTicketNumberMode, "pamDefaultCheckoutTicketNumberMode", Enum,          CheckoutTicketNumberMode,              0) \
    X(pamDefaultCheckoutTime,             setPamDefaultCheckoutTime,             "pamDefaultCheckoutTime",             Int,           _,                                     0) \
    X(pamDefaultMaxCheckoutTime,          setPamDefaultMaxCheckoutTime,          "pamDefaultMaxCheckoutTime",          Int,           _,                                     0) \
    X(pamHeartbeatScheduleXMinutes,       setPamHeartbeatScheduleXMinutes,       "pamHeartbeatScheduleXMinutes",       Int,           _,                                     0) \
    X(pamIncludeAdminAsApprovers,         setPamIncludeAdminAsApprovers,         "pamIncludeAdminAsApprovers",         Enum,          ApproverOptions,                       0) \
    X(pamIncludeManagersAsApprovers,      setPamIncludeManagersAsApprovers,      "pamIncludeManagersAsApprovers",      Enum,          ApproverOptions,                       0) \
    X(pamVaultPermissions,                setPamVaultPermissions,                "pamVaultPermissions",                RecordList,    ConnectionPermission,                  StrictList) \
    X(pamVaultSecurityRoleOverride,       setPamVaultSecurityRoleOverride,       "pamVaultSecurityRoleOverride",       Enum,          SecurityRoleOverride,                  0)
class OstrelPamConfigurationEntity : public Record {
    QV_RECORD(OstrelPamConfigurationEntity, Record, QV_FIELDS_OstrelPamConfigurationEntity)
};

} // namespace models
