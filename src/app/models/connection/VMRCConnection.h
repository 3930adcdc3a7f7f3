#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/VMWareApiMode.h"
#include "models/enums/VMWareConsoleType.h"
#include "models/enums/VMWareRemoteConnectionType.h"

namespace models {

// A VMware Remote Console session. "Fullsreen" and "VMwareApiMode" are the stored
// spellings; correcting them would lose the values of existing entries.
#define QV_FIELDS_VMRCConnection(X) \
    X(authPassthrough,             setAuthPassthrough,             "AuthPassthrough",              Bool,  _,                           0) \
    X(domain,                      setDomain,                      "Domain",                       Text,  _,                           Resolve) \
    X(forceUSLayout,               setForceUSLayout,               "ForceUSLayout",                Bool,  _,                           0) \
    X(fullsreen,                   setFullsreen,                   "Fullsreen",                    Bool,  _,                           0) \
    X(hasPort,                     setHasPort,                     "HasPort",                      Bool,  _,                           0) \
    X(hostname,                    setHostname,                    "Hostname",                     Text,  _,                           Resolve) \
    X(hostWithoutPort,             setHostWithoutPort,             "HostWithoutPort",              Text,  _,                           Resolve) \
    X(ignoreCertificateErrors,     setIgnoreCertificateErrors,     "IgnoreCertificateErrors",      Bool,  _,                           0) \
    X(password,                    setPassword,                    "Password",                     Text,  _,                           Secret | Resolve) \
    X(port,                        setPort,                        "Port",                         Int,   _,                           0) \
    X(preserveAspectRatio,         setPreserveAspectRatio,         "PreserveAspectRatio",          Bool,  _,                           0) \
    X(promptForVMName,             setPromptForVMName,             "PromptForVMName",              Bool,  _,                           0) \
    X(safePassword,                setSafePassword,                "SafePassword",                 Text,  _,                           Secret | Resolve) \
    X(scaled,                      setScaled,                      "Scaled",                       Bool,  _,                           0) \
    X(smartResize,                 setSmartResize,                 "SmartResize",                  Bool,  _,                           0) \
    X(userName,                    setUserName,                    "UserName",                     Text,  _,                           Resolve) \
    X(useVMPlayer,                 setUseVMPlayer,                 "UseVMPlayer",                  Bool,  _,                           0) \
    X(vMid,                        setVMid,                        "VMid",                         Text,  _,                           Resolve) \
    X(vmName,                      setVMName,                      "VMName",                       Text,  _,                           Resolve) \
    X(vmPathAndFile,               setVMPathAndFile,               "VMPathAndFile",                Text,  _,                           Resolve) \
    X(vMwareApiMode,               setVMwareApiMode,               "VMwareApiMode",                Enum,  VMWareApiMode,               0) \
    X(vmWareConsole,               setVMWareConsole,               "VMWareConsole",                Enum,  VMWareConsoleType,           0) \
    X(vmWareRemoteConnectionType,  setVMWareRemoteConnectionType,  "VMWareRemoteConnectionType",   Enum,  VMWareRemoteConnectionType,  0)

class VMRCConnection : public BaseConnection {
    QV_RECORD(VMRCConnection, BaseConnection, QV_FIELDS_VMRCConnection)
};

} // namespace models
