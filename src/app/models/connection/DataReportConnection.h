#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/DataReportParameter.h"
#include "models/enums/ConnectionStringDataProviderType.h"
#include "models/enums/ConnectionStringDataSourceType.h"

namespace models {

#define QV_FIELDS_DataReportConnection(X) \
    X(connectionString,                    setConnectionString,                    "ConnectionString",                     Text,        _,                                 Secret | Resolve) \
    X(connectionStringAdvancedParameters,  setConnectionStringAdvancedParameters,  "ConnectionStringAdvancedParameters",   Text,        _,                                 Resolve) \
    X(dataProviderType,                    setDataProviderType,                    "DataProviderType",                     Enum,        ConnectionStringDataProviderType,  0) \
    X(dataReportParameters,                setDataReportParameters,                "DataReportParameters",                 RecordList,  DataReportParameter,               Resolve) \
    X(dataSourceType,                      setDataSourceType,                      "DataSourceType",                       Enum,        ConnectionStringDataSourceType,    0) \
    X(domain,                              setDomain,                              "Domain",                               Text,        _,                                 Resolve) \
    X(fitColumnsToContent,                 setFitColumnsToContent,                 "FitColumnsToContent",                  Bool,        _,                                 0) \
    X(host,                                setHost,                                "Host",                                 Text,        _,                                 Resolve) \
    X(password,                            setPassword,                            "Password",                             Text,        _,                                 Secret | Resolve) \
    X(query,                               setQuery,                               "Query",                                Text,        _,                                 Resolve) \
    X(safeConnectionString,                setSafeConnectionString,                "SafeConnectionString",                 Text,        _,                                 Secret | Resolve) \
    X(safePassword,                        setSafePassword,                        "SafePassword",                         Text,        _,                                 Secret | Resolve) \
    X(showParametersInReportHeader,        setShowParametersInReportHeader,        "ShowParametersInReportHeader",         Bool,        _,                                 0) \
    X(url,                                 setUrl,                                 "Url",                                  Text,        _,                                 Resolve) \
    X(userName,                            setUserName,                            "UserName",                             Text,        _,                                 Resolve)

class DataReportConnection : public BaseConnection {
    QV_RECORD(DataReportConnection, BaseConnection, QV_FIELDS_DataReportConnection)
};

} // namespace models
