#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models::server {

// One row of an entry's connection log as the server reports it (its camelCase form; the
// connection settings carry a PascalCase namesake). The type stays a plain code.
#define QV_FIELDS_ConnectionLogEntity(X) \
    X(customImageId,      setCustomImageId,      "customImageId",      Text,          _,                                     0) \
    X(connectionType,     setConnectionType,     "connectionType",     Int,           _,                                     0) \
    X(connectionSubType,  setConnectionSubType,  "connectionSubType",  Text,          _,                                     0) \
    X(id,                 setId,                 "id",                 Text,          _,                                     0) \
    X(application,        setApplication,        "application",        Text,          _,                                     0) \
    X(connectionID,       setConnectionID,       "connectionID",       Text,          _,                                     0) \
    X(connectionName,     setConnectionName,     "connectionName",     Text,          _,                                     0) \
    X(connectionTypeName, setConnectionTypeName, "connectionTypeName", Text,          _,                                     0) \
    X(connectionUsername, setConnectionUsername, "connectionUsername", Text,          _,                                     0) \
    X(creationDate,       setCreationDate,       "creationDate",       DateTime,      _,                                     0) \
    X(hostName,           setHostName,           "hostName",           Text,          _,                                     0) \
    X(loggedUserName,     setLoggedUserName,     "loggedUserName",     Text,          _,                                     0) \
    X(machineName,        setMachineName,        "machineName",        Text,          _,                                     0) \
    X(message,            setMessage,            "message",            Text,          _,                                     0) \
    X(messageType,        setMessageType,        "messageType",        Int,           _,                                     0) \
    X(originalCulture,    setOriginalCulture,    "originalCulture",    Text,          _,                                     0) \
    X(repositoryID,       setRepositoryID,       "repositoryID",       Text,          _,                                     0) \
    X(startDateTime,      setStartDateTime,      "startDateTime",      DateTime,      _,                                     0) \
    X(startDateTimeUTC,   setStartDateTimeUTC,   "startDateTimeUTC",   DateTime,      _,                                     0) \
    X(supportClose,       setSupportClose,       "supportClose",       Bool,          _,                                     0) \
    X(userInfoId,         setUserInfoId,         "userInfoId",         Text,          _,                                     0) \
    X(username,           setUsername,           "username",           Text,          _,                                     0) \
    X(version,            setVersion,            "version",            Text,          _,                                     0)
class ConnectionLogEntity : public Record {
    QV_RECORD(ConnectionLogEntity, Record, QV_FIELDS_ConnectionLogEntity)
};

} // namespace models::server
