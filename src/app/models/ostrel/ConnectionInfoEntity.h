#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/ConnectionType.h"
#include "models/enums/IntelligentCacheAction.h"

namespace models {

// The server's summary of one entry inside an entries attachment: name, folder path and
// counters. Two keys are spelt with an "x" by the server.
#define QV_FIELDS_ConnectionInfoEntity(X) \
    X(splittedGroupMain,      setSplittedGroupMain,      "splittedGroupMain",      TextList,      _,                                     StrictList) \
    X(attachmentCount,        setAttachmentCount,        "attachmentCount",        Int,           _,                                     0) \
    X(attachmentPrivateCount, setAttachmentPrivateCount, "attachmentPrivateCount", Int,           _,                                     0) \
    X(connectionType,         setConnectionType,         "connectionType",         Enum,          ConnectionType,                        0) \
    X(connexionTypeIcon,      setConnexionTypeIcon,      "connexionTypeIcon",      Text,          _,                                     0) \
    X(connexionTypeString,    setConnexionTypeString,    "connexionTypeString",    Text,          _,                                     0) \
    X(data,                   setData,                   "data",                   Text,          _,                                     0) \
    X(group,                  setGroup,                  "group",                  Text,          _,                                     0) \
    X(groupMain,              setGroupMain,              "groupMain",              Text,          _,                                     0) \
    X(handbookCount,          setHandbookCount,          "handbookCount",          Int,           _,                                     0) \
    X(id,                     setId,                     "id",                     Text,          _,                                     0) \
    X(intelligentCacheAction, setIntelligentCacheAction, "intelligentCacheAction", Enum,          IntelligentCacheAction,                0) \
    X(inventoryReportCount,   setInventoryReportCount,   "inventoryReportCount",   Int,           _,                                     0) \
    X(isPrivate,              setIsPrivate,              "isPrivate",              Bool,          _,                                     0) \
    X(name,                   setName,                   "name",                   Text,          _,                                     0) \
    X(parentID,               setParentID,               "parentID",               Text,          _,                                     0) \
    X(repositoryID,           setRepositoryID,           "repositoryID",           Text,          _,                                     0) \
    X(todoOpenCount,          setTodoOpenCount,          "todoOpenCount",          Int,           _,                                     0) \
    X(version,                setVersion,                "version",                Text,          _,                                     0)
class ConnectionInfoEntity : public Record {
    QV_RECORD(ConnectionInfoEntity, Record, QV_FIELDS_ConnectionInfoEntity)
};

} // namespace models
