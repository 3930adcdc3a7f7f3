#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/FavoriteConnectionTypes.h"

namespace models {

// The settings of a server user that the web interface shares with this program.
#define QV_FIELDS_UserSharedSettings(X) \
    X(hideArchivedEntriesInTree, setHideArchivedEntriesInTree, "hideArchivedEntriesInTree", Bool,   _,                       0) \
    X(hideDisabledEntriesInTree, setHideDisabledEntriesInTree, "hideDisabledEntriesInTree", Bool,   _,                       0) \
    X(hideExpiredEntriesInTree,  setHideExpiredEntriesInTree,  "hideExpiredEntriesInTree",  Bool,   _,                       0) \
    X(landingVaultId,            setLandingVaultId,            "landingVaultId",            Text,   _,                       0) \
    X(displayVaultsSelection,    setDisplayVaultsSelection,    "displayVaultsSelection",    Int,    _,                       0) \
    X(pamAutoCheckIn,            setPamAutoCheckIn,            "pamAutoCheckIn",            Int,    _,                       0) \
    X(favoriteConnectionTypes,   setFavoriteConnectionTypes,   "favoriteConnectionTypes",   Record, FavoriteConnectionTypes, 0)
class UserSharedSettings : public Record {
    QV_RECORD(UserSharedSettings, Record, QV_FIELDS_UserSharedSettings)
};

} // namespace models
