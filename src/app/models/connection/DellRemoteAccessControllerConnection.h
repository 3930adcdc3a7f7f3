#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/DellRemoteAccessControllereConnectionMode.h"

namespace models {

#define QV_FIELDS_DellRemoteAccessControllerConnection(X) \
    X(connectionMode,            setConnectionMode,            "ConnectionMode",             Enum,  DellRemoteAccessControllereConnectionMode,  0) \
    X(fullScreen,                setFullScreen,                "FullScreen",                 Bool,  _,                                          0) \
    X(hideToolStrip,             setHideToolStrip,             "HideToolStrip",              Bool,  _,                                          0) \
    X(host,                      setHost,                      "Host",                       Text,  _,                                          Resolve) \
    X(minimumMousePollInterval,  setMinimumMousePollInterval,  "MinimumMousePollInterval",   Int,   _,                                          0) \
    X(password,                  setPassword,                  "Password",                   Text,  _,                                          Secret | Resolve) \
    X(port,                      setPort,                      "Port",                       Int,   _,                                          0) \
    X(preserveAspectRatio,       setPreserveAspectRatio,       "PreserveAspectRatio",        Bool,  _,                                          0) \
    X(safePassword,              setSafePassword,              "SafePassword",               Text,  _,                                          Secret | Resolve) \
    X(scaled,                    setScaled,                    "Scaled",                     Bool,  _,                                          0) \
    X(smartResize,               setSmartResize,               "SmartResize",                Bool,  _,                                          0) \
    X(stretchMode,               setStretchMode,               "StretchMode",                Bool,  _,                                          0) \
    X(username,                  setUsername,                  "Username",                   Text,  _,                                          Resolve) \
    X(viewOnly,                  setViewOnly,                  "ViewOnly",                   Bool,  _,                                          0) \
    X(zoomLevel,                 setZoomLevel,                 "ZoomLevel",                  Int,   _,                                          0)

class DellRemoteAccessControllerConnection : public BaseConnection {
    QV_RECORD(DellRemoteAccessControllerConnection, BaseConnection, QV_FIELDS_DellRemoteAccessControllerConnection)
};

} // namespace models
