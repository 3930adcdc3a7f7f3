#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/DefaultBoolean.h"

namespace models {

// Per-user security overrides of a server user; "atelionOfflineMode" 0 forbids offline use of
// the data source by this program.
#define QV_FIELDS_CustomSecurity(X) \
    X(allowPersonalConnection,  setAllowPersonalConnection,  "allowPersonalConnection",  Bool, _,              0) \
    X(azureADFederation,        setAzureADFederation,        "azureADFederation",        Text, _,              0) \
    X(containedDatabaseUser,    setContainedDatabaseUser,    "containedDatabaseUser",    Bool, _,              0) \
    X(offlineMode,              setOfflineMode,              "offlineMode",              Int,  _,              0) \
    X(selectedDayOfWeek,        setSelectedDayOfWeek,        "selectedDayOfWeek",        Int,  _,              0) \
    X(timeBasedUsageDays,       setTimeBasedUsageDays,       "timeBasedUsageDays",       Int,  _,              0) \
    X(timeBasedUsageHours,      setTimeBasedUsageHours,      "timeBasedUsageHours",      Int,  _,              0) \
    X(timeBasedUsageEndTime,    setTimeBasedUsageEndTime,    "timeBasedUsageEndTime",    Text, _,              0) \
    X(timeBasedUsageStartTime,  setTimeBasedUsageStartTime,  "timeBasedUsageStartTime",  Text, _,              0) \
    X(tlsOption,                setTlsOption,                "tlsOption",                Any,  _,              0) \
    X(disableSqlUserManagement, setDisableSqlUserManagement, "disableSqlUserManagement", Bool, _,              0) \
    X(atelionOfflineMode,       setAtelionOfflineMode,       "atelionOfflineMode",       Int,  _,              0) \
    X(isEmpty,                  setIsEmpty,                  "isEmpty",                  Bool, _,              0) \
    X(allowDragAndDrop,         setAllowDragAndDrop,         "allowDragAndDrop",         Bool, _,              0) \
    X(hasUserVaultAccess,       setHasUserVaultAccess,       "hasUserVaultAccess",       Enum, DefaultBoolean, 0)
class CustomSecurity : public Record {
    QV_RECORD(CustomSecurity, Record, QV_FIELDS_CustomSecurity)
};

} // namespace models
