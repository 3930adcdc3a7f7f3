#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/GatewayType.h"
#include "models/enums/GatewayUpdateStatus.h"
#include "models/gateway/NetworkAccessRules.h"
#include "models/gateway/QuenduvarGatewayHealth.h"

namespace models {

// A session gateway as the back ends describe it. "Members" holds gateways of the same
// form, under the same-type depth cap of the reader.
#define QV_FIELDS_QuenduvarGateway(X) \
    X(activeSessions,                     setActiveSessions,                      "ActiveSessions",                     Int,        _,                      0) \
    X(apiListener,                        setApiListener,                         "ApiListener",                        Text,       _,                      0) \
    X(certificateThumbprint,              setCertificateThumbprint,               "CertificateThumbprint",              Text,       _,                      0) \
    X(configurationInSync,                setConfigurationInSync,                 "ConfigurationInSync",                Bool,       _,                      0) \
    X(description,                        setDescription,                         "Description",                        Text,       _,                      0) \
    X(expirationInMinutes,                setExpirationInMinutes,                 "ExpirationInMinutes",                Int,        _,                      0) \
    X(externalProtocol,                   setExternalProtocol,                    "ExternalProtocol",                   Text,       _,                      0) \
    X(farmId,                             setFarmId,                              "FarmId",                             Text,       _,                      0) \
    X(forceIpAddress,                     setForceIpAddress,                      "ForceIpAddress",                     Bool,       _,                      0) \
    X(forceVirtual,                       setForceVirtual,                        "ForceVirtual",                       Bool,       _,                      0) \
    X(gatewayType,                        setGatewayType,                         "GatewayType",                        Enum,       GatewayType,            0) \
    X(health,                             setHealth,                              "Health",                             Record,     QuenduvarGatewayHealth, 0) \
    X(healthCheckInternalMinutes,         setHealthCheckInternalMinutes,          "HealthCheckInternalMinutes",         Int,        _,                      0) \
    X(host,                               setHost,                                "Host",                               Text,       _,                      0) \
    X(httpPort,                           setHttpPort,                            "HttpPort",                           Int,        _,                      0) \
    X(id,                                 setId,                                  "ID",                                 Text,       _,                      0) \
    X(isDefault,                          setIsDefault,                           "IsDefault",                          Bool,       _,                      0) \
    X(isRevocationListInSync,             setIsRevocationListInSync,              "IsRevocationListInSync",             Bool,       _,                      0) \
    X(isVirtual,                          setIsVirtual,                           "IsVirtual",                          Bool,       _,                      0) \
    X(kdcServerUrl,                       setKdcServerUrl,                        "KdcServerUrl",                       Text,       _,                      0) \
    X(kerberosRealm,                      setKerberosRealm,                       "KerberosRealm",                      Text,       _,                      0) \
    X(licenseID,                          setLicenseID,                           "LicenseID",                          Text,       _,                      0) \
    X(linkedGatewayId,                    setLinkedGatewayId,                     "LinkedGatewayId",                    Text,       _,                      0) \
    X(loadBalancingDrain,                 setLoadBalancingDrain,                  "LoadBalancingDrain",                 Bool,       _,                      0) \
    X(loadBalancingWeight,                setLoadBalancingWeight,                 "LoadBalancingWeight",                Int,        _,                      0) \
    X(members,                            setMembers,                             "Members",                            RecordList, QuenduvarGateway,       0) \
    X(name,                               setName,                                "Name",                               Text,       _,                      0) \
    X(networkAccessRules,                 setNetworkAccessRules,                  "NetworkAccessRules",                 Record,     NetworkAccessRules,     0) \
    X(publicKeyId,                        setPublicKeyId,                         "PublicKeyId",                        Text,       _,                      0) \
    X(rdpPort,                            setRdpPort,                             "RdpPort",                            Int,        _,                      0) \
    X(tcpHostname,                        setTcpHostname,                         "TcpHostname",                        Text,       _,                      0) \
    X(updateRequestedDate,                setUpdateRequestedDate,                 "UpdateRequestedDate",                DateTime,   _,                      0) \
    X(updateRequestedVersion,             setUpdateRequestedVersion,              "UpdateRequestedVersion",             Text,       _,                      0) \
    X(updateRequestedWhenNoActiveSession, setUpdateRequestedWhenNoActiveSession,  "UpdateRequestedWhenNoActiveSession", Bool,       _,                      0) \
    X(updateStartDate,                    setUpdateStartDate,                     "UpdateStartDate",                    DateTime,   _,                      0) \
    X(updateStatus,                       setUpdateStatus,                        "UpdateStatus",                       Enum,       GatewayUpdateStatus,    0)

class QuenduvarGateway : public Record {
    QV_RECORD(QuenduvarGateway, Record, QV_FIELDS_QuenduvarGateway)
};

} // namespace models
