#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

// A OneDrive store. "RefreshToken" has no protected twin, so it is flagged a secret itself.
#define QV_FIELDS_SkyDriveConnection(X) \
    X(defaultDirectory,      setDefaultDirectory,      "DefaultDirectory",       Text,  _,  Resolve) \
    X(liveID,                setLiveID,                "LiveID",                 Text,  _,  Resolve) \
    X(localPath,             setLocalPath,             "LocalPath",              Text,  _,  Resolve) \
    X(refreshToken,          setRefreshToken,          "RefreshToken",           Text,  _,  Secret | Resolve) \
    X(showFilesInTreeView,   setShowFilesInTreeView,   "ShowFilesInTreeView",    Bool,  _,  0) \
    X(showLocalFiles,        setShowLocalFiles,        "ShowLocalFiles",         Bool,  _,  0) \
    X(useMyAccountSettings,  setUseMyAccountSettings,  "UseMyAccountSettings",   Bool,  _,  0)

class SkyDriveConnection : public BaseConnection {
    QV_RECORD(SkyDriveConnection, BaseConnection, QV_FIELDS_SkyDriveConnection)
};

} // namespace models
