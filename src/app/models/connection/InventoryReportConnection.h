#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/TriStateBoolean.h"

namespace models {

// An inventory report. "ShowSystemInformations" and "ShowWindowsHotFixs" are the stored
// spellings.
#define QV_FIELDS_InventoryReportConnection(X) \
    X(domain,                  setDomain,                  "Domain",                   Text,  _,                Resolve) \
    X(host,                    setHost,                    "Host",                     Text,  _,                Resolve) \
    X(parentConnectionID,      setParentConnectionID,      "ParentConnectionID",       Text,  _,                Resolve) \
    X(password,                setPassword,                "Password",                 Text,  _,                Secret | Resolve) \
    X(pingBeforeInventory,     setPingBeforeInventory,     "PingBeforeInventory",      Enum,  TriStateBoolean,  0) \
    X(promptForOptions,        setPromptForOptions,        "PromptForOptions",         Bool,  _,                0) \
    X(safePassword,            setSafePassword,            "SafePassword",             Text,  _,                Secret | Resolve) \
    X(showLocalAccounts,       setShowLocalAccounts,       "ShowLocalAccounts",        Bool,  _,                0) \
    X(showLogicalDrives,       setShowLogicalDrives,       "ShowLogicalDrives",        Bool,  _,                0) \
    X(showNetworkAdapters,     setShowNetworkAdapters,     "ShowNetworkAdapters",      Bool,  _,                0) \
    X(showPrinters,            setShowPrinters,            "ShowPrinters",             Bool,  _,                0) \
    X(showProducts,            setShowProducts,            "ShowProducts",             Bool,  _,                0) \
    X(showServices,            setShowServices,            "ShowServices",             Bool,  _,                0) \
    X(showShares,              setShowShares,              "ShowShares",               Bool,  _,                0) \
    X(showStartUp,             setShowStartUp,             "ShowStartUp",              Bool,  _,                0) \
    X(showSystemInformations,  setShowSystemInformations,  "ShowSystemInformations",   Bool,  _,                0) \
    X(showWindowsHotFixs,      setShowWindowsHotFixs,      "ShowWindowsHotFixs",       Bool,  _,                0) \
    X(userName,                setUserName,                "UserName",                 Text,  _,                Resolve)

class InventoryReportConnection : public BaseConnection {
    QV_RECORD(InventoryReportConnection, BaseConnection, QV_FIELDS_InventoryReportConnection)
};

} // namespace models
