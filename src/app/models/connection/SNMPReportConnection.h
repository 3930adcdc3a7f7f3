#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/SnmpAuthenticationProtocol.h"
#include "models/enums/SnmpCommand.h"
#include "models/enums/SnmpDestinationEngine.h"
#include "models/enums/SnmpPrivacyProtocol.h"
#include "models/enums/SnmpSecurityLevel.h"
#include "models/enums/SnmpVersion.h"

namespace models {

// An SNMP query. Its "SafePassword" has no clear twin here: a "Password" member is not
// read.
#define QV_FIELDS_SNMPReportConnection(X) \
    X(authenticationPassphrase,      setAuthenticationPassphrase,      "AuthenticationPassphrase",       Text,  _,                           Secret | Resolve) \
    X(authenticationProtocol,        setAuthenticationProtocol,        "AuthenticationProtocol",         Enum,  SnmpAuthenticationProtocol,  0) \
    X(command,                       setCommand,                       "Command",                        Enum,  SnmpCommand,                 0) \
    X(community,                     setCommunity,                     "Community",                      Text,  _,                           Secret | Resolve) \
    X(contextEngineID,               setContextEngineID,               "ContextEngineID",                Text,  _,                           Resolve) \
    X(contextName,                   setContextName,                   "ContextName",                    Text,  _,                           Resolve) \
    X(destinationEngine,             setDestinationEngine,             "DestinationEngine",              Enum,  SnmpDestinationEngine,       0) \
    X(host,                          setHost,                          "Host",                           Text,  _,                           Resolve) \
    X(mibDirectory,                  setMIBDirectory,                  "MIBDirectory",                   Text,  _,                           Resolve) \
    X(oids,                          setOIDs,                          "OIDs",                           Text,  _,                           Resolve) \
    X(privacyPassphrase,             setPrivacyPassphrase,             "PrivacyPassphrase",              Text,  _,                           Secret | Resolve) \
    X(privacyProtocol,               setPrivacyProtocol,               "PrivacyProtocol",                Enum,  SnmpPrivacyProtocol,         0) \
    X(promptForOptions,              setPromptForOptions,              "PromptForOptions",               Bool,  _,                           0) \
    X(safeAuthenticationPassphrase,  setSafeAuthenticationPassphrase,  "SafeAuthenticationPassphrase",   Text,  _,                           Secret | Resolve) \
    X(safeCommunity,                 setSafeCommunity,                 "SafeCommunity",                  Text,  _,                           Secret | Resolve) \
    X(safePassword,                  setSafePassword,                  "SafePassword",                   Text,  _,                           Secret | Resolve) \
    X(safePrivacyPassphrase,         setSafePrivacyPassphrase,         "SafePrivacyPassphrase",          Text,  _,                           Secret | Resolve) \
    X(securityEngineID,              setSecurityEngineID,              "SecurityEngineID",               Text,  _,                           Resolve) \
    X(securityLevel,                 setSecurityLevel,                 "SecurityLevel",                  Enum,  SnmpSecurityLevel,           0) \
    X(securityName,                  setSecurityName,                  "SecurityName",                   Text,  _,                           Resolve) \
    X(trimMIBNames,                  setTrimMIBNames,                  "TrimMIBNames",                   Bool,  _,                           0) \
    X(version,                       setVersion,                       "Version",                        Enum,  SnmpVersion,                 0)

class SNMPReportConnection : public BaseConnection {
    QV_RECORD(SNMPReportConnection, BaseConnection, QV_FIELDS_SNMPReportConnection)
};

} // namespace models
