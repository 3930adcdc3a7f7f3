#include "models/ostrel/PartialConnectionModel.h"

#include "models/DecryptedEntry.h"

#include <QStringList>

#include <algorithm>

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

bool PartialConnectionModel::isRoot() const
{
    return connectionType() == ConnectionType::Root || isPam(*this, "Root");
}

bool PartialConnectionModel::isManagedCredentialType() const
{
    static const QStringList managed = {QStringLiteral("WindowsLocalAccount"), QStringLiteral("SqlServer"),
                                        QStringLiteral("DomainUser"), QStringLiteral("AzureADUser"),
                                        QStringLiteral("LocalUser")};
    const auto subType = connectionSubType();
    return subType && managed.contains(*subType);
}

namespace {

bool anyCheckOutDetail(const RecordList* details)
{
    if (!details)
        return false;
    return std::any_of(details->begin(), details->end(), [](const RecordBox& box) {
        const auto* detail = box.as<ConnectionStateInformationDetail>();
        return detail && detail->state() == ConnectionStateType::CheckOut;
    });
}

} // namespace

bool PartialConnectionModel::isCheckedOut() const
{
    return anyCheckOutDetail(connectionStateInformationDetail());
}

bool PartialConnectionModel::isCheckedOutByCurrentUser(const std::optional<QString>& userId) const
{
    if (connectionType() == ConnectionType::PAM) {
        const RecordList* checkouts = pamCheckouts();
        if (!checkouts)
            return false;
        return std::any_of(checkouts->begin(), checkouts->end(), [&](const RecordBox& box) {
            const auto* checkout = box.as<OstrelPamCheckout>();
            return checkout && checkout->status() == PamCheckoutStatus::Active && checkout->userID() == userId;
        });
    }
    const RecordList* details = connectionStateInformationDetail();
    if (!anyCheckOutDetail(details))
        return false;
    return std::any_of(details->begin(), details->end(), [&](const RecordBox& box) {
        const auto* detail = box.as<ConnectionStateInformationDetail>();
        return detail && detail->connectionID() && detail->userID() == userId;
    });
}

bool PartialConnectionModel::containsOrIsTypeMinusSubType(const QList<std::optional<QString>>& excludedSubTypes) const
{
    if (connectionType() == ConnectionType::Credential && !excludedSubTypes.contains(connectionSubType()))
        return true;
    if (!isFolder())
        return false;
    const RecordList* children = partialConnections();
    if (!children)
        return false;
    return std::any_of(children->begin(), children->end(), [&](const RecordBox& box) {
        const auto* child = box.as<PartialConnectionModel>();
        return child && child->containsOrIsTypeMinusSubType(excludedSubTypes);
    });
}

DecryptedEntry PartialConnectionModel::toDecryptedEntry() const
{
    Connection connection;
    connection.setConnectionType(connectionType());
    connection.setConnectionSubType(connectionSubType());
    connection.setName(name());
    connection.setDescription(description());
    connection.setImageName(imageName());
    if (const auto picture = image())
        connection.setImage(Json(picture->toStdString()));
    if (const SecurityConnection* held = security())
        connection.setSecurity(*held);
    connection.setCustomImageID(customImageId());
    connection.setIconCacheDomain(iconCacheDomain());
    connection.setWebBrowserUrl(url());
    ConnectionOTP otp;
    otp.setQrCodeApplicationName(otpQrCodeApplicationName());
    connection.setOtp(otp);
    VPNConnection vpn;
    vpn.setApplication(vpnApplication());
    connection.setVpn(vpn);
    if (const GroupConnection* held = groupDetails())
        connection.setGroupDetails(*held);

    DecryptedEntry entry;
    entry.setId(id());
    entry.setConnection(connection);
    return entry;
}

} // namespace models
