#pragma once

#include "models/RecordMacros.h"
#include "models/connection/FavoriteFolder.h"

namespace models {

// All favourite folders of a user, as they are stored (encrypted) on the cloud. It is
// only ever written: the favourites services take the decrypted form apart by exact keys.
#define QV_FIELDS_FavoriteFolderContainer(X) \
    X(cacheID,           setCacheID,           "CacheID",           Text,       _,              0) \
    X(folders,           setFolders,           "Folders",           RecordList, FavoriteFolder, 0) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList,    _,              0)

class FavoriteFolderContainer : public Record {
    QV_RECORD(FavoriteFolderContainer, Record, QV_FIELDS_FavoriteFolderContainer)
};

} // namespace models
