#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/VaultContentType.h"
#include "models/ostrel/OstrelAccountInfoEntity.h"
#include "models/ostrel/RepositorySettings.h"

namespace models {

// A vault (repository) of a server data source, as the server lists it. The last five rows
// are set by this client only and never travel: the time it was last viewed, whether its
// entries are stored for offline use, the vault password (encrypted with the data source's
// local key, kept after a vault login), the loading flag and whether the server merges
// privileged-access vaults into ordinary ones.
#define QV_FIELDS_OstrelVault(X) \
    X(id,                      setId,                      "id",                      Text,     _,                  0) \
    X(name,                    setName,                    "name",                    Text,     _,                  0) \
    X(description,             setDescription,             "description",             Text,     _,                  0) \
    X(hasCustomImage,          setHasCustomImage,          "hasCustomImage",          Bool,     _,                  0) \
    X(idString,                setIdString,                "idString",                Text,     _,                  0) \
    X(isPrivate,               setIsPrivate,               "isPrivate",               Bool,     _,                  0) \
    X(repositorySettings,      setRepositorySettings,      "repositorySettings",      Record,   RepositorySettings, 0) \
    X(repositorySettingsValue, setRepositorySettingsValue, "repositorySettingsValue", Text,     _,                  0) \
    X(selected,                setSelected,                "selected",                Bool,     _,                  0) \
    X(hasSecurityProvider,     setHasSecurityProvider,     "hasSecurityProvider",     Bool,     _,                  0) \
    X(creationDate,            setCreationDate,            "creationDate",            Text,     _,                  0) \
    X(imageBytes,              setImageBytes,              "imageBytes",              Text,     _,                  0) \
    X(imageName,               setImageName,               "imageName",               Text,     _,                  0) \
    X(isAllowedOffline,        setIsAllowedOffline,        "isAllowedOffline",        Bool,     _,                  0) \
    X(modifiedDate,            setModifiedDate,            "modifiedDate",            Text,     _,                  0) \
    X(modifiedLoggedUserName,  setModifiedLoggedUserName,  "modifiedLoggedUserName",  Text,     _,                  0) \
    X(modifiedUserName,        setModifiedUserName,        "modifiedUserName",        Text,     _,                  0) \
    X(isLocked,                setIsLocked,                "isLocked",                Bool,     _,                  0) \
    X(image,                   setImage,                   "image",                   Text,     _,                  0) \
    X(sortPriority,            setSortPriority,            "sortPriority",            Int,      _,                  0) \
    X(recentlyViewedDate,      setRecentlyViewedDate,      "recentlyViewedDate",      DateTime, _,                  NoRead|NoWrite) \
    X(offlineEntriesLoaded,    setOfflineEntriesLoaded,    "offlineEntriesLoaded",    Bool,     _,                  NoRead|NoWrite|Defaulted) \
    X(masterPassword,          setMasterPassword,          "masterPassword",          Text,     _,                  NoRead|NoWrite|Secret) \
    X(isLoading,               setIsLoading,               "isLoading",               Bool,     _,                  NoRead|NoWrite|Defaulted) \
    X(pamVaultsMergeSupported, setPamVaultsMergeSupported, "pamVaultsMergeSupported", Bool,     _,                  NoRead|NoWrite|Defaulted)
class OstrelVault : public Record {
    QV_RECORD(OstrelVault, Record, QV_FIELDS_OstrelVault)

public:
    // The fixed ids of the system vault and of the empty placeholder vault.
    static constexpr const char* kSystemVaultId = "00000000-0000-0000-0000-000000910ba1";
    static constexpr const char* kEmptyVaultId = "00000000-0000-0000-0000-000000000000";

    static OstrelVault systemVault();
    static OstrelVault empty();

    bool isSystemVault() const;
    // A vault kept apart for privileged access: never on a server that merges such vaults
    // into ordinary ones.
    bool isPamVault() const;
    // Whether the vault holds privileged-access content, whatever the server merges.
    bool hasPamContentBadge() const;
    // The signed-in user's private vault, or one the user owns.
    bool isOwnUserVault(const OstrelAccountInfoEntity* user) const;
};

} // namespace models
