#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/QuenduvarGatewaySessionType.h"

namespace models {

// One session opened through a gateway. Only built and written, never read.
#define QV_FIELDS_QuenduvarGatewaySession(X) \
    X(alternateHosts, setAlternateHosts,  "AlternateHosts", TextList, _,                           NoRead) \
    X(gatewayID,      setGatewayID,       "GatewayID",      Text,     _,                           NoRead) \
    X(host,           setHost,            "Host",           Text,     _,                           NoRead) \
    X(id,             setId,              "ID",             Text,     _,                           NoRead) \
    X(port,           setPort,            "Port",           Int,      _,                           NoRead) \
    X(protocol,       setProtocol,        "Protocol",       Text,     _,                           NoRead) \
    X(type,           setType,            "Type",           Enum,     QuenduvarGatewaySessionType, NoRead)

class QuenduvarGatewaySession : public Record {
    QV_RECORD(QuenduvarGatewaySession, Record, QV_FIELDS_QuenduvarGatewaySession)

public:
    // The destination claim of the session token: "tcp://host:port", an IPv6 literal in
    // brackets, no port part while "Port" is null. Empty without a host.
    QString destination() const;
};

} // namespace models
