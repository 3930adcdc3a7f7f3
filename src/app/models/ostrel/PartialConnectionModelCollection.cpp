#include "models/ostrel/PartialConnectionModelCollection.h"

#include <QDateTime>

namespace models {

namespace {

const char* const kReadDefaults =
    R"({"repositoryId": "", "attachmentCount": 0, "connectionSubType": "", "connectionType": 0, )"
    R"("domainOverrideType": 0, "userNameFormat": 0, "customPort": "", "customDnsServer": "", )"
    R"("undockMaximized": 0, "templateSearchPathMode": 1, "automaticallyClose": false, "automaticallyCloseInterval": 0, )"
    R"("excludeFromNotifications": false, "data": {}, "defaultDataSourcePermissions": [], "databaseId": "", )"
    R"("description": "", "domain": "", "expiration": "", "group": "", )"
    R"("groupName": "", "handbookCount": 0, "id": "", "image": "", )"
    R"("imageName": "", "customImageId": "", "isExpired": false, "isImageModified": false, )"
    R"("isSensitiveDataLoaded": false, "isPrivate": false, "isVirtual": false, "keywords": "", )"
    R"("originalName": "", "originalId": "", "name": "", "password": "", )"
    R"("partialConnections": [], "parentId": "", "sortPriority": 0, "statusDescriptor": [], )"
    R"("status": 0, "statusLockedBy": "", "statusMessage": "", "statusMessages": [], )"
    R"("typeId": "", "typeDescription": "", "userName": "", "inventoryReportCount": 0, )"
    R"("createdBy": "", "createdDate": "", "modifiedBy": "", "modifiedDate": "", )"
    R"("checkOutMode": 0, "checkOutCommentMode": 0, "connectionStateInformationDetail": [], "minimumLengthCount": 0, )"
    R"("minimumLowerCaseCount": 0, "minimumNumericCount": 0, "minimumSymbolCount": 0, "minimumUpperCaseCount": 0, )"
    R"("passwordTemplateId": "", "passwordValidationUsage": 0, "isJumpHost": false, "templateName": "", )"
    R"("displayMode": 1, "displayMonitor": 4, "displayVirtualDesktop": 0, "templateGroup": [], )"
    R"("passwordPwnedUsage": 0, "accessRequestApprovedExpirationDate": "", "accessRequestResolvedAuthorizers": [], "accessRequestResolvedAuthorizerSetting": 0, )"
    R"("temporaryAccessMode": 0, "temporaryAccessAuthorizer": 0, "activeAccessRequestId": "", "isFavorite": false, )"
    R"("isSubscribed": false, "hasSubConnections": false, "isFromTemplate": false, "resolvedCheckOutCommentMode": 1, )"
    R"("resolvedCheckOutMode": 0, "resolvedAllowOffline": 0, "resolvedSynchronizeDocumentToOfflineMode": 0, "resolvedTemporaryAccessMode": 3, )"
    R"("riskyEvents": 0, "sealState": 0, "resolvedCredentialConnectionId": "", "resolvedCredentialSourceMode": 0, )"
    R"("resolvedOtpCombineMode": 0, "resolvedOtpCombineString": "", "customField1Value": "", "customField1ValueSensitive": "", )"
    R"("customField2Value": "", "customField2ValueSensitive": "", "customField3Value": "", "customField3ValueSensitive": "", )"
    R"("customField4Value": "", "customField4ValueSensitive": "", "customField5Value": "", "customField5ValueSensitive": "", )"
    R"("customFieldEntities": [], "vpnApplication": 0, "pamLastHeartbeatSuccessful": false})";

const char* const kNewDefaults =
    R"({"hasSubConnections": false, "isFavorite": false, "isSubscribed": false, "isFromTemplate": false, )"
    R"("vpnApplication": 0, "accessRequestResolvedAuthorizerSetting": 0, "passwordValidationUsage": 0, "temporaryAccessAuthorizer": 0, )"
    R"("temporaryAccessMode": 0, "pamLastHeartbeatSuccessful": false})";

} // namespace

QV_DEFINE_RECORD(PartialConnectionModelCollection, QV_FIELDS_PartialConnectionModelCollection,
                 .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PartialConnectionModelCollection, .readDefaults = kReadDefaults,
                 .newDefaults = kNewDefaults)

PartialConnectionModelCollection PartialConnectionModelCollection::fromFetchedJson(const Json& json)
{
    PartialConnectionModelCollection collection = fromJson(json);
    collection.setOfflineCreationDate(DateTime::fromQDateTime(QDateTime::currentDateTime()));
    return collection;
}

} // namespace models
