#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The rights that the signed-in user holds on a node of a server vault's tree. Every
// right is a plain flag: missing or null reads as false, and a new set grants nothing.
#define QV_FIELDS_PartialConnectionPermissions(X) \
    X(canView,                         setCanView,                         "canView",                         Bool,          _,                                     0) \
    X(canAdd,                          setCanAdd,                          "canAdd",                          Bool,          _,                                     0) \
    X(canEdit,                         setCanEdit,                         "canEdit",                         Bool,          _,                                     0) \
    X(canEditHandbook,                 setCanEditHandbook,                 "canEditHandbook",                 Bool,          _,                                     0) \
    X(canDeleteHandbook,               setCanDeleteHandbook,               "canDeleteHandbook",               Bool,          _,                                     0) \
    X(canEditInformation,              setCanEditInformation,              "canEditInformation",              Bool,          _,                                     0) \
    X(canExecute,                      setCanExecute,                      "canExecute",                      Bool,          _,                                     0) \
    X(canDelete,                       setCanDelete,                       "canDelete",                       Bool,          _,                                     0) \
    X(canViewConnectionHistory,        setCanViewConnectionHistory,        "canViewConnectionHistory",        Bool,          _,                                     0) \
    X(canViewHandbook,                 setCanViewHandbook,                 "canViewHandbook",                 Bool,          _,                                     0) \
    X(canCopyPassword,                 setCanCopyPassword,                 "canCopyPassword",                 Bool,          _,                                     0) \
    X(canViewPassword,                 setCanViewPassword,                 "canViewPassword",                 Bool,          _,                                     0) \
    X(canViewPasswordHistory,          setCanViewPasswordHistory,          "canViewPasswordHistory",          Bool,          _,                                     0) \
    X(canViewAttachments,              setCanViewAttachments,              "canViewAttachments",              Bool,          _,                                     0) \
    X(canManageAttachments,            setCanManageAttachments,            "canManageAttachments",            Bool,          _,                                     0) \
    X(canEditSecurity,                 setCanEditSecurity,                 "canEditSecurity",                 Bool,          _,                                     0) \
    X(canViewServerLogs,               setCanViewServerLogs,               "canViewServerLogs",               Bool,          _,                                     0) \
    X(canExport,                       setCanExport,                       "canExport",                       Bool,          _,                                     0) \
    X(canMove,                         setCanMove,                         "canMove",                         Bool,          _,                                     0) \
    X(canCreateTemporaryAccessRequest, setCanCreateTemporaryAccessRequest, "canCreateTemporaryAccessRequest", Bool,          _,                                     0) \
    X(canGrantTemporaryAccess,         setCanGrantTemporaryAccess,         "canGrantTemporaryAccess",         Bool,          _,                                     0) \
    X(canViewSensitiveInformation,     setCanViewSensitiveInformation,     "canViewSensitiveInformation",     Bool,          _,                                     0) \
    X(canResetPassword,                setCanResetPassword,                "canResetPassword",                Bool,          _,                                     0) \
    X(canApproveCheckout,              setCanApproveCheckout,              "canApproveCheckout",              Bool,          _,                                     0) \
    X(canCheckout,                     setCanCheckout,                     "canCheckout",                     Bool,          _,                                     0) \
    X(canForceCheckin,                 setCanForceCheckin,                 "canForceCheckin",                 Bool,          _,                                     0) \
    X(canReadLogs,                     setCanReadLogs,                     "canReadLogs",                     Bool,          _,                                     0) \
    X(canEditVpnSSHGateway,            setCanEditVpnSSHGateway,            "canEditVpnSSHGateway",            Bool,          _,                                     0) \
    X(canEditSessionsRecoding,         setCanEditSessionsRecoding,         "canEditSessionsRecoding",         Bool,          _,                                     0)
class PartialConnectionPermissions : public Record {
    QV_RECORD(PartialConnectionPermissions, Record, QV_FIELDS_PartialConnectionPermissions)

public:
    // Each right granted by the first set, else as the second set has it (false without one).
    static PartialConnectionPermissions merge(const PartialConnectionPermissions* first,
                                              const PartialConnectionPermissions* second);
};

} // namespace models
