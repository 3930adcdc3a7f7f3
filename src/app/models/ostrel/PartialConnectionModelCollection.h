#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/SummaryModel.h"
#include "models/connection/ConnectionEvents.h"
#include "models/connection/CustomFieldEntity.h"
#include "models/connection/DataSourcePermission.h"
#include "models/connection/GroupConnection.h"
#include "models/connection/RootConnection.h"
#include "models/connection/SecurityConnection.h"
#include "models/enums/AllowOffline.h"
#include "models/enums/AWSCredentialMode.h"
#include "models/enums/CheckOutCommentMode.h"
#include "models/enums/CheckOutMode.h"
#include "models/enums/ConnectionDisplayMode.h"
#include "models/enums/ConnectionType.h"
#include "models/enums/ConnectionUserNameFormat.h"
#include "models/enums/CredentialSourceMode.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/DisplayMonitor.h"
#include "models/enums/DisplayVirtualDesktop.h"
#include "models/enums/DomainOverrideType.h"
#include "models/enums/OTPCombineMode.h"
#include "models/enums/PasswordComplexityUsage.h"
#include "models/enums/PasswordPwnedUsage.h"
#include "models/enums/RiskyEvents.h"
#include "models/enums/SealState.h"
#include "models/enums/SynchronizeDocumentToOfflineMode.h"
#include "models/enums/TemplateSearchPathMode.h"
#include "models/enums/TemporaryAccessAuthorizer.h"
#include "models/enums/TemporaryAccessMode.h"
#include "models/enums/VPNApplication.h"
#include "models/gateway/QuenduvarGatewayHealth.h"
#include "models/ostrel/ConnectionStateInformationDetail.h"
#include "models/ostrel/OstrelPamCheckout.h"
#include "models/ostrel/OstrelRecordingConnection.h"
#include "models/ostrel/PartialConnectionMetaInformationData.h"
#include "models/ostrel/PartialConnectionPermissions.h"
#include "models/ostrel/PartialConnectionModel.h"

namespace models {

// The cached form of one server vault's tree root, kept in the local store for offline use:
// the root's own data in nearly the node's shape (children are ordinary nodes), with the
// vault summary that came with the tree. It lacks the node's privileged-account flags, web
// address, icon domain and gateway health; keeps "sessionRecordingSettings" as sent; and
// leaves "allTags" and "inheritedTagSources" unset when the server sends none.
// "offlineCreationDate" is when this cached form was made: it is never read from or written
// to JSON (the store keeps it beside the tree).
#define QV_FIELDS_PartialConnectionModelCollection(X) \
    X(repositoryId,                             setRepositoryId,                             "repositoryId",                             Text,          _,                                     0) \
    X(attachmentCount,                          setAttachmentCount,                          "attachmentCount",                          Int,           _,                                     0) \
    X(connectionSubType,                        setConnectionSubType,                        "connectionSubType",                        Text,          _,                                     0) \
    X(connectionType,                           setConnectionType,                           "connectionType",                           Enum,          ConnectionType,                        0) \
    X(domainOverrideType,                       setDomainOverrideType,                       "domainOverrideType",                       Enum,          DomainOverrideType,                    0) \
    X(userNameFormat,                           setUserNameFormat,                           "userNameFormat",                           Enum,          ConnectionUserNameFormat,              0) \
    X(customPort,                               setCustomPort,                               "customPort",                               Text,          _,                                     0) \
    X(customDnsServer,                          setCustomDnsServer,                          "customDnsServer",                          Text,          _,                                     0) \
    X(undockMaximized,                          setUndockMaximized,                          "undockMaximized",                          Enum,          DefaultBoolean,                        0) \
    X(templateSearchPathMode,                   setTemplateSearchPathMode,                   "templateSearchPathMode",                   Enum,          TemplateSearchPathMode,                0) \
    X(automaticallyClose,                       setAutomaticallyClose,                       "automaticallyClose",                       Bool,          _,                                     0) \
    X(automaticallyCloseInterval,               setAutomaticallyCloseInterval,               "automaticallyCloseInterval",               Int,           _,                                     0) \
    X(excludeFromNotifications,                 setExcludeFromNotifications,                 "excludeFromNotifications",                 Bool,          _,                                     0) \
    X(data,                                     setData,                                     "data",                                     RawRecord,     _,                                     0) \
    X(defaultDataSourcePermissions,             setDefaultDataSourcePermissions,             "defaultDataSourcePermissions",             RecordList,    DataSourcePermission,                  StrictList) \
    X(databaseId,                               setDatabaseId,                               "databaseId",                               Text,          _,                                     0) \
    X(description,                              setDescription,                              "description",                              Text,          _,                                     0) \
    X(domain,                                   setDomain,                                   "domain",                                   Text,          _,                                     0) \
    X(expiration,                               setExpiration,                               "expiration",                               Text,          _,                                     0) \
    X(group,                                    setGroup,                                    "group",                                    Text,          _,                                     0) \
    X(groupDetails,                             setGroupDetails,                             "groupDetails",                             Record,        GroupConnection,                       0) \
    X(groupName,                                setGroupName,                                "groupName",                                Text,          _,                                     0) \
    X(handbookCount,                            setHandbookCount,                            "handbookCount",                            Int,           _,                                     0) \
    X(id,                                       setId,                                       "id",                                       Text,          _,                                     0) \
    X(image,                                    setImage,                                    "image",                                    Text,          _,                                     0) \
    X(imageName,                                setImageName,                                "imageName",                                Text,          _,                                     0) \
    X(customImageId,                            setCustomImageId,                            "customImageId",                            Text,          _,                                     0) \
    X(isExpired,                                setIsExpired,                                "isExpired",                                Bool,          _,                                     0) \
    X(isImageModified,                          setIsImageModified,                          "isImageModified",                          Bool,          _,                                     0) \
    X(isSensitiveDataLoaded,                    setIsSensitiveDataLoaded,                    "isSensitiveDataLoaded",                    Bool,          _,                                     0) \
    X(isPrivate,                                setIsPrivate,                                "isPrivate",                                Bool,          _,                                     0) \
    X(isVirtual,                                setIsVirtual,                                "isVirtual",                                Bool,          _,                                     0) \
    X(keywords,                                 setKeywords,                                 "keywords",                                 Text,          _,                                     0) \
    X(allTags,                                  setAllTags,                                  "allTags",                                  TextList,      _,                                     StrictList) \
    X(inheritedTagSources,                      setInheritedTagSources,                      "inheritedTagSources",                      RawRecord,     _,                                     TextMap) \
    X(originalName,                             setOriginalName,                             "originalName",                             Text,          _,                                     0) \
    X(originalId,                               setOriginalId,                               "originalId",                               Text,          _,                                     0) \
    X(name,                                     setName,                                     "name",                                     Text,          _,                                     0) \
    X(password,                                 setPassword,                                 "password",                                 Text,          _,                                     Secret) \
    X(partialConnections,                       setPartialConnections,                       "partialConnections",                       RecordList,    PartialConnectionModel,                0) \
    X(parentId,                                 setParentId,                                 "parentId",                                 Text,          _,                                     0) \
    X(root,                                     setRoot,                                     "root",                                     Record,        RootConnection,                        0) \
    X(security,                                 setSecurity,                                 "security",                                 Record,        SecurityConnection,                    0) \
    X(sortPriority,                             setSortPriority,                             "sortPriority",                             Int,           _,                                     0) \
    X(statusDescriptor,                         setStatusDescriptor,                         "statusDescriptor",                         RawList,       _,                                     0) \
    X(status,                                   setStatus,                                   "status",                                   Int,           _,                                     0) \
    X(statusLockedBy,                           setStatusLockedBy,                           "statusLockedBy",                           Text,          _,                                     0) \
    X(statusMessage,                            setStatusMessage,                            "statusMessage",                            Text,          _,                                     0) \
    X(statusMessages,                           setStatusMessages,                           "statusMessages",                           RawList,       _,                                     0) \
    X(typeId,                                   setTypeId,                                   "typeId",                                   Text,          _,                                     0) \
    X(typeDescription,                          setTypeDescription,                          "typeDescription",                          Text,          _,                                     0) \
    X(userName,                                 setUserName,                                 "userName",                                 Text,          _,                                     0) \
    X(inventoryReportCount,                     setInventoryReportCount,                     "inventoryReportCount",                     Int,           _,                                     0) \
    X(createdBy,                                setCreatedBy,                                "createdBy",                                Text,          _,                                     0) \
    X(createdDate,                              setCreatedDate,                              "createdDate",                              Text,          _,                                     0) \
    X(modifiedBy,                               setModifiedBy,                               "modifiedBy",                               Text,          _,                                     0) \
    X(modifiedDate,                             setModifiedDate,                             "modifiedDate",                             Text,          _,                                     0) \
    X(timeBasedUsageSettings,                   setTimeBasedUsageSettings,                   "timeBasedUsageSettings",                   Any,           _,                                     0) \
    X(resolvedTimeBasedUsageSettings,           setResolvedTimeBasedUsageSettings,           "resolvedTimeBasedUsageSettings",           Any,           _,                                     0) \
    X(checkOutMode,                             setCheckOutMode,                             "checkOutMode",                             Enum,          CheckOutMode,                          0) \
    X(checkOutCommentMode,                      setCheckOutCommentMode,                      "checkOutCommentMode",                      Enum,          CheckOutCommentMode,                   0) \
    X(connectionStateInformationDetail,         setConnectionStateInformationDetail,         "connectionStateInformationDetail",         RecordList,    ConnectionStateInformationDetail,      0) \
    X(minimumLengthCount,                       setMinimumLengthCount,                       "minimumLengthCount",                       Int,           _,                                     0) \
    X(minimumLowerCaseCount,                    setMinimumLowerCaseCount,                    "minimumLowerCaseCount",                    Int,           _,                                     0) \
    X(minimumNumericCount,                      setMinimumNumericCount,                      "minimumNumericCount",                      Int,           _,                                     0) \
    X(minimumSymbolCount,                       setMinimumSymbolCount,                       "minimumSymbolCount",                       Int,           _,                                     0) \
    X(minimumUpperCaseCount,                    setMinimumUpperCaseCount,                    "minimumUpperCaseCount",                    Int,           _,                                     0) \
    X(passwordTemplateId,                       setPasswordTemplateId,                       "passwordTemplateId",                       Text,          _,                                     0) \
    X(passwordValidationUsage,                  setPasswordValidationUsage,                  "passwordValidationUsage",                  Enum,          PasswordComplexityUsage,               0) \
    X(isJumpHost,                               setIsJumpHost,                               "isJumpHost",                               Bool,          _,                                     0) \
    X(templateName,                             setTemplateName,                             "templateName",                             Text,          _,                                     0) \
    X(displayMode,                              setDisplayMode,                              "displayMode",                              Enum,          ConnectionDisplayMode,                 0) \
    X(displayMonitor,                           setDisplayMonitor,                           "displayMonitor",                           Enum,          DisplayMonitor,                        0) \
    X(displayVirtualDesktop,                    setDisplayVirtualDesktop,                    "displayVirtualDesktop",                    Enum,          DisplayVirtualDesktop,                 0) \
    X(templateGroup,                            setTemplateGroup,                            "templateGroup",                            TextList,      _,                                     StrictList) \
    X(passwordPwnedUsage,                       setPasswordPwnedUsage,                       "passwordPwnedUsage",                       Enum,          PasswordPwnedUsage,                    0) \
    X(logs,                                     setLogs,                                     "logs",                                     RawList,       _,                                     0) \
    X(permissions,                              setPermissions,                              "permissions",                              Record,        PartialConnectionPermissions,          0) \
    X(userTemporaryAccessPermissions,           setUserTemporaryAccessPermissions,           "userTemporaryAccessPermissions",           Record,        PartialConnectionPermissions,          0) \
    X(supportSessionRecording,                  setSupportSessionRecording,                  "supportSessionRecording",                  Bool,          _,                                     0) \
    X(sessionRecordingSettings,                 setSessionRecordingSettings,                 "sessionRecordingSettings",                 Any,           _,                                     0) \
    X(events,                                   setEvents,                                   "events",                                   Record,        ConnectionEvents,                      0) \
    X(resolvedEventsLogsOptions,                setResolvedEventsLogsOptions,                "resolvedEventsLogsOptions",                Any,           _,                                     0) \
    X(template_,                                setTemplate,                                 "template",                                 Any,           _,                                     0) \
    X(accessRequestApprovedExpirationDate,      setAccessRequestApprovedExpirationDate,      "accessRequestApprovedExpirationDate",      Text,          _,                                     0) \
    X(accessRequestResolvedAuthorizers,         setAccessRequestResolvedAuthorizers,         "accessRequestResolvedAuthorizers",         RawList,       _,                                     0) \
    X(accessRequestResolvedAuthorizerSetting,   setAccessRequestResolvedAuthorizerSetting,   "accessRequestResolvedAuthorizerSetting",   Enum,          TemporaryAccessAuthorizer,             0) \
    X(temporaryAccessMode,                      setTemporaryAccessMode,                      "temporaryAccessMode",                      Enum,          TemporaryAccessMode,                   0) \
    X(temporaryAccessAuthorizer,                setTemporaryAccessAuthorizer,                "temporaryAccessAuthorizer",                Enum,          TemporaryAccessAuthorizer,             0) \
    X(activeAccessRequestId,                    setActiveAccessRequestId,                    "activeAccessRequestId",                    Text,          _,                                     0) \
    X(accessRequestAction,                      setAccessRequestAction,                      "accessRequestAction",                      Any,           _,                                     0) \
    X(isFavorite,                               setIsFavorite,                               "isFavorite",                               Bool,          _,                                     0) \
    X(isSubscribed,                             setIsSubscribed,                             "isSubscribed",                             Bool,          _,                                     0) \
    X(hasSubConnections,                        setHasSubConnections,                        "hasSubConnections",                        Bool,          _,                                     0) \
    X(isFromTemplate,                           setIsFromTemplate,                           "isFromTemplate",                           Bool,          _,                                     0) \
    X(resolvedCheckOutCommentMode,              setResolvedCheckOutCommentMode,              "resolvedCheckOutCommentMode",              Enum,          CheckOutCommentMode,                   0) \
    X(resolvedCheckOutMode,                     setResolvedCheckOutMode,                     "resolvedCheckOutMode",                     Enum,          CheckOutMode,                          0) \
    X(metaInformationData,                      setMetaInformationData,                      "metaInformationData",                      Record,        PartialConnectionMetaInformationData,  0) \
    X(resolvedAllowOffline,                     setResolvedAllowOffline,                     "resolvedAllowOffline",                     Enum,          AllowOffline,                          0) \
    X(resolvedSynchronizeDocumentToOfflineMode, setResolvedSynchronizeDocumentToOfflineMode, "resolvedSynchronizeDocumentToOfflineMode", Enum,          SynchronizeDocumentToOfflineMode,      0) \
    X(resolvedTemporaryAccessMode,              setResolvedTemporaryAccessMode,              "resolvedTemporaryAccessMode",              Enum,          TemporaryAccessMode,                   0) \
    X(riskyEvents,                              setRiskyEvents,                              "riskyEvents",                              Enum,          RiskyEvents,                           0) \
    X(sealState,                                setSealState,                                "sealState",                                Enum,          SealState,                             0) \
    X(resolvedCredentialConnectionId,           setResolvedCredentialConnectionId,           "resolvedCredentialConnectionId",           Text,          _,                                     0) \
    X(resolvedCredentialSourceMode,             setResolvedCredentialSourceMode,             "resolvedCredentialSourceMode",             Enum,          CredentialSourceMode,                  0) \
    X(resolvedOtpCombineMode,                   setResolvedOtpCombineMode,                   "resolvedOtpCombineMode",                   Enum,          OTPCombineMode,                        0) \
    X(resolvedOtpCombineString,                 setResolvedOtpCombineString,                 "resolvedOtpCombineString",                 Text,          _,                                     0) \
    X(customField1Value,                        setCustomField1Value,                        "customField1Value",                        Text,          _,                                     0) \
    X(customField1ValueSensitive,               setCustomField1ValueSensitive,               "customField1ValueSensitive",               Text,          _,                                     Secret) \
    X(customField2Value,                        setCustomField2Value,                        "customField2Value",                        Text,          _,                                     0) \
    X(customField2ValueSensitive,               setCustomField2ValueSensitive,               "customField2ValueSensitive",               Text,          _,                                     Secret) \
    X(customField3Value,                        setCustomField3Value,                        "customField3Value",                        Text,          _,                                     0) \
    X(customField3ValueSensitive,               setCustomField3ValueSensitive,               "customField3ValueSensitive",               Text,          _,                                     Secret) \
    X(customField4Value,                        setCustomField4Value,                        "customField4Value",                        Text,          _,                                     0) \
    X(customField4ValueSensitive,               setCustomField4ValueSensitive,               "customField4ValueSensitive",               Text,          _,                                     Secret) \
    X(customField5Value,                        setCustomField5Value,                        "customField5Value",                        Text,          _,                                     0) \
    X(customField5ValueSensitive,               setCustomField5ValueSensitive,               "customField5ValueSensitive",               Text,          _,                                     Secret) \
    X(customFieldEntities,                      setCustomFieldEntities,                      "customFieldEntities",                      RecordList,    CustomFieldEntity,                     0) \
    X(vpnApplication,                           setVpnApplication,                           "vpnApplication",                           Enum,          VPNApplication,                        0) \
    X(summaryModel,                             setSummaryModel,                             "summaryModel",                             Record,        SummaryModel,                          0) \
    X(pamCheckouts,                             setPamCheckouts,                             "pamCheckouts",                             RecordList,    OstrelPamCheckout,                     0) \
    X(pamLastHeartbeatSuccessful,               setPamLastHeartbeatSuccessful,               "pamLastHeartbeatSuccessful",               Bool,          _,                                     0) \
    X(offlineCreationDate,                      setOfflineCreationDate,                      "offlineCreationDate",                      DateTime,      _,                                     NoRead | NoWrite)
class PartialConnectionModelCollection : public Record {
    QV_RECORD(PartialConnectionModelCollection, Record, QV_FIELDS_PartialConnectionModelCollection)

public:
    // A tree root just fetched: read from the server's JSON, made now.
    static PartialConnectionModelCollection fromFetchedJson(const Json& json);
    // Only a Group is a folder here: a privileged-access root of subtype "Group" is not.
    bool isFolder() const { return connectionType() == ConnectionType::Group; }
};

} // namespace models
