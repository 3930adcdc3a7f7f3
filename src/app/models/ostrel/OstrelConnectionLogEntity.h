#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The log entry the client posts when a web-based session through the server's gateway
// reports that it is connected. Only the gateway log builds it (fromGateway); the keys it
// leaves unset are written as null.
#define QV_FIELDS_OstrelConnectionLogEntity(X) \
    X(canModify,                 setCanModify,                 "canModify",                 Bool,          _,                                     0) \
    X(quenduvarGatewayFarmId,    setQuenduvarGatewayFarmId,    "quenduvarGatewayFarmId",    Any,           _,                                     0) \
    X(quenduvarGatewayFarmName,  setQuenduvarGatewayFarmName,  "quenduvarGatewayFarmName",  Text,          _,                                     0) \
    X(quenduvarGatewayId,        setQuenduvarGatewayId,        "quenduvarGatewayId",        Text,          _,                                     0) \
    X(quenduvarGatewayName,      setQuenduvarGatewayName,      "quenduvarGatewayName",      Text,          _,                                     0) \
    X(quenduvarGatewaySessionId, setQuenduvarGatewaySessionId, "quenduvarGatewaySessionId", Text,          _,                                     0) \
    X(duration,                  setDuration,                  "duration",                  Int,           _,                                     0) \
    X(id,                        setId,                        "id",                        Text,          _,                                     0) \
    X(loginHistoryID,            setLoginHistoryID,            "loginHistoryID",            Text,          _,                                     0) \
    X(activeTime,                setActiveTime,                "activeTime",                Any,           _,                                     0) \
    X(activityDuration,          setActivityDuration,          "activityDuration",          Any,           _,                                     0) \
    X(application,               setApplication,               "application",               Text,          _,                                     0) \
    X(closeMode,                 setCloseMode,                 "closeMode",                 Any,           _,                                     0) \
    X(closePrompt,               setClosePrompt,               "closePrompt",               Text,          _,                                     0) \
    X(comment,                   setComment,                   "comment",                   Text,          _,                                     0) \
    X(connectionID,              setConnectionID,              "connectionID",              Text,          _,                                     0) \
    X(connectionName,            setConnectionName,            "connectionName",            Text,          _,                                     0) \
    X(connectionTypeName,        setConnectionTypeName,        "connectionTypeName",        Text,          _,                                     0) \
    X(connectionUsername,        setConnectionUsername,        "connectionUsername",        Text,          _,                                     0) \
    X(cost,                      setCost,                      "cost",                      Any,           _,                                     0) \
    X(creationDate,              setCreationDate,              "creationDate",              Any,           _,                                     0) \
    X(credentialConnectionID,    setCredentialConnectionID,    "credentialConnectionID",    Any,           _,                                     0) \
    X(customField1,              setCustomField1,              "customField1",              Text,          _,                                     0) \
    X(customField2,              setCustomField2,              "customField2",              Text,          _,                                     0) \
    X(customField3,              setCustomField3,              "customField3",              Text,          _,                                     0) \
    X(data,                      setData,                      "data",                      Text,          _,                                     0) \
    X(details,                   setDetails,                   "details",                   Text,          _,                                     0) \
    X(detailsID,                 setDetailsID,                 "detailsID",                 Any,           _,                                     0) \
    X(endDateTime,               setEndDateTime,               "endDateTime",               Any,           _,                                     0) \
    X(endDateTimeUTC,            setEndDateTimeUTC,            "endDateTimeUTC",            Any,           _,                                     0) \
    X(groupName,                 setGroupName,                 "groupName",                 Text,          _,                                     0) \
    X(hasRecording,              setHasRecording,              "hasRecording",              Any,           _,                                     0) \
    X(vault,                     setVault,                     "vault",                     Text,          _,                                     0) \
    X(hostName,                  setHostName,                  "hostName",                  Text,          _,                                     0) \
    X(isEmbedded,                setIsEmbedded,                "isEmbedded",                Any,           _,                                     0) \
    X(isPrivate,                 setIsPrivate,                 "isPrivate",                 Bool,          _,                                     0) \
    X(loggedUserName,            setLoggedUserName,            "loggedUserName",            Text,          _,                                     0) \
    X(machineName,               setMachineName,               "machineName",               Text,          _,                                     0) \
    X(manualClosedBy,            setManualClosedBy,            "manualClosedBy",            Text,          _,                                     0) \
    X(manualEndDateTime,         setManualEndDateTime,         "manualEndDateTime",         Any,           _,                                     0) \
    X(message,                   setMessage,                   "message",                   Text,          _,                                     0) \
    X(messageType,               setMessageType,               "messageType",               Int,           _,                                     0) \
    X(messageSubType,            setMessageSubType,            "messageSubType",            Any,           _,                                     0) \
    X(openMode,                  setOpenMode,                  "openMode",                  Any,           _,                                     0) \
    X(originalCulture,           setOriginalCulture,           "originalCulture",           Text,          _,                                     0) \
    X(originalRepositoryID,      setOriginalRepositoryID,      "originalRepositoryID",      Any,           _,                                     0) \
    X(pamCredentialID,           setPamCredentialID,           "pamCredentialID",           Any,           _,                                     0) \
    X(privateUserID,             setPrivateUserID,             "privateUserID",             Any,           _,                                     0) \
    X(processExitCode,           setProcessExitCode,           "processExitCode",           Any,           _,                                     0) \
    X(prompt,                    setPrompt,                    "prompt",                    Text,          _,                                     0) \
    X(recordingID,               setRecordingID,               "recordingID",               Any,           _,                                     0) \
    X(preserveRecording,         setPreserveRecording,         "preserveRecording",         Any,           _,                                     0) \
    X(repositoryID,              setRepositoryID,              "repositoryID",              Any,           _,                                     0) \
    X(startDateTime,             setStartDateTime,             "startDateTime",             Any,           _,                                     0) \
    X(startDateTimeUTC,          setStartDateTimeUTC,          "startDateTimeUTC",          Any,           _,                                     0) \
    X(status,                    setStatus,                    "status",                    Text,          _,                                     0) \
    X(supportClose,              setSupportClose,              "supportClose",              Any,           _,                                     0) \
    X(targetID,                  setTargetID,                  "targetID",                  Any,           _,                                     0) \
    X(targetName,                setTargetName,                "targetName",                Text,          _,                                     0) \
    X(ticketNumber,              setTicketNumber,              "ticketNumber",              Text,          _,                                     0) \
    X(userInfoID,                setUserInfoID,                "userInfoID",                Any,           _,                                     0) \
    X(username,                  setUsername,                  "username",                  Text,          _,                                     0) \
    X(version,                   setVersion,                   "version",                   Text,          _,                                     0)
class OstrelConnectionLogEntity : public Record {
    QV_RECORD(OstrelConnectionLogEntity, Record, QV_FIELDS_OstrelConnectionLogEntity)

public:
    // The entry of a gateway session: the entry's id, the gateway's id and the session's
    // id (which is also the log entry's id); message type 4, duration 0.
    static OstrelConnectionLogEntity fromGateway(const QString& entryId, const QString& gatewayId,
                                                 const QString& gatewaySessionId);
};

} // namespace models
