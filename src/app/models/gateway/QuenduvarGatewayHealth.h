#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/gateway/X509CertificateOSTREL.h"

namespace models {

// The outcome of one health check of a gateway.
#define QV_FIELDS_QuenduvarGatewayHealth(X) \
    X(agentVersion,                   setAgentVersion,                    "AgentVersion",                   Text,      _, 0) \
    X(certificateValid,               setCertificateValid,                "CertificateValid",               Bool,      _, 0) \
    X(gatewayCertificate,             setGatewayCertificate,              "GatewayCertificate",             Record,    X509CertificateOSTREL, 0) \
    X(gatewayID,                      setGatewayID,                       "GatewayID",                      Text,      _, 0) \
    X(hostname,                       setHostname,                        "Hostname",                       Text,      _, 0) \
    X(id,                             setId,                              "ID",                             Text,      _, 0) \
    X(message,                        setMessage,                         "Message",                        Text,      _, 0) \
    X(recordingStorageAvailableSpace, setRecordingStorageAvailableSpace,  "RecordingStorageAvailableSpace", Int,       _, 0) \
    X(recordingStorageTotalSpace,     setRecordingStorageTotalSpace,      "RecordingStorageTotalSpace",     Int,       _, 0) \
    X(runningSessions,                setRunningSessions,                 "RunningSessions",                Int,       _, 0) \
    X(serverConnectionUp,             setServerConnectionUp,              "ServerConnectionUp",             Bool,      _, 0) \
    X(timeChecked,                    setTimeChecked,                     "TimeChecked",                    DateTime,  _, 0) \
    X(up,                             setUp,                              "Up",                             Bool,      _, 0) \
    X(version,                        setVersion,                         "Version",                        Text,      _, 0)

class QuenduvarGatewayHealth : public Record {
    QV_RECORD(QuenduvarGatewayHealth, Record, QV_FIELDS_QuenduvarGatewayHealth)
};

} // namespace models
