#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/connection/BaseConnectionInfo.h"
#include "models/ostrel/ConnectionInfoEntity.h"

namespace models {

// The content of an entries attachment: the chosen entry ids as sent, and the entries'
// summaries as the server returns them. "baseConnectionsInfos" and "connectionObjects"
// describe the same entries at the same positions (a null summary stays null). A summary
// item is written by its own kind (a recent or favourite item keeps its keys).
#define QV_FIELDS_ConnectionAttachmentContent(X) \
    X(baseConnectionsInfos, setBaseConnectionsInfos, "baseConnectionsInfos", RecordList,    BaseConnectionInfo,                    0) \
    X(connectionIds,        setConnectionIds,        "connectionIds",        TextList,      _,                                     StrictList) \
    X(connectionObjects,    setConnectionObjects,    "connectionObjects",    RecordList,    ConnectionInfoEntity,                  0) \
    X(message,              setMessage,              "message",              Text,          _,                                     0) \
    X(repositoryId,         setRepositoryId,         "repositoryId",         Text,          _,                                     0)
class ConnectionAttachmentContent : public Record {
    QV_RECORD(ConnectionAttachmentContent, Record, QV_FIELDS_ConnectionAttachmentContent)
};

} // namespace models
