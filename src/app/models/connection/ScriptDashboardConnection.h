#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/ScriptDashboardScriptsMode.h"

namespace models {

// A dashboard of scripts. "LocaFolder" is the stored spelling.
#define QV_FIELDS_ScriptDashboardConnection(X) \
    X(includeSharedVaultEntries,  setIncludeSharedVaultEntries,  "IncludeSharedVaultEntries",   Bool,      _,                           0) \
    X(includeSystemVaultEntries,  setIncludeSystemVaultEntries,  "IncludeSystemVaultEntries",   Bool,      _,                           0) \
    X(includeUserVaultEntries,    setIncludeUserVaultEntries,    "IncludeUserVaultEntries",     Bool,      _,                           0) \
    X(locaFolder,                 setLocaFolder,                 "LocaFolder",                  Text,      _,                           Resolve) \
    X(sharedScriptsIDs,           setSharedScriptsIDs,           "SharedScriptsIDs",            TextList,  _,                           0) \
    X(sharedScriptsMode,          setSharedScriptsMode,          "SharedScriptsMode",           Enum,      ScriptDashboardScriptsMode,  0) \
    X(systemScriptsIDs,           setSystemScriptsIDs,           "SystemScriptsIDs",            TextList,  _,                           0) \
    X(systemScriptsMode,          setSystemScriptsMode,          "SystemScriptsMode",           Enum,      ScriptDashboardScriptsMode,  0)

class ScriptDashboardConnection : public BaseConnection {
    QV_RECORD(ScriptDashboardConnection, BaseConnection, QV_FIELDS_ScriptDashboardConnection)
};

} // namespace models
