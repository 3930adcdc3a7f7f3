#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/UserAccountEntity.h"
#include "models/ostrel/UserProfileEntity.h"
#include "models/ostrel/UserSecurityEntity.h"

namespace models {

// A server user with its account, profile and security parts. A missing part reads as a
// part with no field set (not as one read from {}), as does each part of a new user.
#define QV_FIELDS_UserEntity(X) \
    X(allRepositoryIds,    setAllRepositoryIds,    "allRepositoryIds",    TextList, _,                  StrictList) \
    X(creationDate,        setCreationDate,        "creationDate",        Text,     _,                  0) \
    X(disableUserGravatar, setDisableUserGravatar, "disableUserGravatar", Bool,     _,                  0) \
    X(display,             setDisplay,             "display",             Text,     _,                  0) \
    X(id,                  setId,                  "id",                  Text,     _,                  0) \
    X(roleGroups,          setRoleGroups,          "roleGroups",          TextList, _,                  StrictList) \
    X(roles,               setRoles,               "roles",               TextList, _,                  StrictList) \
    X(sendEmailInvite,     setSendEmailInvite,     "sendEmailInvite",     Bool,     _,                  0) \
    X(unknownProperties,   setUnknownProperties,   "unknownProperties",   RawList,  _,                  0) \
    X(userAccount,         setUserAccount,         "userAccount",         Record,   UserAccountEntity,  0) \
    X(userProfile,         setUserProfile,         "userProfile",         Record,   UserProfileEntity,  0) \
    X(userSecurity,        setUserSecurity,        "userSecurity",        Record,   UserSecurityEntity, 0)
class UserEntity : public Record {
    QV_RECORD(UserEntity, Record, QV_FIELDS_UserEntity)
};

} // namespace models
