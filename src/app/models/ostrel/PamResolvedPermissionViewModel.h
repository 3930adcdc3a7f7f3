#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/AllowCheckoutOwnerAsApproverOptions.h"

namespace models {

// The signed-in user's resolved rights on a privileged account, carried by each check-out.
// The rights read false when missing; the own-approval option stays absent.
#define QV_FIELDS_PamResolvedPermissionViewModel(X) \
    X(canApproveCheckoutRequest, setCanApproveCheckoutRequest, "canApproveCheckoutRequest", Bool,          _,                                     0) \
    X(canApproveOwnCheckout,     setCanApproveOwnCheckout,     "canApproveOwnCheckout",     Enum,          AllowCheckoutOwnerAsApproverOptions,   0) \
    X(canArchiveLog,             setCanArchiveLog,             "canArchiveLog",             Bool,          _,                                     0) \
    X(canCreateAccount,          setCanCreateAccount,          "canCreateAccount",          Bool,          _,                                     0) \
    X(canCreatePermission,       setCanCreatePermission,       "canCreatePermission",       Bool,          _,                                     0) \
    X(canCreateTeamFolder,       setCanCreateTeamFolder,       "canCreateTeamFolder",       Bool,          _,                                     0) \
    X(canDeleteAccount,          setCanDeleteAccount,          "canDeleteAccount",          Bool,          _,                                     0) \
    X(canDeleteHandbook,         setCanDeleteHandbook,         "canDeleteHandbook",         Bool,          _,                                     0) \
    X(canDeletePendingCheckout,  setCanDeletePendingCheckout,  "canDeletePendingCheckout",  Bool,          _,                                     0) \
    X(canDeletePermission,       setCanDeletePermission,       "canDeletePermission",       Bool,          _,                                     0) \
    X(canDeleteTeamFolder,       setCanDeleteTeamFolder,       "canDeleteTeamFolder",       Bool,          _,                                     0) \
    X(canEditHandbook,           setCanEditHandbook,           "canEditHandbook",           Bool,          _,                                     0) \
    X(canExecuteSensitiveData,   setCanExecuteSensitiveData,   "canExecuteSensitiveData",   Bool,          _,                                     0) \
    X(canExportAccount,          setCanExportAccount,          "canExportAccount",          Bool,          _,                                     0) \
    X(canExportFolder,           setCanExportFolder,           "canExportFolder",           Bool,          _,                                     0) \
    X(canForceCheckin,           setCanForceCheckin,           "canForceCheckin",           Bool,          _,                                     0) \
    X(canListAccount,            setCanListAccount,            "canListAccount",            Bool,          _,                                     0) \
    X(canListTeamFolder,         setCanListTeamFolder,         "canListTeamFolder",         Bool,          _,                                     0) \
    X(canManageAttachment,       setCanManageAttachment,       "canManageAttachment",       Bool,          _,                                     0) \
    X(canMove,                   setCanMove,                   "canMove",                   Bool,          _,                                     0) \
    X(canPurgeLog,               setCanPurgeLog,               "canPurgeLog",               Bool,          _,                                     0) \
    X(canReadAccount,            setCanReadAccount,            "canReadAccount",            Bool,          _,                                     0) \
    X(canReadLog,                setCanReadLog,                "canReadLog",                Bool,          _,                                     0) \
    X(canReadPermission,         setCanReadPermission,         "canReadPermission",         Bool,          _,                                     0) \
    X(canReadSensitiveData,      setCanReadSensitiveData,      "canReadSensitiveData",      Bool,          _,                                     0) \
    X(canReadTeamFolder,         setCanReadTeamFolder,         "canReadTeamFolder",         Bool,          _,                                     0) \
    X(canRotateSensitiveData,    setCanRotateSensitiveData,    "canRotateSensitiveData",    Bool,          _,                                     0) \
    X(canUpdateAccount,          setCanUpdateAccount,          "canUpdateAccount",          Bool,          _,                                     0) \
    X(canUpdatePermission,       setCanUpdatePermission,       "canUpdatePermission",       Bool,          _,                                     0) \
    X(canUpdateSensitiveData,    setCanUpdateSensitiveData,    "canUpdateSensitiveData",    Bool,          _,                                     0) \
    X(canUpdateTeamFolder,       setCanUpdateTeamFolder,       "canUpdateTeamFolder",       Bool,          _,                                     0) \
    X(canViewAttachment,         setCanViewAttachment,         "canViewAttachment",         Bool,          _,                                     0) \
    X(canViewHandbook,           setCanViewHandbook,           "canViewHandbook",           Bool,          _,                                     0) \
    X(canViewPasswordHistory,    setCanViewPasswordHistory,    "canViewPasswordHistory",    Bool,          _,                                     0)
class PamResolvedPermissionViewModel : public Record {
    QV_RECORD(PamResolvedPermissionViewModel, Record, QV_FIELDS_PamResolvedPermissionViewModel)
};

} // namespace models
