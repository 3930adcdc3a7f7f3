#pragma once

#include "core/Json.h"
#include "models/connection/FavoriteFolder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace models {

// The signed-in cloud user, as far as favourite snapshots need it.
struct FavoriteUser {
    std::optional<QString> id;
    std::optional<QString> vaultId; // the user's private vault
};

using FavoriteFolders = QList<FavoriteFolder>;

// The pure functions over a user's cloud favourites: folders form a tree by their
// backslash-joined paths ("Name"); the empty path is the root. Every change works on
// a copy and returns a new list; inputs are never touched.
class CloudFavoritesHelper {
public:
    static FavoriteFolders copy(const QList<std::optional<FavoriteFolder>>& folders);
    static FavoriteFolders copy(const FavoriteFolders& folders);
    static FavoriteFolder newRootFolder();
    static FavoriteFolders ensureRoot(const FavoriteFolders& folders);
    static QStringList splitIdList(const std::optional<QString>& idList);
    static bool isFavorite(const std::optional<FavoriteFolders>& folders, const std::optional<QString>& entryId);
    static QStringList splitGroup(const std::optional<QString>& path);
    static QString appendGroup(const std::optional<QString>& parent, const QString& name);
    static bool exists(const std::optional<FavoriteFolders>& folders, const QString& path);
    static bool isDescendantOfGroup(const QString& path, const QString& ancestor);
    static QString renamedFolderPath(const QString& newName, const QString& oldPath);
    static QString initialFolderName(const FavoriteFolders& folders, const std::optional<QString>& parent,
                                     const QString& baseName);
    // Null, or the localisation key of the first failed check.
    static std::optional<QString> validateNewFolderName(const FavoriteFolders& folders,
                                                        const std::optional<QString>& name,
                                                        const std::optional<QString>& parent);
    static std::optional<QString> validateEditFolderName(const FavoriteFolders& folders,
                                                         const std::optional<QString>& newName, const QString& oldPath);
    static FavoriteFolders addFolder(const FavoriteFolders& folders, const QString& name,
                                     const std::optional<QString>& parent);
    static FavoriteFolders renameFolder(const FavoriteFolders& folders, const QString& newName, const QString& oldPath);
    static FavoriteFolders removeFolder(const FavoriteFolders& folders, const QString& path);
    static FavoriteFolders addToFavorites(const FavoriteFolders& folders, const FavoriteItemPayload& payload,
                                          const std::optional<QString>& path);
    static FavoriteFolders removeEntries(const FavoriteFolders& folders, const QStringList& entryIds);
    // The copy with the entry's snapshot refreshed in the first folder holding it;
    // null when no folder holds it or the snapshot is unchanged.
    static std::optional<FavoriteFolders> updatePayload(const FavoriteFolders& folders,
                                                        const FavoriteItemPayload& payload);
    static std::optional<QString> repositoryForVault(const std::optional<QString>& vaultId,
                                                     const std::optional<FavoriteUser>& user);
    // A snapshot of an entry from its cleaned settings map. Throws RecordReadError for
    // a type code of no member.
    static FavoriteItemPayload payloadFromConnection(const Json& settings, const QString& entryId,
                                                     const std::optional<QString>& metadataName,
                                                     const std::optional<FavoriteUser>& user,
                                                     const std::optional<QString>& vaultId);
    static std::optional<qint64> intAt(const Json& settings, const char* objectKey, const char* key);
    static qint64 firstDataEntryConnectionType(const Json& settings);
};

} // namespace models
