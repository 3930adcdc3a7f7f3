#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

#include <QStringList>

namespace models {

// A server user as lists, pickers and audit bars show it; nothing has a default.
#define QV_FIELDS_OstrelUserListItem(X) \
    X(authenticationType, setAuthenticationType, "authenticationType", Int,  _, 0) \
    X(email,              setEmail,              "email",              Text, _, 0) \
    X(fullName,           setFullName,           "fullName",           Text, _, 0) \
    X(gravatarEmail,      setGravatarEmail,      "gravatarEmail",      Text, _, 0) \
    X(iconUrl,            setIconUrl,            "iconUrl",            Text, _, 0) \
    X(id,                 setId,                 "id",                 Text, _, 0) \
    X(isAdministrator,    setIsAdministrator,    "isAdministrator",    Bool, _, 0) \
    X(isEnabled,          setIsEnabled,          "isEnabled",          Bool, _, 0) \
    X(lastLogindate,      setLastLogindate,      "lastLogindate",      Text, _, 0) \
    X(linkedAccountID,    setLinkedAccountID,    "linkedAccountID",    Text, _, 0) \
    X(linkedAccounts,     setLinkedAccounts,     "linkedAccounts",     Any,  _, 0) \
    X(name,               setName,               "name",               Text, _, 0) \
    X(reset2fa,           setReset2fa,           "reset2fa",           Bool, _, 0) \
    X(userTypeString,     setUserTypeString,     "userTypeString",     Text, _, 0) \
    X(userTypeValue,      setUserTypeValue,      "userTypeValue",      Int,  _, 0) \
    X(tags,               setTags,               "tags",               Any,  _, 0) \
    X(hasUserVault,       setHasUserVault,       "hasUserVault",       Bool, _, 0)
class OstrelUserListItem : public Record {
    QV_RECORD(OstrelUserListItem, Record, QV_FIELDS_OstrelUserListItem)

public:
    // The full name, unless it is absent, empty or exactly two spaces; else the name ("" without).
    QString getNonNullName() const;
    // The lower-cased full name and name ("" when absent), for searching.
    QStringList getSearchableNames() const;
};

} // namespace models
