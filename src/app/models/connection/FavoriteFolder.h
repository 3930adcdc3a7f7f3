#pragma once

#include "models/RecordMacros.h"
#include "models/connection/FavoriteItemPayload.h"

namespace models {

// One favourites folder; "Name" is its path, segments joined by a backslash.
#define QV_FIELDS_FavoriteFolder(X) \
    X(idList,            setIdList,            "IDList",            Text,       _,                   0) \
    X(ids,               setIds,               "IDs",               TextList,   _,                   0) \
    X(name,              setName,              "Name",              Text,       _,                   0) \
    X(payloads,          setPayloads,          "Payloads",          RecordList, FavoriteItemPayload, 0) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList,    _,                   0)

class FavoriteFolder : public Record {
    QV_RECORD(FavoriteFolder, Record, QV_FIELDS_FavoriteFolder)
};

} // namespace models
