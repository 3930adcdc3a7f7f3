#pragma once

#include "models/BaseConnection.h"
#include "models/enums/ConnectionStringDataProviderType.h"
#include "models/enums/ConnectionStringDataSourceType.h"
#include "models/enums/DefaultEntryAction.h"
#include "models/enums/GroupConnectionType.h"

namespace models {

// The settings of a folder entry. Held under "GroupDetails". "IsCredendialOnly"
// is the key as stored.
#define QV_FIELDS_GroupConnection(X) \
    X(connectionString,                   setConnectionString,                   "ConnectionString",                   Text, _,                                Secret | Resolve) \
    X(connectionStringAdvancedParameters, setConnectionStringAdvancedParameters, "ConnectionStringAdvancedParameters", Text, _,                                Resolve) \
    X(connectionSubType,                  setConnectionSubType,                  "ConnectionSubType",                  Text, _,                                Resolve) \
    X(dataProviderType,                   setDataProviderType,                   "DataProviderType",                   Enum, ConnectionStringDataProviderType, 0) \
    X(dataSourceType,                     setDataSourceType,                     "DataSourceType",                     Enum, ConnectionStringDataSourceType,   0) \
    X(defaultAction,                      setDefaultAction,                      "DefaultAction",                      Enum, DefaultEntryAction,               0) \
    X(domain,                             setDomain,                             "Domain",                             Text, _,                                Resolve) \
    X(groupType,                          setGroupType,                          "GroupType",                          Enum, GroupConnectionType,              0) \
    X(host,                               setHost,                               "Host",                               Text, _,                                Resolve) \
    X(ip,                                 setIp,                                 "IP",                                 Text, _,                                Resolve) \
    X(isCredendialOnly,                   setIsCredendialOnly,                   "IsCredendialOnly",                   Bool, _,                                0) \
    X(isSessionToolOnly,                  setIsSessionToolOnly,                  "IsSessionToolOnly",                  Bool, _,                                0) \
    X(isVirtual,                          setIsVirtual,                          "IsVirtual",                          Bool, _,                                0) \
    X(password,                           setPassword,                           "Password",                           Text, _,                                Secret | Resolve) \
    X(safeConnectionString,               setSafeConnectionString,               "SafeConnectionString",               Text, _,                                Secret | Resolve) \
    X(safePassword,                       setSafePassword,                       "SafePassword",                       Text, _,                                Secret | Resolve) \
    X(userName,                           setUserName,                           "UserName",                           Text, _,                                Resolve) \
    X(isEmpty,                            setIsEmpty,                            "IsEmpty",                            Bool, _,                                0)

class GroupConnection : public BaseConnection {
    QV_RECORD(GroupConnection, BaseConnection, QV_FIELDS_GroupConnection)
};

} // namespace models
