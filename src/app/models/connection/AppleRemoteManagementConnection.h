#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/AppleRemoteManagementPostCopyAction.h"
#include "models/enums/AppleRemoteManagementReplaceRule.h"

namespace models {

#define QV_FIELDS_AppleRemoteManagementConnection(X) \
    X(allowUntrustedCertificates,  setAllowUntrustedCertificates,  "AllowUntrustedCertificates",   Bool,  _,                                    0) \
    X(commandReplyLogEnabled,      setCommandReplyLogEnabled,      "CommandReplyLogEnabled",       Bool,  _,                                    0) \
    X(connectionTimeout,           setConnectionTimeout,           "ConnectionTimeout",            Int,   _,                                    0) \
    X(encryptFiles,                setEncryptFiles,                "EncryptFiles",                 Bool,  _,                                    0) \
    X(host,                        setHost,                        "Host",                         Text,  _,                                    Resolve) \
    X(localPath,                   setLocalPath,                   "LocalPath",                    Text,  _,                                    Resolve) \
    X(password,                    setPassword,                    "Password",                     Text,  _,                                    Secret | Resolve) \
    X(port,                        setPort,                        "Port",                         Int,   _,                                    0) \
    X(postCopyAction,              setPostCopyAction,              "PostCopyAction",               Enum,  AppleRemoteManagementPostCopyAction,  0) \
    X(replaceRule,                 setReplaceRule,                 "ReplaceRule",                  Enum,  AppleRemoteManagementReplaceRule,     0) \
    X(safePassword,                setSafePassword,                "SafePassword",                 Text,  _,                                    Secret | Resolve) \
    X(showFilesInTreeView,         setShowFilesInTreeView,         "ShowFilesInTreeView",          Bool,  _,                                    0) \
    X(showLocalFiles,              setShowLocalFiles,              "ShowLocalFiles",               Bool,  _,                                    0) \
    X(userName,                    setUserName,                    "UserName",                     Text,  _,                                    Resolve)

class AppleRemoteManagementConnection : public BaseConnection {
    QV_RECORD(AppleRemoteManagementConnection, BaseConnection, QV_FIELDS_AppleRemoteManagementConnection)
};

} // namespace models
