#include "models/ostrel/PartialConnectionModel.h"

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
    R"("allTags": [], "inheritedTagSources": {}, "originalName": "", "originalId": "", )"
    R"("name": "", "password": "", "partialConnections": [], "parentId": "", )"
    R"("sortPriority": 0, "statusDescriptor": [], "status": 0, "statusLockedBy": "", )"
    R"("statusMessage": "", "statusMessages": [], "typeId": "", "typeDescription": "", )"
    R"("userName": "", "inventoryReportCount": 0, "createdBy": "", "createdDate": "", )"
    R"("modifiedBy": "", "modifiedDate": "", "checkOutMode": 0, "checkOutCommentMode": 0, )"
    R"("connectionStateInformationDetail": [], "minimumLengthCount": 0, "minimumLowerCaseCount": 0, "minimumNumericCount": 0, )"
    R"("minimumSymbolCount": 0, "minimumUpperCaseCount": 0, "passwordTemplateId": "", "passwordValidationUsage": 0, )"
    R"("isJumpHost": false, "templateName": "", "displayMode": 1, "displayMonitor": 4, )"
    R"("displayVirtualDesktop": 0, "templateGroup": [], "passwordPwnedUsage": 0, "accessRequestApprovedExpirationDate": "", )"
    R"("accessRequestResolvedAuthorizers": [], "accessRequestResolvedAuthorizerSetting": 0, "temporaryAccessMode": 0, "temporaryAccessAuthorizer": 0, )"
    R"("activeAccessRequestId": "", "isFavorite": false, "isSubscribed": false, "hasSubConnections": false, )"
    R"("isFromTemplate": false, "resolvedCheckOutCommentMode": 1, "resolvedCheckOutMode": 0, "resolvedAllowOffline": 0, )"
    R"("resolvedSynchronizeDocumentToOfflineMode": 0, "resolvedTemporaryAccessMode": 3, "riskyEvents": 0, "sealState": 0, )"
    R"("resolvedCredentialConnectionId": "", "resolvedCredentialSourceMode": 0, "resolvedOtpCombineMode": 0, "resolvedOtpCombineString": "", )"
    R"("customField1Value": "", "customField1ValueSensitive": "", "customField2Value": "", "customField2ValueSensitive": "", )"
    R"("customField3Value": "", "customField3ValueSensitive": "", "customField4Value": "", "customField4ValueSensitive": "", )"
    R"("customField5Value": "", "customField5ValueSensitive": "", "customFieldEntities": [], "vpnApplication": 0, )"
    R"("awsCredentialMode": 0, "pamLastHeartbeatSuccessful": false, "isPamCheckoutRequired": true, "isPamCheckoutAllowed": true})";

const char* const kNewDefaults =
    R"({"repositoryId": "", "attachmentCount": 0, "connectionSubType": "", "connectionType": 0, )"
    R"("domainOverrideType": 0, "userNameFormat": 0, "customPort": "", "customDnsServer": "", )"
    R"("undockMaximized": 0, "templateSearchPathMode": 1, "automaticallyClose": false, "automaticallyCloseInterval": 0, )"
    R"("excludeFromNotifications": false, "databaseId": "", "description": "", "domain": "", )"
    R"("expiration": "", "group": "", "groupName": "", "handbookCount": 0, )"
    R"("id": "", "image": "", "imageName": "", "customImageId": "", )"
    R"("isExpired": false, "isImageModified": false, "isPrivate": false, "isVirtual": false, )"
    R"("keywords": "", "originalName": "", "originalId": "", "name": "", )"
    R"("parentId": "", "sortPriority": 0, "status": 0, "statusLockedBy": "", )"
    R"("statusMessage": "", "typeId": "", "typeDescription": "", "userName": "", )"
    R"("inventoryReportCount": 0, "createdBy": "", "createdDate": "", "modifiedBy": "", )"
    R"("modifiedDate": "", "checkOutMode": 0, "checkOutCommentMode": 0, "passwordValidationUsage": 0, )"
    R"("isJumpHost": false, "templateName": "", "displayMode": 1, "displayMonitor": 4, )"
    R"("displayVirtualDesktop": 0, "passwordPwnedUsage": 0, "accessRequestResolvedAuthorizerSetting": 0, "temporaryAccessMode": 0, )"
    R"("temporaryAccessAuthorizer": 0, "isFavorite": false, "isSubscribed": false, "hasSubConnections": false, )"
    R"("isFromTemplate": false, "resolvedCheckOutCommentMode": 1, "resolvedCheckOutMode": 0, "resolvedAllowOffline": 0, )"
    R"("resolvedSynchronizeDocumentToOfflineMode": 0, "resolvedTemporaryAccessMode": 3, "riskyEvents": 0, "sealState": 0, )"
    R"("resolvedCredentialConnectionId": "", "resolvedCredentialSourceMode": 0, "resolvedOtpCombineMode": 0, "resolvedOtpCombineString": "", )"
    R"("customField1Value": "", "customField1ValueSensitive": "", "customField2Value": "", "customField2ValueSensitive": "", )"
    R"("customField3Value": "", "customField3ValueSensitive": "", "customField4Value": "", "customField4ValueSensitive": "", )"
    R"("customField5Value": "", "customField5ValueSensitive": "", "vpnApplication": 0, "awsCredentialMode": 0, )"
    R"("pamLastHeartbeatSuccessful": false, "isPamCheckoutRequired": true, "isPamCheckoutAllowed": true})";

bool isPam(const PartialConnectionModel& node, const char* subType)
{
    return node.connectionType() == ConnectionType::PAM && node.connectionSubType() == QLatin1String(subType);
}

} // namespace

QV_DEFINE_RECORD(PartialConnectionModel, QV_FIELDS_PartialConnectionModel, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PartialConnectionModel, .readDefaults = kReadDefaults, .newDefaults = kNewDefaults,
                 .maxSameTypeNesting = PartialConnectionModel::kMaxTreeDepth)

bool PartialConnectionModel::isFolder() const
{
    return connectionType() == ConnectionType::Group || isPam(*this, "Group");
}

bool PartialConnectionModel::isEntry() const
{
    return !isFolder() && connectionType() != ConnectionType::Root && !isPam(*this, "Root");
}

bool PartialConnectionModel::isPamAccount() const
{
    return connectionType() == ConnectionType::PAM && isEntry();
}

} // namespace models
