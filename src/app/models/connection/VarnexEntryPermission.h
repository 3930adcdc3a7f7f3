#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// The rights of one user or group on a cloud entry, one flag per right. The twin carries the user
// or group only.
#define QV_FIELDS_VarnexEntryPermission(X) \
    X(addEntries,                        setAddEntries,                        "AddEntries",                        Bool,    _, 0) \
    X(approveCheckout,                   setApproveCheckout,                   "ApproveCheckout",                   Bool,    _, 0) \
    X(deleteEntries,                     setDeleteEntries,                     "DeleteEntries",                     Bool,    _, 0) \
    X(editEntries,                       setEditEntries,                       "EditEntries",                       Bool,    _, 0) \
    X(editSessionRecordingConfiguration, setEditSessionRecordingConfiguration, "EditSessionRecordingConfiguration", Bool,    _, 0) \
    X(editVPNSSHGatewayConfiguration,    setEditVPNSSHGatewayConfiguration,    "EditVPNSSHGatewayConfiguration",    Bool,    _, 0) \
    X(executeEntries,                    setExecuteEntries,                    "ExecuteEntries",                    Bool,    _, 0) \
    X(forceCheckin,                      setForceCheckin,                      "ForceCheckin",                      Bool,    _, 0) \
    X(manageAttachments,                 setManageAttachments,                 "ManageAttachments",                 Bool,    _, 0) \
    X(manageDocumentation,               setManageDocumentation,               "ManageDocumentation",               Bool,    _, 0) \
    X(roleId,                            setRoleId,                            "RoleId",                            Text,    _, 0) \
    X(temporaryAccessApprover,           setTemporaryAccessApprover,           "TemporaryAccessApprover",           Bool,    _, 0) \
    X(unknownProperties,                 setUnknownProperties,                 "UnknownProperties",                 RawList, _, 0) \
    X(userOrGroupID,                     setUserOrGroupID,                     "UserOrGroupID",                     Text,    _, Resolve) \
    X(userOrGroupName,                   setUserOrGroupName,                   "UserOrGroupName",                   Text,    _, Resolve) \
    X(viewEntries,                       setViewEntries,                       "ViewEntries",                       Bool,    _, 0) \
    X(viewEntryHistory,                  setViewEntryHistory,                  "ViewEntryHistory",                  Bool,    _, 0) \
    X(viewEntryLogs,                     setViewEntryLogs,                     "ViewEntryLogs",                     Bool,    _, 0) \
    X(viewPassword,                      setViewPassword,                      "ViewPassword",                      Bool,    _, 0) \
    X(viewPasswordHistory,               setViewPasswordHistory,               "ViewPasswordHistory",               Bool,    _, 0) \
    X(viewRecordings,                    setViewRecordings,                    "ViewRecordings",                    Bool,    _, 0) \
    X(viewSensitive,                     setViewSensitive,                     "ViewSensitive",                     Bool,    _, 0) \
    X(viewSensitiveHistory,              setViewSensitiveHistory,              "ViewSensitiveHistory",              Bool,    _, 0)

class VarnexEntryPermission : public Record {
    QV_RECORD(VarnexEntryPermission, Record, QV_FIELDS_VarnexEntryPermission)
};

} // namespace models
