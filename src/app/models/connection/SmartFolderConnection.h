#pragma once

#include "models/BaseConnection.h"
#include "models/enums/SmartFolderSearchMode.h"

namespace models {

// A folder whose content is a search. Held under "SmartFolder".
#define QV_FIELDS_SmartFolderConnection(X) \
    X(nameToSearch,          setNameToSearch,          "NameToSearch",          Text, _,                     Resolve) \
    X(powerShellCommand,     setPowerShellCommand,     "PowerShellCommand",     Text, _,                     Resolve) \
    X(requireAllTags,        setRequireAllTags,        "RequireAllTags",        Bool, _,                     0) \
    X(showSubConnections,    setShowSubConnections,    "ShowSubConnections",    Bool, _,                     0) \
    X(smartFolderSearchMode, setSmartFolderSearchMode, "SmartFolderSearchMode", Enum, SmartFolderSearchMode, 0) \
    X(tagsToSearch,          setTagsToSearch,          "TagsToSearch",          Text, _,                     Resolve)

class SmartFolderConnection : public BaseConnection {
    QV_RECORD(SmartFolderConnection, BaseConnection, QV_FIELDS_SmartFolderConnection)
};

} // namespace models
