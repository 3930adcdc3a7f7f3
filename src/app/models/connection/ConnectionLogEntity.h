#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// One row of an entry's activity log as the back ends write it. The client sets only "Prompt" (the
// comment typed in the comment prompt) and "TicketNumber"; every other key is carried. Its integer
// codes are plain integers, and "Status" and "Version" are texts. It has no twin.
#define QV_FIELDS_ConnectionLogEntity(X) \
    X(activeTime,                         setActiveTime,                         "ActiveTime",                         Int,      _, 0) \
    X(activityDuration,                   setActivityDuration,                   "ActivityDuration",                   Int,      _, 0) \
    X(application,                        setApplication,                        "Application",                        Text,     _, 0) \
    X(canModify,                          setCanModify,                          "CanModify",                          Bool,     _, 0) \
    X(closeMode,                          setCloseMode,                          "CloseMode",                          Int,      _, 0) \
    X(closePrompt,                        setClosePrompt,                        "ClosePrompt",                        Text,     _, 0) \
    X(comment,                            setComment,                            "Comment",                            Text,     _, 0) \
    X(connectionID,                       setConnectionID,                       "ConnectionID",                       Text,     _, 0) \
    X(connectionName,                     setConnectionName,                     "ConnectionName",                     Text,     _, 0) \
    X(connectionTypeName,                 setConnectionTypeName,                 "ConnectionTypeName",                 Text,     _, 0) \
    X(connectionUsername,                 setConnectionUsername,                 "ConnectionUsername",                 Text,     _, 0) \
    X(cost,                               setCost,                               "Cost",                               Real,     _, 0) \
    X(creationDate,                       setCreationDate,                       "CreationDate",                       DateTime, _, 0) \
    X(credentialConnectionID,             setCredentialConnectionID,             "CredentialConnectionID",             Text,     _, 0) \
    X(customField1,                       setCustomField1,                       "CustomField1",                       Text,     _, 0) \
    X(customField2,                       setCustomField2,                       "CustomField2",                       Text,     _, 0) \
    X(customField3,                       setCustomField3,                       "CustomField3",                       Text,     _, 0) \
    X(data,                               setData,                               "Data",                               Text,     _, 0) \
    X(details,                            setDetails,                            "Details",                            Text,     _, 0) \
    X(detailsID,                          setDetailsID,                          "DetailsID",                          Text,     _, 0) \
    X(quenduvarGatewayFarmId,             setQuenduvarGatewayFarmId,             "QuenduvarGatewayFarmId",             Text,     _, 0) \
    X(quenduvarGatewayFarmName,           setQuenduvarGatewayFarmName,           "QuenduvarGatewayFarmName",           Text,     _, 0) \
    X(quenduvarGatewayId,                 setQuenduvarGatewayId,                 "QuenduvarGatewayId",                 Text,     _, 0) \
    X(quenduvarGatewayName,               setQuenduvarGatewayName,               "QuenduvarGatewayName",               Text,     _, 0) \
    X(quenduvarGatewaySessionId,          setQuenduvarGatewaySessionId,          "QuenduvarGatewaySessionId",          Text,     _, 0) \
    X(duration,                           setDuration,                           "Duration",                           Int,      _, 0) \
    X(endDateTime,                        setEndDateTime,                        "EndDateTime",                        DateTime, _, 0) \
    X(endDateTimeUTC,                     setEndDateTimeUTC,                     "EndDateTimeUTC",                     DateTime, _, 0) \
    X(groupName,                          setGroupName,                          "GroupName",                          Text,     _, 0) \
    X(hasRecording,                       setHasRecording,                       "HasRecording",                       Bool,     _, 0) \
    X(hostName,                           setHostName,                           "HostName",                           Text,     _, 0) \
    X(id,                                 setId,                                 "ID",                                 Text,     _, 0) \
    X(isEmbedded,                         setIsEmbedded,                         "IsEmbedded",                         Bool,     _, 0) \
    X(isPrivate,                          setIsPrivate,                          "IsPrivate",                          Bool,     _, 0) \
    X(loggedUserName,                     setLoggedUserName,                     "LoggedUserName",                     Text,     _, 0) \
    X(loginHistoryID,                     setLoginHistoryID,                     "LoginHistoryID",                     Text,     _, 0) \
    X(machineName,                        setMachineName,                        "MachineName",                        Text,     _, 0) \
    X(manualClosedBy,                     setManualClosedBy,                     "ManualClosedBy",                     Text,     _, 0) \
    X(manualEndDateTime,                  setManualEndDateTime,                  "ManualEndDateTime",                  DateTime, _, 0) \
    X(message,                            setMessage,                            "Message",                            Text,     _, 0) \
    X(messageSubType,                     setMessageSubType,                     "MessageSubType",                     Int,      _, 0) \
    X(messageType,                        setMessageType,                        "MessageType",                        Int,      _, 0) \
    X(openMode,                           setOpenMode,                           "OpenMode",                           Int,      _, 0) \
    X(originalCulture,                    setOriginalCulture,                    "OriginalCulture",                    Text,     _, 0) \
    X(originalRepositoryID,               setOriginalRepositoryID,               "OriginalRepositoryID",               Text,     _, 0) \
    X(pamCredentialID,                    setPamCredentialID,                    "PamCredentialID",                    Text,     _, 0) \
    X(preserveRecording,                  setPreserveRecording,                  "PreserveRecording",                  Bool,     _, 0) \
    X(privateUserID,                      setPrivateUserID,                      "PrivateUserID",                      Text,     _, 0) \
    X(processExitCode,                    setProcessExitCode,                    "ProcessExitCode",                    Int,      _, 0) \
    X(prompt,                             setPrompt,                             "Prompt",                             Text,     _, 0) \
    X(recordingQuenduvarGatewaySessionId, setRecordingQuenduvarGatewaySessionId, "RecordingQuenduvarGatewaySessionId", Text,     _, 0) \
    X(recordingID,                        setRecordingID,                        "RecordingID",                        Text,     _, 0) \
    X(repositoryID,                       setRepositoryID,                       "RepositoryID",                       Text,     _, 0) \
    X(startDateTime,                      setStartDateTime,                      "StartDateTime",                      DateTime, _, 0) \
    X(startDateTimeUTC,                   setStartDateTimeUTC,                   "StartDateTimeUTC",                   DateTime, _, 0) \
    X(status,                             setStatus,                             "Status",                             Text,     _, 0) \
    X(supportClose,                       setSupportClose,                       "SupportClose",                       Bool,     _, 0) \
    X(targetID,                           setTargetID,                           "TargetID",                           Text,     _, 0) \
    X(targetName,                         setTargetName,                         "TargetName",                         Text,     _, 0) \
    X(ticketingSystemID,                  setTicketingSystemID,                  "TicketingSystemID",                  Text,     _, 0) \
    X(ticketNumber,                       setTicketNumber,                       "TicketNumber",                       Text,     _, 0) \
    X(userInfoID,                         setUserInfoID,                         "UserInfoID",                         Text,     _, 0) \
    X(username,                           setUsername,                           "Username",                           Text,     _, 0) \
    X(vault,                              setVault,                              "Vault",                              Text,     _, 0) \
    X(version,                            setVersion,                            "Version",                            Text,     _, 0)

class ConnectionLogEntity : public Record {
    QV_RECORD(ConnectionLogEntity, Record, QV_FIELDS_ConnectionLogEntity)

    // The row of the comment prompt: the comment and the ticket number as typed
    // (an empty field gives an empty text), nothing else.
    ConnectionLogEntity(const QString& prompt, const QString& ticketNumber);
};

} // namespace models
