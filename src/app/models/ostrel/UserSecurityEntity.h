#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/DefaultBoolean.h"
#include "models/ostrel/CustomSecurity.h"

namespace models {

// The rights and security settings part of a server user. Each of the thirteen access rights
// (between "assigned" and "id") says whether the user may reach the server through that client
// or channel; a missing one grants.
#define QV_FIELDS_UserSecurityEntity(X) \
    X(customSecurityEntity,                    setCustomSecurityEntity,                    "customSecurityEntity",                    Record,  CustomSecurity, 0) \
    X(deleteSQLLogin,                          setDeleteSQLLogin,                          "deleteSQLLogin",                          Enum,    DefaultBoolean, 0) \
    X(domainName,                              setDomainName,                              "domainName",                              Text,    _,              0) \
    X(externalUserId,                          setExternalUserId,                          "externalUserId",                          Any,     _,              0) \
    X(hasAccessDefaultOverride,                setHasAccessDefaultOverride,                "hasAccessDefaultOverride",                Any,     _,              0) \
    X(isPrimaryLinkedAccountID,                setIsPrimaryLinkedAccountID,                "isPrimaryLinkedAccountID",                Bool,    _,              0) \
    X(isServerUserTypeAssumed,                 setIsServerUserTypeAssumed,                 "isServerUserTypeAssumed",                 Bool,    _,              0) \
    X(linkedAccountIDWasReadFromTheDataSource, setLinkedAccountIDWasReadFromTheDataSource, "linkedAccountIDWasReadFromTheDataSource", Bool,    _,              0) \
    X(repositoryEntities,                      setRepositoryEntities,                      "repositoryEntities",                      RawList, _,              0) \
    X(serverUserTypeString,                    setServerUserTypeString,                    "serverUserTypeString",                    Text,    _,              0) \
    X(userTypeString,                          setUserTypeString,                          "userTypeString",                          Text,    _,              0) \
    X(userTypeValue,                           setUserTypeValue,                           "userTypeValue",                           Int,     _,              0) \
    X(authenticationType,                      setAuthenticationType,                      "authenticationType",                      Int,     _,              0) \
    X(canAdd,                                  setCanAdd,                                  "canAdd",                                  Bool,    _,              0) \
    X(canDelete,                               setCanDelete,                               "canDelete",                               Bool,    _,              0) \
    X(canEdit,                                 setCanEdit,                                 "canEdit",                                 Bool,    _,              0) \
    X(createdByLoggedUserName,                 setCreatedByLoggedUserName,                 "createdByLoggedUserName",                 Text,    _,              0) \
    X(createdByUserName,                       setCreatedByUserName,                       "createdByUserName",                       Text,    _,              0) \
    X(creationDate,                            setCreationDate,                            "creationDate",                            Text,    _,              0) \
    X(customSecurity,                          setCustomSecurity,                          "customSecurity",                          Text,    _,              0) \
    X(assigned,                                setAssigned,                                "assigned",                                Text,    _,              0) \
    X(hasAccessAndroidPELQ,                    setHasAccessAndroidPELQ,                    "hasAccessAndroidPELQ",                    Bool,    _,              0) \
    X(hasAccessCli,                            setHasAccessCli,                            "hasAccessCli",                            Bool,    _,              0) \
    X(hasAccessIOSPELQ,                        setHasAccessIOSPELQ,                        "hasAccessIOSPELQ",                        Bool,    _,              0) \
    X(hasAccessTrevalk,                        setHasAccessTrevalk,                        "hasAccessTrevalk",                        Bool,    _,              0) \
    X(hasAccessLinuxPELQ,                      setHasAccessLinuxPELQ,                      "hasAccessLinuxPELQ",                      Bool,    _,              0) \
    X(hasAccessMacPELQ,                        setHasAccessMacPELQ,                        "hasAccessMacPELQ",                        Bool,    _,              0) \
    X(hasAccessPELQ,                           setHasAccessPELQ,                           "hasAccessPELQ",                           Bool,    _,              0) \
    X(hasAccessScripting,                      setHasAccessScripting,                      "hasAccessScripting",                      Bool,    _,              0) \
    X(hasUserVaultAccess,                      setHasUserVaultAccess,                      "hasUserVaultAccess",                      Bool,    _,              0) \
    X(hasAccessWeb,                            setHasAccessWeb,                            "hasAccessWeb",                            Bool,    _,              0) \
    X(hasAccessTalvoric,                       setHasAccessTalvoric,                       "hasAccessTalvoric",                       Bool,    _,              0) \
    X(hasAccessWindowsPELQ,                    setHasAccessWindowsPELQ,                    "hasAccessWindowsPELQ",                    Bool,    _,              0) \
    X(hasAccessAtelion,                        setHasAccessAtelion,                        "hasAccessAtelion",                        Bool,    _,              0) \
    X(id,                                      setId,                                      "id",                                      Text,    _,              0) \
    X(isAdministrator,                         setIsAdministrator,                         "isAdministrator",                         Bool,    _,              0) \
    X(isEnabled,                               setIsEnabled,                               "isEnabled",                               Bool,    _,              0) \
    X(isLockedOut,                             setIsLockedOut,                             "isLockedOut",                             Bool,    _,              0) \
    X(lastLockoutDate,                         setLastLockoutDate,                         "lastLockoutDate",                         Text,    _,              0) \
    X(loginEmail,                              setLoginEmail,                              "loginEmail",                              Text,    _,              0) \
    X(modifiedDate,                            setModifiedDate,                            "modifiedDate",                            Text,    _,              0) \
    X(modifiedLoggedUserName,                  setModifiedLoggedUserName,                  "modifiedLoggedUserName",                  Text,    _,              0) \
    X(modifiedUserName,                        setModifiedUserName,                        "modifiedUserName",                        Text,    _,              0) \
    X(name,                                    setName,                                    "name",                                    Text,    _,              0) \
    X(repositories,                            setRepositories,                            "repositories",                            Text,    _,              0) \
    X(securityKey,                             setSecurityKey,                             "securityKey",                             Text,    _,              Secret) \
    X(tags,                                    setTags,                                    "tags",                                    Any,     _,              0) \
    X(upn,                                     setUpn,                                     "upn",                                     Text,    _,              0) \
    X(userType,                                setUserType,                                "userType",                                Int,     _,              0) \
    X(linkedAccountID,                         setLinkedAccountID,                         "linkedAccountID",                         Text,    _,              0)
class UserSecurityEntity : public Record {
    QV_RECORD(UserSecurityEntity, Record, QV_FIELDS_UserSecurityEntity)
};

} // namespace models
