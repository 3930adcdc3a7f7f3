#pragma once

#include "models/connection/BaseConnectionInfo.h"

namespace models {

// The summary of one favourite entry, so favourites list without loading entries.
#define QV_FIELDS_FavoriteItemPayload(X) \
    X(isPrivate, setIsPrivate, "IsPrivate", Bool, _, 0)

class FavoriteItemPayload : public BaseConnectionInfo {
    QV_RECORD(FavoriteItemPayload, BaseConnectionInfo, QV_FIELDS_FavoriteItemPayload)
};

} // namespace models
