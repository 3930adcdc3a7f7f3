#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/HyperVConnectionMethod.h"

namespace models {

#define QV_FIELDS_HyperVConnection(X) \
    X(connectionMethod,       setConnectionMethod,       "ConnectionMethod",        Enum,  HyperVConnectionMethod,  0) \
    X(domain,                 setDomain,                 "Domain",                  Text,  _,                       Resolve) \
    X(host,                   setHost,                   "Host",                    Text,  _,                       Resolve) \
    X(instanceCount,          setInstanceCount,          "InstanceCount",           Int,   _,                       0) \
    X(machineID,              setMachineID,              "MachineID",               Text,  _,                       Resolve) \
    X(machineName,            setMachineName,            "MachineName",             Text,  _,                       Resolve) \
    X(monitorVMCPUResource,   setMonitorVMCPUResource,   "MonitorVMCPUResource",    Bool,  _,                       0) \
    X(monitorVMMemoryDemand,  setMonitorVMMemoryDemand,  "MonitorVMMemoryDemand",   Bool,  _,                       0) \
    X(password,               setPassword,               "Password",                Text,  _,                       Secret | Resolve) \
    X(safePassword,           setSafePassword,           "SafePassword",            Text,  _,                       Secret | Resolve) \
    X(templateID,             setTemplateID,             "TemplateID",              Text,  _,                       Resolve) \
    X(userName,               setUserName,               "UserName",                Text,  _,                       Resolve) \
    X(useSSL,                 setUseSSL,                 "UseSSL",                  Bool,  _,                       0)

class HyperVConnection : public BaseConnection {
    QV_RECORD(HyperVConnection, BaseConnection, QV_FIELDS_HyperVConnection)
};

} // namespace models
