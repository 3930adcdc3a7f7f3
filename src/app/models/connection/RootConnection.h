#pragma once

#include "models/BaseConnection.h"
#include "models/enums/HandbookTemplateType.h"
#include "models/enums/TagConfigurationMode.h"
#include "models/connection/HandbookStyleSheet.h"
#include "models/connection/HandbookTemplate.h"
#include "models/connection/RootMigration.h"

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
    X(description,                     setDescription,                     "Description",                     Text,          _,                    0) \
    X(domain,                          setDomain,                          "Domain",                          Text,          _,                    0) \
    X(forceDefaultStatus,              setForceDefaultStatus,              "ForceDefaultStatus",              Text,          _,                    0) \
    X(forceDefaultStatusMessage,       setForceDefaultStatusMessage,       "ForceDefaultStatusMessage",       Text,          _,                    0) \
    X(handbookDefaultCustomTemplateID, setHandbookDefaultCustomTemplateID, "HandbookDefaultCustomTemplateID", Text,          _,                    0) \
    X(handbookStyleSheets,             setHandbookStyleSheets,             "HandbookStyleSheets",             RecordList,    HandbookStyleSheet,   0) \
    X(handbookTemplates,               setHandbookTemplates,               "HandbookTemplates",               RecordList,    HandbookTemplate,     0) \
    X(handbookTemplateType,            setHandbookTemplateType,            "HandbookTemplateType",            Enum,          HandbookTemplateType, 0) \
    X(password,                        setPassword,                        "Password",                        Text,          _,                    Secret) \
    X(permissions,                     setPermissions,                     "Permissions",                     RawRecordList, _,                    0) \
    X(safePassword,                    setSafePassword,                    "SafePassword",                    Text,          _,                    Secret) \
    X(tagConfigurationMode,            setTagConfigurationMode,            "TagConfigurationMode",            Enum,          TagConfigurationMode, 0) \
    X(treeViewCustomField1ColumnLabel, setTreeViewCustomField1ColumnLabel, "TreeViewCustomField1ColumnLabel", Text,          _,                    0) \
    X(treeViewCustomField2ColumnLabel, setTreeViewCustomField2ColumnLabel, "TreeViewCustomField2ColumnLabel", Text,          _,                    0) \
    X(treeViewCustomField3ColumnLabel, setTreeViewCustomField3ColumnLabel, "TreeViewCustomField3ColumnLabel", Text,          _,                    0) \
    X(treeViewCustomField4ColumnLabel, setTreeViewCustomField4ColumnLabel, "TreeViewCustomField4ColumnLabel", Text,          _,                    0) \
    X(treeViewCustomField5ColumnLabel, setTreeViewCustomField5ColumnLabel, "TreeViewCustomField5ColumnLabel", Text,          _,                    0) \
    X(userName,                        setUserName,                        "UserName",                        Text,          _,                    0) \
    X(variables,                       setVariables,                       "Variables",                       RawRecordList, _,                    0) \
    X(isEmpty,                         setIsEmpty,                         "IsEmpty",                         Bool,          _,                    0) \
    X(migration,                       setMigration,                       "Migration",                       Record,        RootMigration,        0) \
    X(hasMigration,                    setHasMigration,                    "HasMigration",                    Bool,          _,                    0)

class RootConnection : public BaseConnection {
    QV_RECORD(RootConnection, BaseConnection, QV_FIELDS_RootConnection)
};

} // namespace models
