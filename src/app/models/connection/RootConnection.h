#pragma once

#include "models/BaseConnection.h"
#include "models/enums/HandbookTemplateType.h"
#include "models/enums/TagConfigurationMode.h"
#include "models/connection/DataSourcePermission.h"
#include "models/connection/HandbookStyleSheet.h"
#include "models/connection/HandbookTemplate.h"
#include "models/connection/RootMigration.h"
#include "models/connection/VaultVariable.h"

namespace models {

// The settings of a vault's root entry. Held under "Root"; "Migration" and
// "HasMigration" follow "IsEmpty".
#define QV_FIELDS_RootConnection(X) \
    X(allowClearPasswordHistory,       setAllowClearPasswordHistory,       "AllowClearPasswordHistory",       Bool,          _,                    0) \
    X(allowDataEntryMultiSelect,       setAllowDataEntryMultiSelect,       "AllowDataEntryMultiSelect",       Bool,          _,                    0) \
    X(allowInformationNote,            setAllowInformationNote,            "AllowInformationNote",            Bool,          _,                    0) \
    X(allowRTF,                        setAllowRTF,                        "AllowRTF",                        Bool,          _,                    0) \
    X(allowVPNChaining,                setAllowVPNChaining,                "AllowVPNChaining",                Bool,          _,                    0) \
    X(dataVersion,                     setDataVersion,                     "DataVersion",                     Int,           _,                    0) \
    X(description,                     setDescription,                     "Description",                     Text,          _,                    Resolve) \
    X(domain,                          setDomain,                          "Domain",                          Text,          _,                    Resolve) \
    X(forceDefaultStatus,              setForceDefaultStatus,              "ForceDefaultStatus",              Text,          _,                    Resolve) \
    X(forceDefaultStatusMessage,       setForceDefaultStatusMessage,       "ForceDefaultStatusMessage",       Text,          _,                    Resolve) \
    X(handbookDefaultCustomTemplateID, setHandbookDefaultCustomTemplateID, "HandbookDefaultCustomTemplateID", Text,          _,                    Resolve) \
    X(handbookStyleSheets,             setHandbookStyleSheets,             "HandbookStyleSheets",             RecordList,    HandbookStyleSheet,   Resolve) \
    X(handbookTemplates,               setHandbookTemplates,               "HandbookTemplates",               RecordList,    HandbookTemplate,     Resolve) \
    X(handbookTemplateType,            setHandbookTemplateType,            "HandbookTemplateType",            Enum,          HandbookTemplateType, 0) \
    X(password,                        setPassword,                        "Password",                        Text,          _,                    Secret | Resolve) \
    X(permissions,                     setPermissions,                     "Permissions",                     RecordList,    DataSourcePermission, Resolve) \
    X(safePassword,                    setSafePassword,                    "SafePassword",                    Text,          _,                    Secret | Resolve) \
    X(tagConfigurationMode,            setTagConfigurationMode,            "TagConfigurationMode",            Enum,          TagConfigurationMode, 0) \
    X(treeViewCustomField1ColumnLabel, setTreeViewCustomField1ColumnLabel, "TreeViewCustomField1ColumnLabel", Text,          _,                    Resolve) \
    X(treeViewCustomField2ColumnLabel, setTreeViewCustomField2ColumnLabel, "TreeViewCustomField2ColumnLabel", Text,          _,                    Resolve) \
    X(treeViewCustomField3ColumnLabel, setTreeViewCustomField3ColumnLabel, "TreeViewCustomField3ColumnLabel", Text,          _,                    Resolve) \
    X(treeViewCustomField4ColumnLabel, setTreeViewCustomField4ColumnLabel, "TreeViewCustomField4ColumnLabel", Text,          _,                    Resolve) \
    X(treeViewCustomField5ColumnLabel, setTreeViewCustomField5ColumnLabel, "TreeViewCustomField5ColumnLabel", Text,          _,                    Resolve) \
    X(userName,                        setUserName,                        "UserName",                        Text,          _,                    Resolve) \
    X(variables,                       setVariables,                       "Variables",                       RecordList,    VaultVariable,        Resolve) \
    X(isEmpty,                         setIsEmpty,                         "IsEmpty",                         Bool,          _,                    0) \
    X(migration,                       setMigration,                       "Migration",                       Record,        RootMigration,        Resolve) \
    X(hasMigration,                    setHasMigration,                    "HasMigration",                    Bool,          _,                    0)

class RootConnection : public BaseConnection {
    QV_RECORD(RootConnection, BaseConnection, QV_FIELDS_RootConnection)
};

} // namespace models
