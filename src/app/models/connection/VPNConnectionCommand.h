#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/VPNConnectionCommandType.h"

namespace models {

// One command of a VPN record: a custom command, a route or a delay. "UnknownProperties" is
// an ordinary row here, between "RunAsAdmin" and the type.
#define QV_FIELDS_VPNConnectionCommand(X) \
    X(afterConnect,                     setAfterConnect,                      "AfterConnect",                     Text,    _,                        Resolve) \
    X(beforeDisconnect,                 setBeforeDisconnect,                  "BeforeDisconnect",                 Text,    _,                        Resolve) \
    X(delay,                            setDelay,                             "Delay",                            Int,     _,                        0) \
    X(isAfterConnectCommandEnabled,     setIsAfterConnectCommandEnabled,      "IsAfterConnectCommandEnabled",     Bool,    _,                        0) \
    X(isBeforeDisconnectCommandEnabled, setIsBeforeDisconnectCommandEnabled,  "IsBeforeDisconnectCommandEnabled", Bool,    _,                        0) \
    X(name,                             setName,                              "Name",                             Text,    _,                        Resolve) \
    X(routeGateway,                     setRouteGateway,                      "RouteGateway",                     Text,    _,                        Resolve) \
    X(routeInterface,                   setRouteInterface,                    "RouteInterface",                   Text,    _,                        Resolve) \
    X(routeIP,                          setRouteIP,                           "RouteIP",                          Text,    _,                        Resolve) \
    X(routeIsGatewayVpnIp,              setRouteIsGatewayVpnIp,               "RouteIsGatewayVpnIp",              Bool,    _,                        0) \
    X(routeMask,                        setRouteMask,                         "RouteMask",                        Text,    _,                        Resolve) \
    X(routeMetric,                      setRouteMetric,                       "RouteMetric",                      Text,    _,                        Resolve) \
    X(runAsAdmin,                       setRunAsAdmin,                        "RunAsAdmin",                       Bool,    _,                        0) \
    X(unknownProperties,                setUnknownProperties,                 "UnknownProperties",                RawList, _,                        0) \
    X(vpnConnectionCommandType,         setVpnConnectionCommandType,          "VPNConnectionCommandType",         Enum,    VPNConnectionCommandType, 0)

class VPNConnectionCommand : public Record {
    QV_RECORD(VPNConnectionCommand, Record, QV_FIELDS_VPNConnectionCommand)
};

} // namespace models
