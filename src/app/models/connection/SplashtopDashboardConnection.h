#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/SplashtopMode.h"
#include "models/enums/SplashtopRegion.h"

namespace models {

#define QV_FIELDS_SplashtopDashboardConnection(X) \
    X(account,           setAccount,           "Account",            Text,  _,                Resolve) \
    X(apiKey,            setAPIKey,            "APIKey",             Text,  _,                Secret | Resolve) \
    X(clientID,          setClientID,          "ClientID",           Text,  _,                Resolve) \
    X(clientSecret,      setClientSecret,      "ClientSecret",       Text,  _,                Secret | Resolve) \
    X(mode,              setMode,              "Mode",               Enum,  SplashtopMode,    0) \
    X(region,            setRegion,            "Region",             Enum,  SplashtopRegion,  0) \
    X(safeAPIKey,        setSafeAPIKey,        "SafeAPIKey",         Text,  _,                Secret | Resolve) \
    X(safeClientSecret,  setSafeClientSecret,  "SafeClientSecret",   Text,  _,                Secret | Resolve) \
    X(url,               setUrl,               "Url",                Text,  _,                Resolve)

class SplashtopDashboardConnection : public BaseConnection {
    QV_RECORD(SplashtopDashboardConnection, BaseConnection, QV_FIELDS_SplashtopDashboardConnection)
};

} // namespace models
