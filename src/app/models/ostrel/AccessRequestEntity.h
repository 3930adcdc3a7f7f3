#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/PermissionSet.h"
#include "models/enums/AccessRequestStatus.h"
#include "models/enums/ConnectionType.h"

namespace models {

// A request for temporary access to an entry (to view its password or to execute it) and
// the decision on it. Dates are kept as the server wrote them; "authorizedDuration" is a
// text while "requestedDuration" is a number of minutes. The permission set is kept as sent.
#define QV_FIELDS_AccessRequestEntity(X) \
    X(authorizationDate,                setAuthorizationDate,                "authorizationDate",                Text,          _,                                     0) \
    X(authorizationExpirationDate,      setAuthorizationExpirationDate,      "authorizationExpirationDate",      Text,          _,                                     0) \
    X(authorizationMessage,             setAuthorizationMessage,             "authorizationMessage",             Text,          _,                                     0) \
    X(authorizedAction,                 setAuthorizedAction,                 "authorizedAction",                 Int,           _,                                     0) \
    X(authorizedDuration,               setAuthorizedDuration,               "authorizedDuration",               Text,          _,                                     0) \
    X(authorizedDurationDisplay,        setAuthorizedDurationDisplay,        "authorizedDurationDisplay",        Text,          _,                                     0) \
    X(authorizedLoggedUserName,         setAuthorizedLoggedUserName,         "authorizedLoggedUserName",         Text,          _,                                     0) \
    X(authorizedPermissionDisplayName,  setAuthorizedPermissionDisplayName,  "authorizedPermissionDisplayName",  Text,          _,                                     0) \
    X(authorizedPermissionSetID,        setAuthorizedPermissionSetID,        "authorizedPermissionSetID",        Text,          _,                                     0) \
    X(authorizedPermissionSetName,      setAuthorizedPermissionSetName,      "authorizedPermissionSetName",      Text,          _,                                     0) \
    X(authorizedUserID,                 setAuthorizedUserID,                 "authorizedUserID",                 Text,          _,                                     0) \
    X(authorizedUserName,               setAuthorizedUserName,               "authorizedUserName",               Text,          _,                                     0) \
    X(connectionGroupResolved,          setConnectionGroupResolved,          "connectionGroupResolved",          Text,          _,                                     0) \
    X(connectionID,                     setConnectionID,                     "connectionID",                     Text,          _,                                     0) \
    X(connectionName,                   setConnectionName,                   "connectionName",                   Text,          _,                                     0) \
    X(connectionNameResolved,           setConnectionNameResolved,           "connectionNameResolved",           Text,          _,                                     0) \
    X(connectionSubType,                setConnectionSubType,                "connectionSubType",                Text,          _,                                     0) \
    X(connectionType,                   setConnectionType,                   "connectionType",                   Enum,          ConnectionType,                        0) \
    X(creationDate,                     setCreationDate,                     "creationDate",                     Text,          _,                                     0) \
    X(varnexEntryPermission,            setVarnexEntryPermission,            "varnexEntryPermission",            Any,           _,                                     0) \
    X(id,                               setId,                               "id",                               Text,          _,                                     0) \
    X(localAuthorizationDate,           setLocalAuthorizationDate,           "localAuthorizationDate",           Text,          _,                                     0) \
    X(localAuthorizationExpirationDate, setLocalAuthorizationExpirationDate, "localAuthorizationExpirationDate", Text,          _,                                     0) \
    X(localCreationDate,                setLocalCreationDate,                "localCreationDate",                Text,          _,                                     0) \
    X(localRequestedDate,               setLocalRequestedDate,               "localRequestedDate",               Text,          _,                                     0) \
    X(localRequestedExpirationDate,     setLocalRequestedExpirationDate,     "localRequestedExpirationDate",     Text,          _,                                     0) \
    X(locked,                           setLocked,                           "locked",                           Bool,          _,                                     0) \
    X(lockedByID,                       setLockedByID,                       "lockedByID",                       Text,          _,                                     0) \
    X(parentID,                         setParentID,                         "parentID",                         Text,          _,                                     0) \
    X(permissionSet,                    setPermissionSet,                    "permissionSet",                    Record,        PermissionSet,                         0) \
    X(repositoryID,                     setRepositoryID,                     "repositoryID",                     Text,          _,                                     0) \
    X(requestedAction,                  setRequestedAction,                  "requestedAction",                  Int,           _,                                     0) \
    X(requestedActionText,              setRequestedActionText,              "requestedActionText",              Text,          _,                                     0) \
    X(requestedDate,                    setRequestedDate,                    "requestedDate",                    Text,          _,                                     0) \
    X(requestedDuration,                setRequestedDuration,                "requestedDuration",                Int,           _,                                     0) \
    X(requestedDurationDisplay,         setRequestedDurationDisplay,         "requestedDurationDisplay",         Text,          _,                                     0) \
    X(requestedExpirationDate,          setRequestedExpirationDate,          "requestedExpirationDate",          Text,          _,                                     0) \
    X(requestedLoggedUserName,          setRequestedLoggedUserName,          "requestedLoggedUserName",          Text,          _,                                     0) \
    X(requestedPermissionDisplayName,   setRequestedPermissionDisplayName,   "requestedPermissionDisplayName",   Text,          _,                                     0) \
    X(requestedPermissionSetID,         setRequestedPermissionSetID,         "requestedPermissionSetID",         Text,          _,                                     0) \
    X(requestedPermissionSetName,       setRequestedPermissionSetName,       "requestedPermissionSetName",       Text,          _,                                     0) \
    X(requestedToID,                    setRequestedToID,                    "requestedToID",                    Text,          _,                                     0) \
    X(requestedUserID,                  setRequestedUserID,                  "requestedUserID",                  Text,          _,                                     0) \
    X(requestedUserName,                setRequestedUserName,                "requestedUserName",                Text,          _,                                     0) \
    X(requestMessage,                   setRequestMessage,                   "requestMessage",                   Text,          _,                                     0) \
    X(resolvedAction,                   setResolvedAction,                   "resolvedAction",                   Int,           _,                                     0) \
    X(signature,                        setSignature,                        "signature",                        Text,          _,                                     0) \
    X(status,                           setStatus,                           "status",                           Enum,          AccessRequestStatus,                   0) \
    X(statusText,                       setStatusText,                       "statusText",                       Text,          _,                                     0)
class AccessRequestEntity : public Record {
    QV_RECORD(AccessRequestEntity, Record, QV_FIELDS_AccessRequestEntity)
};

} // namespace models
