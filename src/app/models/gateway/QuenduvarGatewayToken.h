#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/connection/Uri.h"

namespace models {

// The token and addresses with which a VPN entry reaches a gateway.
#define QV_FIELDS_QuenduvarGatewayToken(X) \
    X(gatewayHost,        setGatewayHost,         "GatewayHost",        Text,   _,   Resolve) \
    X(gatewayID,          setGatewayID,           "GatewayID",          Text,   _,   0) \
    X(gatewayPort,        setGatewayPort,         "GatewayPort",        Int,    _,   0) \
    X(gatewayUrl,         setGatewayUrl,          "GatewayUrl",         Record, Uri, Resolve) \
    X(kdcProxyUrl,        setKdcProxyUrl,         "KdcProxyUrl",        Text,   _,   Resolve) \
    X(primaryDestination, setPrimaryDestination,  "PrimaryDestination", Text,   _,   Resolve) \
    X(proxyPassword,      setProxyPassword,       "ProxyPassword",      Text,   _,   Secret | Resolve) \
    X(proxyUsername,      setProxyUsername,       "ProxyUsername",      Text,   _,   Resolve) \
    X(sessionID,          setSessionID,           "SessionID",          Text,   _,   0) \
    X(token,              setToken,               "Token",              Text,   _,   Secret | Resolve)

class QuenduvarGatewayToken : public Record {
    QV_RECORD(QuenduvarGatewayToken, Record, QV_FIELDS_QuenduvarGatewayToken)
};

} // namespace models
