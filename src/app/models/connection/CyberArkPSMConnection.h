#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

#define QV_FIELDS_CyberArkPSMConnection(X) \
    X(alwaysAskPassword,         setAlwaysAskPassword,         "AlwaysAskPassword",          Bool,      _,  0) \
    X(component,                 setComponent,                 "Component",                  Text,      _,  Resolve) \
    X(componentList,             setComponentList,             "ComponentList",              TextList,  _,  0) \
    X(cyberArkAAMConnectionID,   setCyberArkAAMConnectionID,   "CyberArkAAMConnectionID",    Text,      _,  Resolve) \
    X(cyberArkJumpConnectionID,  setCyberArkJumpConnectionID,  "CyberArkJumpConnectionID",   Text,      _,  Resolve) \
    X(cyberArkServer,            setCyberArkServer,            "CyberArkServer",             Text,      _,  Resolve) \
    X(domain,                    setDomain,                    "Domain",                     Text,      _,  Resolve) \
    X(host,                      setHost,                      "Host",                       Text,      _,  Resolve) \
    X(password,                  setPassword,                  "Password",                   Text,      _,  Secret | Resolve) \
    X(privilegedAccount,         setPrivilegedAccount,         "PrivilegedAccount",          Text,      _,  Resolve) \
    X(safePassword,              setSafePassword,              "SafePassword",               Text,      _,  Secret | Resolve) \
    X(templateID,                setTemplateID,                "TemplateID",                 Text,      _,  Resolve) \
    X(useCyberArkMFACaching,     setUseCyberArkMFACaching,     "UseCyberArkMFACaching",      Bool,      _,  0) \
    X(useMyAccountSettings,      setUseMyAccountSettings,      "UseMyAccountSettings",       Bool,      _,  0) \
    X(username,                  setUsername,                  "Username",                   Text,      _,  Resolve)

class CyberArkPSMConnection : public BaseConnection {
    QV_RECORD(CyberArkPSMConnection, BaseConnection, QV_FIELDS_CyberArkPSMConnection)
};

} // namespace models
