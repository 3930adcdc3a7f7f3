#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/FileViewStyle.h"

namespace models {

// A file explorer session.
#define QV_FIELDS_FileExplorerConnection(X) \
    X(closeSessionIfCannotNavigate, setCloseSessionIfCannotNavigate, "CloseSessionIfCannotNavigate", Bool, _,             0) \
    X(domain,                       setDomain,                       "Domain",                       Text, _,             Resolve) \
    X(folder,                       setFolder,                       "Folder",                       Text, _,             Resolve) \
    X(hideNavigationPane,           setHideNavigationPane,           "HideNavigationPane",           Bool, _,             0) \
    X(host,                         setHost,                         "Host",                         Text, _,             Resolve) \
    X(password,                     setPassword,                     "Password",                     Text, _,             Secret | Resolve) \
    X(runAsAdmin,                   setRunAsAdmin,                   "RunAsAdmin",                   Bool, _,             0) \
    X(safePassword,                 setSafePassword,                 "SafePassword",                 Text, _,             Secret | Resolve) \
    X(showHiddenFiles,              setShowHiddenFiles,              "ShowHiddenFiles",              Bool, _,             0) \
    X(useRemote,                    setUseRemote,                    "UseRemote",                    Bool, _,             0) \
    X(userName,                     setUserName,                     "UserName",                     Text, _,             Resolve) \
    X(viewStyle,                    setViewStyle,                    "ViewStyle",                    Enum, FileViewStyle, 0)

class FileExplorerConnection : public BaseConnection {
    QV_RECORD(FileExplorerConnection, BaseConnection, QV_FIELDS_FileExplorerConnection)
};

} // namespace models
