#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/PamConnectionType.h"

namespace models {

// The summary of the privileged-access provider an account belongs to. A missing type is
// Unknown; the ping date is kept as the server wrote it.
#define QV_FIELDS_ProviderViewModel(X) \
    X(id,                     setId,                     "id",                     Text,          _,                                     0) \
    X(name,                   setName,                   "name",                   Text,          _,                                     0) \
    X(type,                   setType,                   "type",                   Enum,          PamConnectionType,                     0) \
    X(description,            setDescription,            "description",            Text,          _,                                     0) \
    X(lastPingDate,           setLastPingDate,           "lastPingDate",           Text,          _,                                     0) \
    X(isLastPingSuccessful,   setIsLastPingSuccessful,   "isLastPingSuccessful",   Bool,          _,                                     0) \
    X(isPingRunning,          setIsPingRunning,          "isPingRunning",          Bool,          _,                                     0) \
    X(scanConfigurations,     setScanConfigurations,     "scanConfigurations",     Any,           _,                                     0) \
    X(scanConfigurationCount, setScanConfigurationCount, "scanConfigurationCount", Int,           _,                                     0) \
    X(domain,                 setDomain,                 "domain",                 Text,          _,                                     0) \
    X(domainList,             setDomainList,             "domainList",             TextList,      _,                                     StrictList) \
    X(ipAddress,              setIpAddress,              "ipAddress",              Text,          _,                                     0) \
    X(typeDisplayValue,       setTypeDisplayValue,       "typeDisplayValue",       Text,          _,                                     0) \
    X(details,                setDetails,                "details",                Text,          _,                                     0) \
    X(providerTemplate,       setProviderTemplate,       "providerTemplate",       Any,           _,                                     0) \
    X(jitElevationSettings,   setJitElevationSettings,   "jitElevationSettings",   RawRecord,     _,                                     0) \
    X(parentProviderId,       setParentProviderId,       "parentProviderId",       Text,          _,                                     0) \
    X(subProvidersCount,      setSubProvidersCount,      "subProvidersCount",      Int,           _,                                     0)
class ProviderViewModel : public Record {
    QV_RECORD(ProviderViewModel, Record, QV_FIELDS_ProviderViewModel)
};

} // namespace models
