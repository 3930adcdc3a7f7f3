#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// The entry filter of a custom dashboard panel; the panel editor changes it in place.
#define QV_FIELDS_CustomWidgetFilters(X) \
    X(entryStatus,        setEntryStatus,        "EntryStatus",        Text, _, 0) \
    X(nameToSearch,       setNameToSearch,       "NameToSearch",       Text, _, 0) \
    X(requireAllTags,     setRequireAllTags,     "RequireAllTags",     Bool, _, 0) \
    X(showSubConnections, setShowSubConnections, "ShowSubConnections", Bool, _, 0) \
    X(tagsToSearch,       setTagsToSearch,       "TagsToSearch",       Text, _, 0) \
    X(useRegexForName,    setUseRegexForName,    "UseRegexForName",    Bool, _, 0)

class CustomWidgetFilters : public Record {
    QV_RECORD(CustomWidgetFilters, Record, QV_FIELDS_CustomWidgetFilters)
};

} // namespace models
