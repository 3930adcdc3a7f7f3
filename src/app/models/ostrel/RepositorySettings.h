#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/VaultContentType.h"
#include "models/ostrel/QuickAddEntry.h"

namespace models {

// The settings of a server vault: its kind, protection, owners and security level. A non-empty
// password hash makes the vault a protected one.
#define QV_FIELDS_RepositorySettings(X) \
    X(allowSave,                   setAllowSave,                   "allowSave",                   Bool,       _,                0) \
    X(alwaysAskForOldPassword,     setAlwaysAskForOldPassword,     "alwaysAskForOldPassword",     Bool,       _,                0) \
    X(isPasswordProtected,         setIsPasswordProtected,         "isPasswordProtected",         Bool,       _,                0) \
    X(isVersionCompatible,         setIsVersionCompatible,         "isVersionCompatible",         Bool,       _,                0) \
    X(masterPasswordHash,          setMasterPasswordHash,          "masterPasswordHash",          Text,       _,                Secret) \
    X(quickAddEntries,             setQuickAddEntries,             "quickAddEntries",             RecordList, QuickAddEntry,    0) \
    X(securityProviderName,        setSecurityProviderName,        "securityProviderName",        Text,       _,                0) \
    X(securityProviderSettings,    setSecurityProviderSettings,    "securityProviderSettings",    Text,       _,                0) \
    X(sortPriority,                setSortPriority,                "sortPriority",                Int,        _,                0) \
    X(vaultAllowAccessRequestRole, setVaultAllowAccessRequestRole, "vaultAllowAccessRequestRole", Int,        _,                0) \
    X(vaultContentType,            setVaultContentType,            "vaultContentType",            Enum,       VaultContentType, 0) \
    X(vaultOwnerUsersAndRoles,     setVaultOwnerUsersAndRoles,     "vaultOwnerUsersAndRoles",     TextList,   _,                StrictList) \
    X(vaultOwnerUsersAndRolesIDs,  setVaultOwnerUsersAndRolesIDs,  "vaultOwnerUsersAndRolesIDs",  TextList,   _,                StrictList) \
    X(vaultSecurityLevel,          setVaultSecurityLevel,          "vaultSecurityLevel",          Int,        _,                0) \
    X(vaultType,                   setVaultType,                   "vaultType",                   Int,        _,                0) \
    X(version,                     setVersion,                     "version",                     Int,        _,                0) \
    X(isEmpty,                     setIsEmpty,                     "isEmpty",                     Bool,       _,                0)
class RepositorySettings : public Record {
    QV_RECORD(RepositorySettings, Record, QV_FIELDS_RepositorySettings)
};

} // namespace models
