#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/VMWareApiMode.h"
#include "models/enums/VMWareApplication.h"
#include "models/enums/VMWareConsoleCategory.h"
#include "models/enums/VMWareConsoleType.h"

namespace models {

#define QV_FIELDS_VMWareConnection(X) \
    X(alwaysAskForPassword,     setAlwaysAskForPassword,     "AlwaysAskForPassword",      Bool,  _,                      0) \
    X(application,              setApplication,              "Application",               Enum,  VMWareApplication,      0) \
    X(domain,                   setDomain,                   "Domain",                    Text,  _,                      Resolve) \
    X(fileName,                 setFileName,                 "FileName",                  Text,  _,                      Resolve) \
    X(fullscreen,               setFullscreen,               "Fullscreen",                Bool,  _,                      0) \
    X(ignoreCertificateErrors,  setIgnoreCertificateErrors,  "IgnoreCertificateErrors",   Bool,  _,                      0) \
    X(otherParams,              setOtherParams,              "OtherParams",               Text,  _,                      Resolve) \
    X(password,                 setPassword,                 "Password",                  Text,  _,                      Secret | Resolve) \
    X(safePassword,             setSafePassword,             "SafePassword",              Text,  _,                      Secret | Resolve) \
    X(server,                   setServer,                   "Server",                    Text,  _,                      Resolve) \
    X(userName,                 setUserName,                 "UserName",                  Text,  _,                      Resolve) \
    X(useWindowsCredential,     setUseWindowsCredential,     "UseWindowsCredential",      Bool,  _,                      0) \
    X(vMwareApiMode,            setVMwareApiMode,            "VMwareApiMode",             Enum,  VMWareApiMode,          0) \
    X(vmWareCategory,           setVMWareCategory,           "VMWareCategory",            Enum,  VMWareConsoleCategory,  0) \
    X(vmWareRemoteConsoleMode,  setVMWareRemoteConsoleMode,  "VMWareRemoteConsoleMode",   Enum,  VMWareConsoleType,      0)

class VMWareConnection : public BaseConnection {
    QV_RECORD(VMWareConnection, BaseConnection, QV_FIELDS_VMWareConnection)
};

} // namespace models
