#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

// A Dropbox store. "RefreshToken" has no protected twin, so it is flagged a secret itself.
#define QV_FIELDS_DropBoxConnection(X) \
    X(defaultDirectory,          setDefaultDirectory,          "DefaultDirectory",           Text,  _,  Resolve) \
    X(email,                     setEmail,                     "Email",                      Text,  _,  Resolve) \
    X(forceSsl3,                 setForceSsl3,                 "ForceSsl3",                  Bool,  _,  0) \
    X(localPath,                 setLocalPath,                 "LocalPath",                  Text,  _,  Resolve) \
    X(manualAuthentication,      setManualAuthentication,      "ManualAuthentication",       Bool,  _,  0) \
    X(refreshToken,              setRefreshToken,              "RefreshToken",               Text,  _,  Secret | Resolve) \
    X(safeUserSecret,            setSafeUserSecret,            "SafeUserSecret",             Text,  _,  Secret | Resolve) \
    X(safeUserToken,             setSafeUserToken,             "SafeUserToken",              Text,  _,  Secret | Resolve) \
    X(showFilesInTreeView,       setShowFilesInTreeView,       "ShowFilesInTreeView",        Bool,  _,  0) \
    X(showLocalFiles,            setShowLocalFiles,            "ShowLocalFiles",             Bool,  _,  0) \
    X(useCurrentDropBoxSession,  setUseCurrentDropBoxSession,  "UseCurrentDropBoxSession",   Bool,  _,  0) \
    X(useExpect100Continue,      setUseExpect100Continue,      "UseExpect100Continue",       Bool,  _,  0) \
    X(userSecret,                setUserSecret,                "UserSecret",                 Text,  _,  Secret | Resolve) \
    X(userToken,                 setUserToken,                 "UserToken",                  Text,  _,  Secret | Resolve)

class DropBoxConnection : public BaseConnection {
    QV_RECORD(DropBoxConnection, BaseConnection, QV_FIELDS_DropBoxConnection)
};

} // namespace models
