#pragma once

#include "models/RecordExtras.h"

#include <QStringList>

#include "models/RecordMacros.h"
#include "models/RecordRules.h"
#include "models/enums/ConnectionExportType.h"
#include "models/enums/SearchItemSubConnectionMode.h"
#include "models/ostrel/SearchEngineConditionGroup.h"

namespace models {

// The body of a multi-vault search: the root condition group and the vaults to search. The
// export type and sub-connection mode travel by name; the client never sets them.
#define QV_FIELDS_SearchEngineParameters(X) \
    X(data,                setData,                "data",                Record,        SearchEngineConditionGroup,            0) \
    X(description,         setDescription,         "description",         Text,          _,                                     0) \
    X(exportType,          setExportType,          "exportType",          Enum,          ConnectionExportType,                  ByName) \
    X(hideDuplicates,      setHideDuplicates,      "hideDuplicates",      Bool,          _,                                     0) \
    X(includePamVaults,    setIncludePamVaults,    "includePamVaults",    Bool,          _,                                     0) \
    X(includePrivateVault, setIncludePrivateVault, "includePrivateVault", Bool,          _,                                     0) \
    X(includeSystemVault,  setIncludeSystemVault,  "includeSystemVault",  Bool,          _,                                     0) \
    X(name,                setName,                "name",                Text,          _,                                     0) \
    X(repositoryIDs,       setRepositoryIDs,       "repositoryIDs",       TextList,      _,                                     0) \
    X(subConnectionMode,   setSubConnectionMode,   "subConnectionMode",   Enum,          SearchItemSubConnectionMode,           ByName)
class SearchEngineParameters : public Record {
    QV_RECORD(SearchEngineParameters, Record, QV_FIELDS_SearchEngineParameters)

public:
    // A search of these vaults with this condition tree; the private vault is always included.
    static SearchEngineParameters forVaults(const QStringList& repositoryIds, const SearchEngineConditionGroup& root);
};

} // namespace models
