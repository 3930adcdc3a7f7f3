#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

#define QV_FIELDS_AzureStorageConnection(X) \
    X(accountName,            setAccountName,            "AccountName",             Text,  _,  Resolve) \
    X(accountSharedKey,       setAccountSharedKey,       "AccountSharedKey",        Text,  _,  Secret | Resolve) \
    X(container,              setContainer,              "Container",               Text,  _,  Resolve) \
    X(forceNodeRefresh,       setForceNodeRefresh,       "ForceNodeRefresh",        Bool,  _,  0) \
    X(localPath,              setLocalPath,              "LocalPath",               Text,  _,  Resolve) \
    X(safeAccountSharedKey,   setSafeAccountSharedKey,   "SafeAccountSharedKey",    Text,  _,  Secret | Resolve) \
    X(showFilesInTreeView,    setShowFilesInTreeView,    "ShowFilesInTreeView",     Bool,  _,  0) \
    X(showLocalFiles,         setShowLocalFiles,         "ShowLocalFiles",          Bool,  _,  0) \
    X(useDevelopmentStorage,  setUseDevelopmentStorage,  "UseDevelopmentStorage",   Bool,  _,  0) \
    X(useSSL,                 setUseSSL,                 "UseSSL",                  Bool,  _,  0)

class AzureStorageConnection : public BaseConnection {
    QV_RECORD(AzureStorageConnection, BaseConnection, QV_FIELDS_AzureStorageConnection)
};

} // namespace models
