#pragma once

#include "models/RecordMacros.h"

struct LightApplication;

namespace models {

// Where a search entity's data came from; travels as the member name.
#define QV_ENUM_GlobalSearchEntitySource(X) X(Memory, 0) X(Locale, 1) X(Remote, 2)
QV_DECLARE_ENUM(GlobalSearchEntitySource)

// Which window a result list belongs to: the main window's overlay or quick access.
#define QV_ENUM_SearchResultsSurface(X) X(overlay, 0) X(tray, 1)
QV_DECLARE_ENUM(SearchResultsSurface)

// How the words of a search combine; stored by name under "searchParameter".
#define QV_ENUM_SearchParameter(X) X(AND, 0) X(OR, 1)
QV_DECLARE_ENUM(SearchParameter)

// The fields a search looks in, the vaults it covers by default (none: all) and
// whether entries without a web address are hidden. Preference "searchOptions".
#define QV_FIELDS_SearchOptions(X)                                                                                 \
    X(includeAll, setIncludeAll, "includeAll", Bool, _, 0)                                                         \
    X(includeUsername, setIncludeUsername, "includeUsername", Bool, _, 0)                                          \
    X(includeUrl, setIncludeUrl, "includeUrl", Bool, _, 0)                                                         \
    X(includeDescription, setIncludeDescription, "includeDescription", Bool, _, 0)                                 \
    X(includeTags, setIncludeTags, "includeTags", Bool, _, 0)                                                      \
    X(includeHost, setIncludeHost, "includeHost", Bool, _, 0)                                                      \
    X(includeFolder, setIncludeFolder, "includeFolder", Bool, _, 0)                                                \
    X(includeType, setIncludeType, "includeType", Bool, _, 0)                                                      \
    X(includeStatusMessage, setIncludeStatusMessage, "includeStatusMessage", Bool, _, 0)                           \
    X(defaultVaultIds, setDefaultVaultIds, "defaultVaultIds", TextList, _, 0)                                      \
    X(hideEntriesWithoutWebUrl, setHideEntriesWithoutWebUrl, "hideEntriesWithoutWebUrl", Bool, _, 0)
class SearchOptions : public Record {
    QV_RECORD(SearchOptions, Record, QV_FIELDS_SearchOptions)

    // True when any of the nine include flags is set.
    bool hasAnyInclude() const;
};

// Reads the stored search parameter: AND when nothing, an empty text or an unknown
// name is stored.
SearchParameter searchParameterFromName(const std::optional<QString>& name);

class AuthenticatedUser;
class DecryptedEntry;
class Entry;
class OstrelAccountInfoEntity;
class OstrelVault;
class PartialConnectionModel;
class Vault;

// One vault of one data source in the global search: the vault's stored entries, the
// entries a search decrypted and matched (never written), and the data source and
// account they belong to. The data source travels in its short form.
#define QV_FIELDS_GlobalSearchEntity(X)                                                                            \
    X(entries, setEntries, "entries", RecordList, ::models::Entry, 0)                                              \
    X(decryptedEntries, setDecryptedEntries, "decryptedEntries", RecordList, DecryptedEntry, NoRead | NoWrite)     \
    X(partialConnectionModel, setPartialConnectionModel, "partialConnectionModel", Record, PartialConnectionModel, \
      0)                                                                                                           \
    X(vault, setVault, "vault", Record, Vault, 0)                                                                  \
    X(ostrelVault, setOstrelVault, "ostrelVault", Record, OstrelVault, 0)                                          \
    X(source, setSource, "source", Enum, GlobalSearchEntitySource, ByName)                                         \
    X(application, setApplication, "application", RawRecord, _, 0)                                                 \
    X(ostrelUser, setOstrelUser, "ostrelUser", Record, OstrelAccountInfoEntity, 0)                                 \
    X(user, setUser, "user", Record, AuthenticatedUser, 0)
class GlobalSearchEntity : public Record {
    QV_RECORD(GlobalSearchEntity, Record, QV_FIELDS_GlobalSearchEntity)

    // "<application id>:<vault id>", the vault id alone without an application, and
    // "" without a vault (the entity of a data source that has no vaults yet).
    QString compositeKey() const;
    // The data source in its short form; none when the entity has none. An unknown
    // application type raises std::invalid_argument.
    std::optional<::LightApplication> lightApplication() const;
};

} // namespace models
