#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/ConnectionType.h"

namespace models {

// An entry linked to an access request. A missing type stays unknown (no default).
#define QV_FIELDS_AccessRequestLinkedConnection(X) \
    X(id,                 setId,                 "id",                 Text,          _,                                     0) \
    X(name,               setName,               "name",               Text,          _,                                     0) \
    X(customImageBytes,   setCustomImageBytes,   "customImageBytes",   RawList,       _,                                     IntList) \
    X(customImageId,      setCustomImageId,      "customImageId",      Text,          _,                                     0) \
    X(imageName,          setImageName,          "imageName",          Text,          _,                                     0) \
    X(connectionType,     setConnectionType,     "connectionType",     Enum,          ConnectionType,                        0) \
    X(connectionSubType,  setConnectionSubType,  "connectionSubType",  Text,          _,                                     0) \
    X(isParentConnection, setIsParentConnection, "isParentConnection", Bool,          _,                                     0)
class AccessRequestLinkedConnection : public Record {
    QV_RECORD(AccessRequestLinkedConnection, Record, QV_FIELDS_AccessRequestLinkedConnection)
};

} // namespace models
