#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/ActiveDirectoryComputerType.h"
#include "models/enums/ActiveDirectoryDomainType.h"
#include "models/enums/ActiveDirectoryFilterMode.h"
#include "models/enums/ActiveDirectorySearchScope.h"

namespace models {

#define QV_FIELDS_ActiveDirectoryConsoleConnection(X) \
    X(computerType,               setComputerType,               "ComputerType",                Enum,  ActiveDirectoryComputerType,  0) \
    X(domain,                     setDomain,                     "Domain",                      Text,  _,                            Resolve) \
    X(domainControllerSelection,  setDomainControllerSelection,  "DomainControllerSelection",   Enum,  ActiveDirectoryDomainType,    0) \
    X(filterModeComputer,         setFilterModeComputer,         "FilterModeComputer",          Enum,  ActiveDirectoryFilterMode,    0) \
    X(filterModeGroup,            setFilterModeGroup,            "FilterModeGroup",             Enum,  ActiveDirectoryFilterMode,    0) \
    X(filterModePrinter,          setFilterModePrinter,          "FilterModePrinter",           Enum,  ActiveDirectoryFilterMode,    0) \
    X(filterModeUser,             setFilterModeUser,             "FilterModeUser",              Enum,  ActiveDirectoryFilterMode,    0) \
    X(host,                       setHost,                       "Host",                        Text,  _,                            Resolve) \
    X(isLDAPS,                    setIsLDAPS,                    "IsLDAPS",                     Bool,  _,                            0) \
    X(ldapsCustomPort,            setLDAPSCustomPort,            "LDAPSCustomPort",             Int,   _,                            0) \
    X(organisationalUnit,         setOrganisationalUnit,         "OrganisationalUnit",          Text,  _,                            Resolve) \
    X(otherFilterComputer,        setOtherFilterComputer,        "OtherFilterComputer",         Text,  _,                            Resolve) \
    X(otherFilterGroup,           setOtherFilterGroup,           "OtherFilterGroup",            Text,  _,                            Resolve) \
    X(otherFilterPrinter,         setOtherFilterPrinter,         "OtherFilterPrinter",          Text,  _,                            Resolve) \
    X(otherFilterUser,            setOtherFilterUser,            "OtherFilterUser",             Text,  _,                            Resolve) \
    X(password,                   setPassword,                   "Password",                    Text,  _,                            Secret | Resolve) \
    X(resolveIPAddress,           setResolveIPAddress,           "ResolveIPAddress",            Bool,  _,                            0) \
    X(safePassword,               setSafePassword,               "SafePassword",                Text,  _,                            Secret | Resolve) \
    X(searchScope,                setSearchScope,                "SearchScope",                 Enum,  ActiveDirectorySearchScope,   0) \
    X(showComputersOnDashboard,   setShowComputersOnDashboard,   "ShowComputersOnDashboard",    Bool,  _,                            0) \
    X(showGroupsOnDashboard,      setShowGroupsOnDashboard,      "ShowGroupsOnDashboard",       Bool,  _,                            0) \
    X(showPrintersOnDashboard,    setShowPrintersOnDashboard,    "ShowPrintersOnDashboard",     Bool,  _,                            0) \
    X(showUsersOnDashboard,       setShowUsersOnDashboard,       "ShowUsersOnDashboard",        Bool,  _,                            0) \
    X(userName,                   setUserName,                   "UserName",                    Text,  _,                            Resolve)

class ActiveDirectoryConsoleConnection : public BaseConnection {
    QV_RECORD(ActiveDirectoryConsoleConnection, BaseConnection, QV_FIELDS_ActiveDirectoryConsoleConnection)
};

} // namespace models
