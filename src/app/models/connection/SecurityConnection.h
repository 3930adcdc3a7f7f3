#pragma once

#include "models/BaseConnection.h"
#include "models/enums/AllowOffline.h"
#include "models/enums/CheckOutCommentMode.h"
#include "models/enums/CheckOutMode.h"
#include "models/enums/ConnectionApprovalConfirmationMode.h"
#include "models/enums/ConnectionApprovalConfirmationType.h"
#include "models/enums/CredentialInheritedMode.h"
#include "models/enums/MultipleCheckoutsMode.h"
#include "models/enums/PasswordComplexityUsage.h"
#include "models/enums/PasswordComplexityValidation.h"
#include "models/enums/PasswordPwnedUsage.h"
#include "models/enums/SecurityRoleOverride.h"
#include "models/enums/SynchronizeDocumentToOfflineMode.h"
#include "models/enums/SynchronizeDocumentationToOfflineMode.h"
#include "models/enums/TemporaryAccessAuthorizer.h"
#include "models/enums/TemporaryAccessMode.h"
#include "models/enums/TimeBasedConnectionUsageDays.h"
#include "models/enums/TimeBasedConnectionUsageHours.h"
#include "models/connection/ConnectionPermission.h"

namespace models {

// An entry's own security settings: offline use, check-out, approvals, temporary and
// time-based access, password rules, permissions and role overrides. Held under "Security".
#define QV_FIELDS_SecurityConnection(X) \
    X(allowOffline,                             setAllowOffline,                             "AllowOffline",                             Enum,       AllowOffline,                          0) \
    X(checkOutCommentMode,                      setCheckOutCommentMode,                      "CheckOutCommentMode",                      Enum,       CheckOutCommentMode,                   0) \
    X(checkOutMode,                             setCheckOutMode,                             "CheckOutMode",                             Enum,       CheckOutMode,                          0) \
    X(complexityInheritedMode,                  setComplexityInheritedMode,                  "ComplexityInheritedMode",                  Enum,       CredentialInheritedMode,               0) \
    X(connectionApprovalConfirmationMode,       setConnectionApprovalConfirmationMode,       "ConnectionApprovalConfirmationMode",       Enum,       ConnectionApprovalConfirmationMode,    0) \
    X(connectionApprovalConfirmationType,       setConnectionApprovalConfirmationType,       "ConnectionApprovalConfirmationType",       Enum,       ConnectionApprovalConfirmationType,    0) \
    X(multipleCheckoutsMaximumCount,            setMultipleCheckoutsMaximumCount,            "MultipleCheckoutsMaximumCount",            Int,        _,                                     0) \
    X(multipleCheckoutsMode,                    setMultipleCheckoutsMode,                    "MultipleCheckoutsMode",                    Enum,       MultipleCheckoutsMode,                 0) \
    X(passwordComplexityCustomMinimumLength,    setPasswordComplexityCustomMinimumLength,    "PasswordComplexityCustomMinimumLength",    Int,        _,                                     0) \
    X(passwordComplexityCustomMinimumLowerCase, setPasswordComplexityCustomMinimumLowerCase, "PasswordComplexityCustomMinimumLowerCase", Int,        _,                                     0) \
    X(passwordComplexityCustomMinimumNumeric,   setPasswordComplexityCustomMinimumNumeric,   "PasswordComplexityCustomMinimumNumeric",   Int,        _,                                     0) \
    X(passwordComplexityCustomMinimumSymbol,    setPasswordComplexityCustomMinimumSymbol,    "PasswordComplexityCustomMinimumSymbol",    Int,        _,                                     0) \
    X(passwordComplexityCustomMinimumUpperCase, setPasswordComplexityCustomMinimumUpperCase, "PasswordComplexityCustomMinimumUpperCase", Int,        _,                                     0) \
    X(passwordComplexityId,                     setPasswordComplexityId,                     "PasswordComplexityId",                     Text,       _,                                     Resolve) \
    X(passwordComplexityUsageInheritedMode,     setPasswordComplexityUsageInheritedMode,     "PasswordComplexityUsageInheritedMode",     Enum,       CredentialInheritedMode,               0) \
    X(passwordComplexityUsageOverride,          setPasswordComplexityUsageOverride,          "PasswordComplexityUsageOverride",          Enum,       PasswordComplexityUsage,               0) \
    X(passwordComplexityValidationOverride,     setPasswordComplexityValidationOverride,     "PasswordComplexityValidationOverride",     Enum,       PasswordComplexityValidation,          0) \
    X(passwordPwnedUsage,                       setPasswordPwnedUsage,                       "PasswordPwnedUsage",                       Enum,       PasswordPwnedUsage,                    0) \
    X(permissions,                              setPermissions,                              "Permissions",                              RecordList, ConnectionPermission,                  Resolve) \
    X(roleOverride,                             setRoleOverride,                             "RoleOverride",                             Enum,       SecurityRoleOverride,                  0) \
    X(selectedDayOfWeek,                        setSelectedDayOfWeek,                        "SelectedDayOfWeek",                        Int,        _,                                     0) \
    X(synchronizeDocumentationToOfflineMode,    setSynchronizeDocumentationToOfflineMode,    "SynchronizeDocumentationToOfflineMode",    Enum,       SynchronizeDocumentationToOfflineMode, 0) \
    X(synchronizeDocumentToOfflineMode,         setSynchronizeDocumentToOfflineMode,         "SynchronizeDocumentToOfflineMode",         Enum,       SynchronizeDocumentToOfflineMode,      0) \
    X(temporaryAccessAuthorizer,                setTemporaryAccessAuthorizer,                "TemporaryAccessAuthorizer",                Enum,       TemporaryAccessAuthorizer,             0) \
    X(temporaryAccessAuthorizerIDs,             setTemporaryAccessAuthorizerIDs,             "TemporaryAccessAuthorizerIDs",             TextList,   _,                                     0) \
    X(temporaryAccessMode,                      setTemporaryAccessMode,                      "TemporaryAccessMode",                      Enum,       TemporaryAccessMode,                   0) \
    X(timeBasedUsageDays,                       setTimeBasedUsageDays,                       "TimeBasedUsageDays",                       Enum,       TimeBasedConnectionUsageDays,          0) \
    X(timeBasedUsageEndTime,                    setTimeBasedUsageEndTime,                    "TimeBasedUsageEndTime",                    Text,       _,                                     Resolve) \
    X(timeBasedUsageHours,                      setTimeBasedUsageHours,                      "TimeBasedUsageHours",                      Enum,       TimeBasedConnectionUsageHours,         0) \
    X(timeBasedUsageStartTime,                  setTimeBasedUsageStartTime,                  "TimeBasedUsageStartTime",                  Text,       _,                                     Resolve) \
    X(viewOverride,                             setViewOverride,                             "ViewOverride",                             Enum,       SecurityRoleOverride,                  0) \
    X(viewRoles,                                setViewRoles,                                "ViewRoles",                                TextList,   _,                                     0) \
    X(isEmpty,                                  setIsEmpty,                                  "IsEmpty",                                  Bool,       _,                                     0)

class SecurityConnection : public BaseConnection {
    QV_RECORD(SecurityConnection, BaseConnection, QV_FIELDS_SecurityConnection)
};

} // namespace models
