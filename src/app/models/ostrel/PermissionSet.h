#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/PermissionSetType.h"
#include "models/enums/SecurityRoleRight.h"

namespace models {

// A named set of entry rights of the server. Its kind travels by name ("Shared", "PAM").
#define QV_FIELDS_PermissionSet(X) \
    X(add,                      setAdd,                      "add",                      Bool,     _,                 0) \
    X(approveCheckoutRequest,   setApproveCheckoutRequest,   "approveCheckoutRequest",   Bool,     _,                 0) \
    X(attachment,               setAttachment,               "attachment",               Bool,     _,                 0) \
    X(checkout,                 setCheckout,                 "checkout",                 Bool,     _,                 0) \
    X(connectionHistory,        setConnectionHistory,        "connectionHistory",        Bool,     _,                 0) \
    X(deleteRight,              setDeleteRight,              "delete",                   Bool,     _,                 0) \
    X(deleteHandbook,           setDeleteHandbook,           "deleteHandbook",           Bool,     _,                 0) \
    X(displayName,              setDisplayName,              "displayName",              Text,     _,                 0) \
    X(edit,                     setEdit,                     "edit",                     Bool,     _,                 0) \
    X(editAttachment,           setEditAttachment,           "editAttachment",           Bool,     _,                 0) \
    X(editHandbook,             setEditHandbook,             "editHandbook",             Bool,     _,                 0) \
    X(editInformation,          setEditInformation,          "editInformation",          Bool,     _,                 0) \
    X(editSecurity,             setEditSecurity,             "editSecurity",             Bool,     _,                 0) \
    X(execute,                  setExecute,                  "execute",                  Bool,     _,                 0) \
    X(forceCheckin,             setForceCheckin,             "forceCheckin",             Bool,     _,                 0) \
    X(handbook,                 setHandbook,                 "handbook",                 Bool,     _,                 0) \
    X(id,                       setId,                       "id",                       Text,     _,                 0) \
    X(inventory,                setInventory,                "inventory",                Bool,     _,                 0) \
    X(move,                     setMove,                     "move",                     Bool,     _,                 0) \
    X(name,                     setName,                     "name",                     Text,     _,                 0) \
    X(passwordHistory,          setPasswordHistory,          "passwordHistory",          Bool,     _,                 0) \
    X(permissions,              setPermissions,              "permissions",              EnumList, SecurityRoleRight, StrictList) \
    X(permissionSetType,        setPermissionSetType,        "permissionSetType",        Enum,     PermissionSetType, ByName) \
    X(readLogs,                 setReadLogs,                 "readLogs",                 Bool,     _,                 0) \
    X(remoteTools,              setRemoteTools,              "remoteTools",              Bool,     _,                 0) \
    X(resetPassword,            setResetPassword,            "resetPassword",            Bool,     _,                 0) \
    X(unknownProperties,        setUnknownProperties,        "unknownProperties",        RawList,  _,                 0) \
    X(view,                     setView,                     "view",                     Bool,     _,                 0) \
    X(viewPassword,             setViewPassword,             "viewPassword",             Bool,     _,                 0) \
    X(viewSensitiveInformation, setViewSensitiveInformation, "viewSensitiveInformation", Bool,     _,                 0)
class PermissionSet : public Record {
    QV_RECORD(PermissionSet, Record, QV_FIELDS_PermissionSet)
};

} // namespace models
