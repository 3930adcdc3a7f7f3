#pragma once

#include "models/BaseConnection.h"
#include "models/enums/DoubleClickActions.h"
#include "models/enums/VPNOpenMode.h"

namespace models {

// A host entry: the machine, its credential and the templates launched against it.
// Held under "HostDetails".
#define QV_FIELDS_HostConnection(X) \
    X(defaultTemplateID,           setDefaultTemplateID,           "DefaultTemplateID",           Text,     _,                  Resolve) \
    X(domain,                      setDomain,                      "Domain",                      Text,     _,                  Resolve) \
    X(doubleClickAction,           setDoubleClickAction,           "DoubleClickAction",           Enum,     DoubleClickActions, 0) \
    X(host,                        setHost,                        "Host",                        Text,     _,                  Resolve) \
    X(ip,                          setIp,                          "IP",                          Text,     _,                  Resolve) \
    X(password,                    setPassword,                    "Password",                    Text,     _,                  Secret | Resolve) \
    X(promptForHost,               setPromptForHost,               "PromptForHost",               Bool,     _,                  0) \
    X(safePassword,                setSafePassword,                "SafePassword",                Text,     _,                  Secret | Resolve) \
    X(subConnectionToLaunch,       setSubConnectionToLaunch,       "SubConnectionToLaunch",       Text,     _,                  Resolve) \
    X(templateIDList,              setTemplateIDList,              "TemplateIDList",              TextList, _,                  0) \
    X(userName,                    setUserName,                    "UserName",                    Text,     _,                  Resolve) \
    X(useTemplateCredentials,      setUseTemplateCredentials,      "UseTemplateCredentials",      Bool,     _,                  0) \
    X(useTemplateHost,             setUseTemplateHost,             "UseTemplateHost",             Bool,     _,                  0) \
    X(useTemplateInformation,      setUseTemplateInformation,      "UseTemplateInformation",      Bool,     _,                  0) \
    X(useTemplateOtpConfiguration, setUseTemplateOtpConfiguration, "UseTemplateOtpConfiguration", Bool,     _,                  0) \
    X(vpnOpenMode,                 setVpnOpenMode,                 "VPNOpenMode",                 Enum,     VPNOpenMode,        0)

class HostConnection : public BaseConnection {
    QV_RECORD(HostConnection, BaseConnection, QV_FIELDS_HostConnection)
};

} // namespace models
