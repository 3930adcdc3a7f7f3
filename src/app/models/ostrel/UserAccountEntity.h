#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The account part of a server user.
#define QV_FIELDS_UserAccountEntity(X) \
    X(hasPrivateVault,                   setHasPrivateVault,                   "hasPrivateVault",                   Bool, _, 0) \
    X(hasSpecificSettings,               setHasSpecificSettings,               "hasSpecificSettings",               Bool, _, 0) \
    X(isChangePasswordAllowed,           setIsChangePasswordAllowed,           "isChangePasswordAllowed",           Bool, _, 0) \
    X(password,                          setPassword,                          "password",                          Text, _, Secret) \
    X(passwordFormat,                    setPasswordFormat,                    "passwordFormat",                    Any,  _, 0) \
    X(twoFactorInfo,                     setTwoFactorInfo,                     "twoFactorInfo",                     Any,  _, 0) \
    X(connectionOverrides,               setConnectionOverrides,               "connectionOverrides",               Text, _, 0) \
    X(connectionOverridesLegacy,         setConnectionOverridesLegacy,         "connectionOverridesLegacy",         Text, _, 0) \
    X(connectionOverridesSafe,           setConnectionOverridesSafe,           "connectionOverridesSafe",           Text, _, 0) \
    X(connectionOverridesCacheID,        setConnectionOverridesCacheID,        "connectionOverridesCacheID",        Text, _, 0) \
    X(createdByLoggedUserName,           setCreatedByLoggedUserName,           "createdByLoggedUserName",           Text, _, 0) \
    X(createdByUserName,                 setCreatedByUserName,                 "createdByUserName",                 Text, _, 0) \
    X(creationDate,                      setCreationDate,                      "creationDate",                      Text, _, 0) \
    X(data,                              setData,                              "data",                              Text, _, 0) \
    X(email,                             setEmail,                             "email",                             Text, _, 0) \
    X(fullName,                          setFullName,                          "fullName",                          Text, _, 0) \
    X(id,                                setId,                                "id",                                Text, _, 0) \
    X(isOwner,                           setIsOwner,                           "isOwner",                           Bool, _, 0) \
    X(isTemplate,                        setIsTemplate,                        "isTemplate",                        Bool, _, 0) \
    X(lastLoginDate,                     setLastLoginDate,                     "lastLoginDate",                     Text, _, 0) \
    X(lastPasswordChangedDate,           setLastPasswordChangedDate,           "lastPasswordChangedDate",           Text, _, 0) \
    X(modifiedDate,                      setModifiedDate,                      "modifiedDate",                      Text, _, 0) \
    X(modifiedLoggedUserName,            setModifiedLoggedUserName,            "modifiedLoggedUserName",            Text, _, 0) \
    X(modifiedUserName,                  setModifiedUserName,                  "modifiedUserName",                  Text, _, 0) \
    X(resetTwoFactor,                    setResetTwoFactor,                    "resetTwoFactor",                    Bool, _, 0) \
    X(securityKey,                       setSecurityKey,                       "securityKey",                       Text, _, Secret) \
    X(userMustChangePasswordAtNextLogon, setUserMustChangePasswordAtNextLogon, "userMustChangePasswordAtNextLogon", Bool, _, 0)
class UserAccountEntity : public Record {
    QV_RECORD(UserAccountEntity, Record, QV_FIELDS_UserAccountEntity)
};

} // namespace models
