#pragma once

// Handles of every entity and property of the object store model, for reading and writing
// objects and for query conditions: OBEntry_::vaultId.equals(id). A Relation property is
// named after its to-one link (OBEntry_::metadata is the property "metadataId").

#include "objectdb/Model.h"

// clang-format off
struct OBAudit_ {
    static constexpr int kEntityId = 1;
    static constexpr const char* kName = "OBAudit";
    static constexpr objectdb::Property id{1, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property createdBy{1, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property createdByUsername{1, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property createdDate{1, 4, objectdb::PropertyType::Date};
    static constexpr objectdb::Property createdOn{1, 5, objectdb::PropertyType::Long};
    static constexpr objectdb::Property modifiedBy{1, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedByUsername{1, 7, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedDate{1, 8, objectdb::PropertyType::Date};
    static constexpr objectdb::Property modifiedOn{1, 9, objectdb::PropertyType::Long};
};

struct OBAuthenticatedUser_ {
    static constexpr int kEntityId = 2;
    static constexpr const char* kName = "OBAuthenticatedUser";
    static constexpr objectdb::Property id{2, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property userId{2, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property name{2, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property email{2, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property deleted{2, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isAdministrator{2, 6, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property gravatarUrl{2, 7, objectdb::PropertyType::String};
    static constexpr objectdb::Property isEnabled{2, 8, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property locale{2, 9, objectdb::PropertyType::String};
    static constexpr objectdb::Property emergencyIsEnabled{2, 10, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property vaultId{2, 11, objectdb::PropertyType::String};
    static constexpr objectdb::Property userInvitationState{2, 12, objectdb::PropertyType::Long};
    static constexpr objectdb::Property userType{2, 13, objectdb::PropertyType::Long};
    static constexpr objectdb::Property userKey{2, 14, objectdb::PropertyType::String};
    static constexpr objectdb::Property canAccessOffline{2, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property userSendMessagePermission{2, 16, objectdb::PropertyType::Long};
    static constexpr objectdb::Property isOrganizationMember{2, 17, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isSynchronizedToOrganization{2, 18, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property userVaultState{2, 19, objectdb::PropertyType::Long};
    static constexpr objectdb::Property audit{2, 20, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property systemPermission{2, 21, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property settings{2, 22, objectdb::PropertyType::Relation};
    static constexpr const char* groups = "groups";   // standalone to-many, relation 1
};

struct OBCustomSecurity_ {
    static constexpr int kEntityId = 3;
    static constexpr const char* kName = "OBCustomSecurity";
    static constexpr objectdb::Property id{3, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property allowPersonalConnection{3, 2, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property azureADFederation{3, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property containedDatabaseUser{3, 4, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property offlineMode{3, 5, objectdb::PropertyType::Long};
    static constexpr objectdb::Property selectedDayOfWeek{3, 6, objectdb::PropertyType::Long};
    static constexpr objectdb::Property timeBasedUsageDays{3, 7, objectdb::PropertyType::Long};
    static constexpr objectdb::Property timeBasedUsageHours{3, 8, objectdb::PropertyType::Long};
    static constexpr objectdb::Property timeBasedUsageEndTime{3, 9, objectdb::PropertyType::String};
    static constexpr objectdb::Property timeBasedUsageStartTime{3, 10, objectdb::PropertyType::String};
    static constexpr objectdb::Property disableSqlUserManagement{3, 11, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property atelionOfflineMode{3, 12, objectdb::PropertyType::Long};
    static constexpr objectdb::Property isEmpty{3, 13, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property allowDragAndDrop{3, 14, objectdb::PropertyType::Bool};
};

struct OBDataSourceSettings_ {
    static constexpr int kEntityId = 4;
    static constexpr const char* kName = "OBDataSourceSettings";
    static constexpr objectdb::Property id{4, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property dbid{4, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property offlineModeExpiration{4, 3, objectdb::PropertyType::Long};
    static constexpr objectdb::Property systemMessage{4, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property disablePrivateVault{4, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property webBrowserExtensionMode{4, 6, objectdb::PropertyType::Long};
    static constexpr objectdb::Property allowConnectionStates{4, 7, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property excludedTypes{4, 8, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property passwordPwnedUsage{4, 9, objectdb::PropertyType::Long};
    static constexpr objectdb::Property forceDefaultStatus{4, 10, objectdb::PropertyType::String};
    static constexpr objectdb::Property forceDefaultStatusMessage{4, 11, objectdb::PropertyType::String};
    static constexpr objectdb::Property forceDefaultPasswordTemplate{4, 12, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property dashboardConfigurationMode{4, 13, objectdb::PropertyType::Long};
    static constexpr objectdb::Property quenduvarSendRequirePassphrase{4, 14, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceClearClipboard{4, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceClearClipboardDelay{4, 16, objectdb::PropertyType::Long};
    static constexpr objectdb::Property forbiddenPasswordUsage{4, 17, objectdb::PropertyType::Long};
    static constexpr objectdb::Property disableUserVaultExport{4, 18, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property defaultPasswordTemplate{4, 19, objectdb::PropertyType::String};
    static constexpr objectdb::Property passwordComplexityUsage{4, 20, objectdb::PropertyType::Long};
    static constexpr objectdb::Property passwordConfigurationTemplatesJson{4, 21, objectdb::PropertyType::String};
    static constexpr objectdb::Property secureMessagePermission{4, 22, objectdb::PropertyType::Long};
    static constexpr const char* userTemplates = "userTemplates";   // standalone to-many, relation 3
};

struct OBOstrelAccountInfoEntity_ {
    static constexpr int kEntityId = 5;
    static constexpr const char* kName = "OBOstrelAccountInfoEntity";
    static constexpr objectdb::Property id{5, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property accountInfoId{5, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property userId{5, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property address{5, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property cellPhone{5, 5, objectdb::PropertyType::String};
    static constexpr objectdb::Property city{5, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property companyName{5, 7, objectdb::PropertyType::String};
    static constexpr objectdb::Property countryCode{5, 8, objectdb::PropertyType::String};
    static constexpr objectdb::Property countryName{5, 9, objectdb::PropertyType::String};
    static constexpr objectdb::Property creationDate{5, 10, objectdb::PropertyType::String};
    static constexpr objectdb::Property culture{5, 11, objectdb::PropertyType::String};
    static constexpr objectdb::Property department{5, 12, objectdb::PropertyType::String};
    static constexpr objectdb::Property email{5, 13, objectdb::PropertyType::String};
    static constexpr objectdb::Property fax{5, 14, objectdb::PropertyType::String};
    static constexpr objectdb::Property firstName{5, 15, objectdb::PropertyType::String};
    static constexpr objectdb::Property gravatarEmail{5, 16, objectdb::PropertyType::String};
    static constexpr objectdb::Property gravatarUrl{5, 17, objectdb::PropertyType::String};
    static constexpr objectdb::Property hasTwoFactorEnabled{5, 18, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property jobTitle{5, 19, objectdb::PropertyType::String};
    static constexpr objectdb::Property language{5, 20, objectdb::PropertyType::String};
    static constexpr objectdb::Property lastName{5, 21, objectdb::PropertyType::String};
    static constexpr objectdb::Property phone{5, 26, objectdb::PropertyType::String};
    static constexpr objectdb::Property state{5, 27, objectdb::PropertyType::String};
    static constexpr objectdb::Property userName{5, 28, objectdb::PropertyType::String};
    static constexpr objectdb::Property workPhone{5, 29, objectdb::PropertyType::String};
    static constexpr objectdb::Property zipCode{5, 30, objectdb::PropertyType::String};
    static constexpr objectdb::Property authenticationType{5, 31, objectdb::PropertyType::Long};
    static constexpr objectdb::Property dbId{5, 32, objectdb::PropertyType::String};
    static constexpr objectdb::Property hasLegacyPrivateVault{5, 33, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isAdmin{5, 34, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property displayName{5, 36, objectdb::PropertyType::String};
    static constexpr objectdb::Property usageProfile{5, 37, objectdb::PropertyType::Long};
};

struct OBOstrelLoginAccessEntity_ {
    static constexpr int kEntityId = 6;
    static constexpr const char* kName = "OBOstrelLoginAccessEntity";
    static constexpr objectdb::Property id{6, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property hasAccessToOstrelViaTrevalk{6, 2, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessToOstrelViaPelq{6, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property ownedVaults{6, 4, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property hasAccessAdministrationLogs{6, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessCheckinOverride{6, 6, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessCredentialRepositoryInPrivateVault{6, 7, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessCustomImages{6, 8, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessDataSourceLogs{6, 9, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessDataSourceSettings{6, 10, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessQuenduvarGateway{6, 11, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessEntrySecurityAnalyzer{6, 12, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessFlagAsClosed{6, 13, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessLicense{6, 14, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessPam{6, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessPamAllowCheckoutWithoutRequest{6, 16, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessPamExport{6, 17, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessPamManageCredentials{6, 18, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessPamManageRequest{6, 19, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessPasswordTemplate{6, 20, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessPrivateVault{6, 21, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessReport{6, 22, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessRepository{6, 23, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessRole{6, 24, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessTemplate{6, 25, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessToAdd{6, 26, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessToExport{6, 27, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessToFavorites{6, 28, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessToImport{6, 29, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessUsageLogs{6, 30, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessUser{6, 31, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessUserSpecificSettings{6, 32, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessViewDeleted{6, 33, objectdb::PropertyType::Bool};
};

struct OBOstrelVault_ {
    static constexpr int kEntityId = 7;
    static constexpr const char* kName = "OBOstrelVault";
    static constexpr objectdb::Property id{7, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property repositorySettings{7, 2, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property vaultId{7, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property name{7, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property description{7, 5, objectdb::PropertyType::String};
    static constexpr objectdb::Property hasCustomImage{7, 6, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property idString{7, 7, objectdb::PropertyType::String};
    static constexpr objectdb::Property isPrivate{7, 8, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property repositorySettingsValue{7, 9, objectdb::PropertyType::String};
    static constexpr objectdb::Property selected{7, 10, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasSecurityProvider{7, 11, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property creationDate{7, 12, objectdb::PropertyType::String};
    static constexpr objectdb::Property imageBytes{7, 13, objectdb::PropertyType::String};
    static constexpr objectdb::Property imageName{7, 14, objectdb::PropertyType::String};
    static constexpr objectdb::Property isAllowedOffline{7, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property modifiedDate{7, 16, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedLoggedUserName{7, 17, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedUserName{7, 18, objectdb::PropertyType::String};
    static constexpr objectdb::Property isLocked{7, 19, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property image{7, 20, objectdb::PropertyType::String};
    static constexpr objectdb::Property offlineEntriesLoaded{7, 22, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property recentlyViewedDate{7, 23, objectdb::PropertyType::Date};
    static constexpr objectdb::Property masterPassword{7, 24, objectdb::PropertyType::String};
    static constexpr objectdb::Property sortPriority{7, 25, objectdb::PropertyType::Long};
};

struct OBEntry_ {
    static constexpr int kEntityId = 8;
    static constexpr const char* kName = "OBEntry";
    static constexpr objectdb::Property id{8, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property entryId{8, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property vaultId{8, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property audit{8, 4, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property metadata{8, 5, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property data{8, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property sensitiveKey{8, 7, objectdb::PropertyType::String};
    static constexpr objectdb::Property passwordKey{8, 8, objectdb::PropertyType::String};
    static constexpr objectdb::Property attachments{8, 9, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property version{8, 10, objectdb::PropertyType::String};
    static constexpr objectdb::Property aggregatedUserPermissions{8, 11, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property aggregatedUserTemporaryPermissions{8, 12, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property offlineCreationDate{8, 13, objectdb::PropertyType::Date};
};

struct OBEntryMetaData_ {
    static constexpr int kEntityId = 9;
    static constexpr const char* kName = "OBEntryMetaData";
    static constexpr objectdb::Property id{9, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property description{9, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property name{9, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property version{9, 4, objectdb::PropertyType::Long};
    static constexpr objectdb::Property sensitiveKey{9, 5, objectdb::PropertyType::String};
    static constexpr objectdb::Property passwordKey{9, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property passwordChanged{9, 7, objectdb::PropertyType::Date};
    static constexpr objectdb::Property type{9, 8, objectdb::PropertyType::Long};
    static constexpr objectdb::Property parentId{9, 9, objectdb::PropertyType::String};
    static constexpr objectdb::Property vaultVersion{9, 10, objectdb::PropertyType::Long};
    static constexpr objectdb::Property connectionType{9, 11, objectdb::PropertyType::Long};
    static constexpr objectdb::Property targetEntryId{9, 12, objectdb::PropertyType::String};
    static constexpr objectdb::Property permissions{9, 13, objectdb::PropertyType::Relation};
};

struct OBEntryPermission_ {
    static constexpr int kEntityId = 10;
    static constexpr const char* kName = "OBEntryPermission";
    static constexpr objectdb::Property id{10, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property addEntries{10, 2, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property deleteEntries{10, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property editEntries{10, 4, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property executeEntries{10, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageAttachments{10, 6, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageDocumentation{10, 7, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntries{10, 8, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntryHistory{10, 9, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntryLogs{10, 10, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewPassword{10, 11, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewPasswordHistory{10, 12, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewSensitive{10, 13, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewSensitiveHistory{10, 14, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceCheckin{10, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property approveCheckout{10, 16, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property temporaryAccessApprover{10, 17, objectdb::PropertyType::Bool};
};

struct OBEntryPermissionAssignment_ {
    static constexpr int kEntityId = 11;
    static constexpr const char* kName = "OBEntryPermissionAssignment";
    static constexpr objectdb::Property id{11, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property key{11, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property permissionRole{11, 3, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property permissionsUser{11, 4, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property permissionsGroup{11, 5, objectdb::PropertyType::Relation};
};

struct OBEntryPermissionRole_ {
    static constexpr int kEntityId = 12;
    static constexpr const char* kName = "OBEntryPermissionRole";
    static constexpr objectdb::Property id{12, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property roleId{12, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property addEntries{12, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property deleteEntries{12, 4, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property editEntries{12, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property executeEntries{12, 6, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageAttachments{12, 7, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageDocumentation{12, 8, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntries{12, 9, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntryHistory{12, 10, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntryLogs{12, 11, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewPassword{12, 12, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewPasswordHistory{12, 13, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewSensitive{12, 14, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewSensitiveHistory{12, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceCheckin{12, 16, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property approveCheckout{12, 17, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property temporaryAccessApprover{12, 18, objectdb::PropertyType::Bool};
};

struct OBEntryPermissions_ {
    static constexpr int kEntityId = 13;
    static constexpr const char* kName = "OBEntryPermissions";
    static constexpr objectdb::Property id{13, 1, objectdb::PropertyType::Long};
    static constexpr const char* users = "users";   // standalone to-many, relation 4
    static constexpr const char* groups = "groups";   // standalone to-many, relation 5
};

struct OBEntryTemporaryPermission_ {
    static constexpr int kEntityId = 14;
    static constexpr const char* kName = "OBEntryTemporaryPermission";
    static constexpr objectdb::Property id{14, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property addEntries{14, 2, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property deleteEntries{14, 3, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property editEntries{14, 4, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property executeEntries{14, 5, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property manageAttachments{14, 6, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property manageDocumentation{14, 7, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property viewEntries{14, 8, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property viewEntryHistory{14, 9, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property viewEntryLogs{14, 10, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property viewPassword{14, 11, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property viewPasswordHistory{14, 12, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property viewSensitive{14, 13, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property viewSensitiveHistory{14, 14, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property forceCheckin{14, 15, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property approveCheckout{14, 16, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property temporaryAccessApprover{14, 17, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property viewRecordings{14, 18, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property editVPNSSHGatewayConfiguration{14, 19, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property editSessionRecordingConfiguration{14, 20, objectdb::PropertyType::Relation};
};

struct OBExpireBool_ {
    static constexpr int kEntityId = 15;
    static constexpr const char* kName = "OBExpireBool";
    static constexpr objectdb::Property id{15, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property expireInMinutes{15, 2, objectdb::PropertyType::Long};
    static constexpr objectdb::Property value{15, 3, objectdb::PropertyType::Bool};
};

struct OBGroup_ {
    static constexpr int kEntityId = 16;
    static constexpr const char* kName = "OBGroup";
    static constexpr objectdb::Property id{16, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property groupId{16, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property name{16, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property description{16, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property userIds{16, 5, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property audit{16, 6, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property isOrganizationMember{16, 7, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isSynchronizedToOrganization{16, 8, objectdb::PropertyType::Bool};
};

struct OBVarnexNotification_ {
    static constexpr int kEntityId = 17;
    static constexpr const char* kName = "OBVarnexNotification";
    static constexpr objectdb::Property id{17, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property lastEmergencyKeyValidation{17, 2, objectdb::PropertyType::Date};
    static constexpr objectdb::Property nextEmergencyKeyNotification{17, 3, objectdb::PropertyType::Date};
    static constexpr objectdb::Property ssoClientSecretExpirationDate{17, 4, objectdb::PropertyType::Date};
    static constexpr objectdb::Property ssoClientSecretLastUpdated{17, 5, objectdb::PropertyType::Date};
    static constexpr objectdb::Property isPostFullRekey{17, 8, objectdb::PropertyType::Bool};
};

struct OBOfflineSettings_ {
    static constexpr int kEntityId = 19;
    static constexpr const char* kName = "OBOfflineSettings";
    static constexpr objectdb::Property id{19, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property expirationDays{19, 2, objectdb::PropertyType::Long};
};

struct OBPAMVaultConfigurations_ {
    static constexpr int kEntityId = 20;
    static constexpr const char* kName = "OBPAMVaultConfigurations";
    static constexpr objectdb::Property id{20, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property usePasswordTemplateFromProvider{20, 2, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property passwordTemplateId{20, 3, objectdb::PropertyType::String};
};

struct OBPartialConnectionMetaInformationData_ {
    static constexpr int kEntityId = 21;
    static constexpr const char* kName = "OBPartialConnectionMetaInformationData";
    static constexpr objectdb::Property id{21, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property vendorLinkUsername{21, 2, objectdb::PropertyType::String};
};

struct OBPartialConnectionModel_ {
    static constexpr int kEntityId = 22;
    static constexpr const char* kName = "OBPartialConnectionModel";
    static constexpr objectdb::Property id{22, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property connectionId{22, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property repositoryId{22, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property attachmentCount{22, 4, objectdb::PropertyType::Long};
    static constexpr objectdb::Property connectionSubType{22, 5, objectdb::PropertyType::String};
    static constexpr objectdb::Property connectionType{22, 6, objectdb::PropertyType::Long};
    static constexpr objectdb::Property domainOverrideType{22, 7, objectdb::PropertyType::Long};
    static constexpr objectdb::Property userNameFormat{22, 8, objectdb::PropertyType::Long};
    static constexpr objectdb::Property customPort{22, 9, objectdb::PropertyType::String};
    static constexpr objectdb::Property customDnsServer{22, 10, objectdb::PropertyType::String};
    static constexpr objectdb::Property undockMaximized{22, 11, objectdb::PropertyType::Long};
    static constexpr objectdb::Property templateSearchPathMode{22, 12, objectdb::PropertyType::Long};
    static constexpr objectdb::Property automaticallyClose{22, 13, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property automaticallyCloseInterval{22, 14, objectdb::PropertyType::Long};
    static constexpr objectdb::Property excludeFromNotifications{22, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property data{22, 16, objectdb::PropertyType::String};
    static constexpr objectdb::Property databaseId{22, 17, objectdb::PropertyType::String};
    static constexpr objectdb::Property description{22, 18, objectdb::PropertyType::String};
    static constexpr objectdb::Property domain{22, 19, objectdb::PropertyType::String};
    static constexpr objectdb::Property expiration{22, 20, objectdb::PropertyType::String};
    static constexpr objectdb::Property group{22, 21, objectdb::PropertyType::String};
    static constexpr objectdb::Property groupName{22, 22, objectdb::PropertyType::String};
    static constexpr objectdb::Property handbookCount{22, 23, objectdb::PropertyType::Long};
    static constexpr objectdb::Property idString{22, 24, objectdb::PropertyType::String};
    static constexpr objectdb::Property image{22, 25, objectdb::PropertyType::String};
    static constexpr objectdb::Property imageName{22, 26, objectdb::PropertyType::String};
    static constexpr objectdb::Property customImageId{22, 27, objectdb::PropertyType::String};
    static constexpr objectdb::Property isExpired{22, 28, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isImageModified{22, 29, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isSensitiveDataLoaded{22, 30, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isPrivate{22, 31, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isVirtual{22, 32, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property keywords{22, 33, objectdb::PropertyType::String};
    static constexpr objectdb::Property originalName{22, 34, objectdb::PropertyType::String};
    static constexpr objectdb::Property originalId{22, 35, objectdb::PropertyType::String};
    static constexpr objectdb::Property name{22, 36, objectdb::PropertyType::String};
    static constexpr objectdb::Property password{22, 37, objectdb::PropertyType::String};
    static constexpr objectdb::Property parent{22, 38, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property sortPriority{22, 39, objectdb::PropertyType::Long};
    static constexpr objectdb::Property status{22, 40, objectdb::PropertyType::Long};
    static constexpr objectdb::Property statusLockedBy{22, 41, objectdb::PropertyType::String};
    static constexpr objectdb::Property statusMessage{22, 42, objectdb::PropertyType::String};
    static constexpr objectdb::Property typeId{22, 43, objectdb::PropertyType::String};
    static constexpr objectdb::Property typeDescription{22, 44, objectdb::PropertyType::String};
    static constexpr objectdb::Property userName{22, 45, objectdb::PropertyType::String};
    static constexpr objectdb::Property inventoryReportCount{22, 46, objectdb::PropertyType::Long};
    static constexpr objectdb::Property createdBy{22, 47, objectdb::PropertyType::String};
    static constexpr objectdb::Property createdDate{22, 48, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedBy{22, 49, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedDate{22, 50, objectdb::PropertyType::String};
    static constexpr objectdb::Property checkOutMode{22, 51, objectdb::PropertyType::Long};
    static constexpr objectdb::Property checkOutCommentMode{22, 52, objectdb::PropertyType::Long};
    static constexpr objectdb::Property minimumLengthCount{22, 53, objectdb::PropertyType::Long};
    static constexpr objectdb::Property minimumLowerCaseCount{22, 54, objectdb::PropertyType::Long};
    static constexpr objectdb::Property minimumNumericCount{22, 55, objectdb::PropertyType::Long};
    static constexpr objectdb::Property minimumSymbolCount{22, 56, objectdb::PropertyType::Long};
    static constexpr objectdb::Property minimumUpperCaseCount{22, 57, objectdb::PropertyType::Long};
    static constexpr objectdb::Property passwordTemplateId{22, 58, objectdb::PropertyType::String};
    static constexpr objectdb::Property passwordValidationUsage{22, 59, objectdb::PropertyType::Long};
    static constexpr objectdb::Property isJumpHost{22, 60, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property templateName{22, 61, objectdb::PropertyType::String};
    static constexpr objectdb::Property displayMode{22, 62, objectdb::PropertyType::Long};
    static constexpr objectdb::Property displayMonitor{22, 63, objectdb::PropertyType::Long};
    static constexpr objectdb::Property displayVirtualDesktop{22, 64, objectdb::PropertyType::Long};
    static constexpr objectdb::Property templateGroup{22, 65, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property passwordPwnedUsage{22, 66, objectdb::PropertyType::Long};
    static constexpr objectdb::Property supportSessionRecording{22, 67, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property accessRequestApprovedExpirationDate{22, 68, objectdb::PropertyType::String};
    static constexpr objectdb::Property accessRequestResolvedAuthorizerSetting{22, 69, objectdb::PropertyType::Long};
    static constexpr objectdb::Property temporaryAccessMode{22, 70, objectdb::PropertyType::Long};
    static constexpr objectdb::Property temporaryAccessAuthorizer{22, 71, objectdb::PropertyType::Long};
    static constexpr objectdb::Property activeAccessRequestId{22, 72, objectdb::PropertyType::String};
    static constexpr objectdb::Property isFavorite{22, 73, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isSubscribed{22, 74, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasSubConnections{22, 75, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isFromTemplate{22, 76, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property resolvedCheckOutCommentMode{22, 77, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedCheckOutMode{22, 78, objectdb::PropertyType::Long};
    static constexpr objectdb::Property metaInformationData{22, 79, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property resolvedAllowOffline{22, 80, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedSynchronizeDocumentToOfflineMode{22, 81, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedTemporaryAccessMode{22, 82, objectdb::PropertyType::Long};
    static constexpr objectdb::Property riskyEvents{22, 83, objectdb::PropertyType::Long};
    static constexpr objectdb::Property sealState{22, 84, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedCredentialConnectionId{22, 85, objectdb::PropertyType::String};
    static constexpr objectdb::Property resolvedCredentialSourceMode{22, 86, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedOtpCombineMode{22, 87, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedOtpCombineString{22, 88, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField1Value{22, 89, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField1ValueSensitive{22, 90, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField2Value{22, 91, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField2ValueSensitive{22, 92, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField3Value{22, 93, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField3ValueSensitive{22, 94, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField4Value{22, 95, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField4ValueSensitive{22, 96, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField5Value{22, 97, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField5ValueSensitive{22, 98, objectdb::PropertyType::String};
    static constexpr objectdb::Property vpnApplication{22, 99, objectdb::PropertyType::Long};
    static constexpr objectdb::Property pamLastHeartbeatSuccessful{22, 100, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property summaryModel{22, 101, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property offlineCreationDate{22, 102, objectdb::PropertyType::Date};
    static constexpr objectdb::Property allTags{22, 103, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property inheritedTagSourcesJson{22, 104, objectdb::PropertyType::String};
    static constexpr objectdb::Property tagConfigurationMode{22, 105, objectdb::PropertyType::Long};
    static constexpr objectdb::Property iconCacheDomain{22, 106, objectdb::PropertyType::String};
    static constexpr objectdb::Property otpQrCodeApplicationName{22, 107, objectdb::PropertyType::String};
    static constexpr objectdb::Property url{22, 108, objectdb::PropertyType::String};
    static constexpr objectdb::Property permissionsJson{22, 110, objectdb::PropertyType::String};
    static constexpr const char* partialConnections = "partialConnections";   // backlink
    static constexpr const char* connectionStateInformationDetail = "connectionStateInformationDetail";   // backlink
};

struct OBPartialConnectionModelCollection_ {
    static constexpr int kEntityId = 23;
    static constexpr const char* kName = "OBPartialConnectionModelCollection";
    static constexpr objectdb::Property id{23, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property partialConnectionId{23, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property repositoryId{23, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property attachmentCount{23, 4, objectdb::PropertyType::Long};
    static constexpr objectdb::Property connectionSubType{23, 5, objectdb::PropertyType::String};
    static constexpr objectdb::Property connectionType{23, 6, objectdb::PropertyType::Long};
    static constexpr objectdb::Property domainOverrideType{23, 7, objectdb::PropertyType::Long};
    static constexpr objectdb::Property userNameFormat{23, 8, objectdb::PropertyType::Long};
    static constexpr objectdb::Property customPort{23, 9, objectdb::PropertyType::String};
    static constexpr objectdb::Property customDnsServer{23, 10, objectdb::PropertyType::String};
    static constexpr objectdb::Property undockMaximized{23, 11, objectdb::PropertyType::Long};
    static constexpr objectdb::Property templateSearchPathMode{23, 12, objectdb::PropertyType::Long};
    static constexpr objectdb::Property automaticallyClose{23, 13, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property automaticallyCloseInterval{23, 14, objectdb::PropertyType::Long};
    static constexpr objectdb::Property excludeFromNotifications{23, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property dataJson{23, 16, objectdb::PropertyType::String};
    static constexpr objectdb::Property databaseId{23, 17, objectdb::PropertyType::String};
    static constexpr objectdb::Property description{23, 18, objectdb::PropertyType::String};
    static constexpr objectdb::Property domain{23, 19, objectdb::PropertyType::String};
    static constexpr objectdb::Property expiration{23, 20, objectdb::PropertyType::String};
    static constexpr objectdb::Property group{23, 21, objectdb::PropertyType::String};
    static constexpr objectdb::Property groupName{23, 22, objectdb::PropertyType::String};
    static constexpr objectdb::Property handbookCount{23, 23, objectdb::PropertyType::Long};
    static constexpr objectdb::Property image{23, 24, objectdb::PropertyType::String};
    static constexpr objectdb::Property imageName{23, 25, objectdb::PropertyType::String};
    static constexpr objectdb::Property customImageId{23, 26, objectdb::PropertyType::String};
    static constexpr objectdb::Property isExpired{23, 27, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isImageModified{23, 28, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isSensitiveDataLoaded{23, 29, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isPrivate{23, 30, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isVirtual{23, 31, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property keywords{23, 32, objectdb::PropertyType::String};
    static constexpr objectdb::Property originalName{23, 33, objectdb::PropertyType::String};
    static constexpr objectdb::Property originalId{23, 34, objectdb::PropertyType::String};
    static constexpr objectdb::Property name{23, 35, objectdb::PropertyType::String};
    static constexpr objectdb::Property password{23, 36, objectdb::PropertyType::String};
    static constexpr objectdb::Property summaryModel{23, 37, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property parentId{23, 38, objectdb::PropertyType::String};
    static constexpr objectdb::Property sortPriority{23, 39, objectdb::PropertyType::Long};
    static constexpr objectdb::Property status{23, 40, objectdb::PropertyType::Long};
    static constexpr objectdb::Property statusLockedBy{23, 41, objectdb::PropertyType::String};
    static constexpr objectdb::Property statusMessage{23, 42, objectdb::PropertyType::String};
    static constexpr objectdb::Property typeId{23, 43, objectdb::PropertyType::String};
    static constexpr objectdb::Property typeDescription{23, 44, objectdb::PropertyType::String};
    static constexpr objectdb::Property userName{23, 45, objectdb::PropertyType::String};
    static constexpr objectdb::Property inventoryReportCount{23, 46, objectdb::PropertyType::Long};
    static constexpr objectdb::Property createdBy{23, 47, objectdb::PropertyType::String};
    static constexpr objectdb::Property createdDate{23, 48, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedBy{23, 49, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedDate{23, 50, objectdb::PropertyType::String};
    static constexpr objectdb::Property checkOutMode{23, 51, objectdb::PropertyType::Long};
    static constexpr objectdb::Property checkOutCommentMode{23, 52, objectdb::PropertyType::Long};
    static constexpr objectdb::Property isJumpHost{23, 53, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property templateName{23, 54, objectdb::PropertyType::String};
    static constexpr objectdb::Property displayMode{23, 55, objectdb::PropertyType::Long};
    static constexpr objectdb::Property displayMonitor{23, 56, objectdb::PropertyType::Long};
    static constexpr objectdb::Property displayVirtualDesktop{23, 57, objectdb::PropertyType::Long};
    static constexpr objectdb::Property templateGroup{23, 58, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property passwordPwnedUsage{23, 59, objectdb::PropertyType::Long};
    static constexpr objectdb::Property supportSessionRecording{23, 60, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property resolvedCheckOutCommentMode{23, 61, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedCheckOutMode{23, 62, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedAllowOffline{23, 63, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedSynchronizeDocumentToOfflineMode{23, 64, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedTemporaryAccessMode{23, 65, objectdb::PropertyType::Long};
    static constexpr objectdb::Property riskyEvents{23, 66, objectdb::PropertyType::Long};
    static constexpr objectdb::Property sealState{23, 67, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedCredentialConnectionId{23, 68, objectdb::PropertyType::String};
    static constexpr objectdb::Property resolvedCredentialSourceMode{23, 69, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedOtpCombineMode{23, 70, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resolvedOtpCombineString{23, 71, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField1Value{23, 72, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField1ValueSensitive{23, 73, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField2Value{23, 74, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField2ValueSensitive{23, 75, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField3Value{23, 76, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField3ValueSensitive{23, 77, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField4Value{23, 78, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField4ValueSensitive{23, 79, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField5Value{23, 80, objectdb::PropertyType::String};
    static constexpr objectdb::Property customField5ValueSensitive{23, 81, objectdb::PropertyType::String};
    static constexpr objectdb::Property offlineCreationDate{23, 82, objectdb::PropertyType::Date};
    static constexpr objectdb::Property allTags{23, 83, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property inheritedTagSourcesJson{23, 84, objectdb::PropertyType::String};
    static constexpr objectdb::Property tagConfigurationMode{23, 85, objectdb::PropertyType::Long};
    static constexpr objectdb::Property permissionsJson{23, 86, objectdb::PropertyType::String};
    static constexpr const char* partialConnections = "partialConnections";   // standalone to-many, relation 6
};

struct OBRecentlyViewedVault_ {
    static constexpr int kEntityId = 25;
    static constexpr const char* kName = "OBRecentlyViewedVault";
    static constexpr objectdb::Property id{25, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property vaultId{25, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property recentlyViewedDate{25, 3, objectdb::PropertyType::Date};
};

struct OBRepositorySettings_ {
    static constexpr int kEntityId = 26;
    static constexpr const char* kName = "OBRepositorySettings";
    static constexpr objectdb::Property id{26, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property allowSave{26, 2, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property alwaysAskForOldPassword{26, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isPasswordProtected{26, 4, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isVersionCompatible{26, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property masterPasswordHash{26, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property securityProviderName{26, 7, objectdb::PropertyType::String};
    static constexpr objectdb::Property securityProviderSettings{26, 8, objectdb::PropertyType::String};
    static constexpr objectdb::Property sortPriority{26, 9, objectdb::PropertyType::Long};
    static constexpr objectdb::Property vaultAllowAccessRequestRole{26, 10, objectdb::PropertyType::Long};
    static constexpr objectdb::Property vaultContentType{26, 11, objectdb::PropertyType::Long};
    static constexpr objectdb::Property vaultOwnerUsersAndRoles{26, 12, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property vaultOwnerUsersAndRolesIDs{26, 13, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property vaultSecurityLevel{26, 14, objectdb::PropertyType::Long};
    static constexpr objectdb::Property vaultType{26, 15, objectdb::PropertyType::Long};
    static constexpr objectdb::Property version{26, 16, objectdb::PropertyType::Long};
    static constexpr objectdb::Property isEmpty{26, 17, objectdb::PropertyType::Bool};
};

struct OBSharedSetting_ {
    static constexpr int kEntityId = 27;
    static constexpr const char* kName = "OBSharedSetting";
    static constexpr objectdb::Property id{27, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property name{27, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property value{27, 3, objectdb::PropertyType::String};
};

struct OBSummaryModel_ {
    static constexpr int kEntityId = 28;
    static constexpr const char* kName = "OBSummaryModel";
    static constexpr objectdb::Property id{28, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property sessionCount{28, 2, objectdb::PropertyType::Long};
    static constexpr objectdb::Property folderCount{28, 3, objectdb::PropertyType::Long};
    static constexpr objectdb::Property credentialCount{28, 4, objectdb::PropertyType::Long};
    static constexpr objectdb::Property dataEntryCount{28, 5, objectdb::PropertyType::Long};
    static constexpr objectdb::Property documentCount{28, 6, objectdb::PropertyType::Long};
    static constexpr objectdb::Property contactCount{28, 7, objectdb::PropertyType::Long};
    static constexpr objectdb::Property sessionScriptToolCount{28, 8, objectdb::PropertyType::Long};
    static constexpr objectdb::Property synchronizerCount{28, 9, objectdb::PropertyType::Long};
    static constexpr objectdb::Property vpnCount{28, 10, objectdb::PropertyType::Long};
    static constexpr objectdb::Property certificateCount{28, 11, objectdb::PropertyType::Long};
    static constexpr objectdb::Property brokenEntryCount{28, 12, objectdb::PropertyType::Long};
    static constexpr objectdb::Property pendingApprovalEntryCount{28, 13, objectdb::PropertyType::Long};
    static constexpr objectdb::Property allEntriesCount{28, 14, objectdb::PropertyType::Long};
};

struct OBSystemPermission_ {
    static constexpr int kEntityId = 29;
    static constexpr const char* kName = "OBSystemPermission";
    static constexpr objectdb::Property id{29, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property addVaults{29, 2, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageEntryTemplates{29, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property managePasswordTemplates{29, 4, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageSystemSettings{29, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageUsersGroups{29, 6, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewAdministrationLogs{29, 7, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageGateways{29, 10, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property managePAMProviders{29, 11, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property managePAMTasks{29, 12, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property addPAMVaults{29, 13, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceCheckin{29, 14, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property releaseLock{29, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageGlobalImages{29, 16, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageGlobalMacrosScriptsTools{29, 17, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageGlobalVpns{29, 18, objectdb::PropertyType::Bool};
};

struct OBSystemPermissionAssignment_ {
    static constexpr int kEntityId = 30;
    static constexpr const char* kName = "OBSystemPermissionAssignment";
    static constexpr objectdb::Property id{30, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property key{30, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property permission{30, 3, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property permissionsUser{30, 4, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property permissionsGroup{30, 5, objectdb::PropertyType::Relation};
};

struct OBSystemPermissions_ {
    static constexpr int kEntityId = 31;
    static constexpr const char* kName = "OBSystemPermissions";
    static constexpr objectdb::Property id{31, 1, objectdb::PropertyType::Long};
    static constexpr const char* users = "users";   // standalone to-many, relation 7
    static constexpr const char* groups = "groups";   // standalone to-many, relation 8
};

struct OBSystemSettings_ {
    static constexpr int kEntityId = 32;
    static constexpr const char* kName = "OBSystemSettings";
    static constexpr objectdb::Property id{32, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property allowUserVault{32, 2, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property automaticFlagAsClosedEnabled{32, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property automaticFlagAsClosedAfter{32, 4, objectdb::PropertyType::Long};
    static constexpr objectdb::Property blockTorTraffic{32, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property disableReason{32, 6, objectdb::PropertyType::Long};
    static constexpr objectdb::Property encryptedEmergencyKey{32, 7, objectdb::PropertyType::String};
    static constexpr objectdb::Property emergencyKeyVersion{32, 8, objectdb::PropertyType::Long};
    static constexpr objectdb::Property forceTwoFactorAuthentication{32, 9, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceTwoFactorUnlocking{32, 10, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property systemSettingsId{32, 11, objectdb::PropertyType::String};
    static constexpr objectdb::Property inactivityLogoutTime{32, 12, objectdb::PropertyType::Long};
    static constexpr objectdb::Property isEnabled{32, 13, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isTrusted{32, 14, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property passwordTemplateEnforcement{32, 15, objectdb::PropertyType::Long};
    static constexpr objectdb::Property passwordTemplateId{32, 16, objectdb::PropertyType::String};
    static constexpr objectdb::Property temporaryPasswordInviteType{32, 17, objectdb::PropertyType::Long};
    static constexpr objectdb::Property isLoginViaOrganizationEnabled{32, 18, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isLoginViaOrganizationPending{32, 19, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isOrgSyncEnabled{32, 20, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasBetaOktaSCIMAccess{32, 21, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property lastOrgSyncedDate{32, 22, objectdb::PropertyType::Date};
    static constexpr objectdb::Property organizationId{32, 23, objectdb::PropertyType::String};
    static constexpr objectdb::Property forcePromptLogin{32, 24, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceSSOLogin{32, 25, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property vaultVersion{32, 26, objectdb::PropertyType::Long};
    static constexpr objectdb::Property usageProfile{32, 27, objectdb::PropertyType::Long};
    static constexpr objectdb::Property userSendMessagePermission{32, 28, objectdb::PropertyType::Long};
    static constexpr objectdb::Property webBrowserExtensionMode{32, 29, objectdb::PropertyType::Long};
    static constexpr objectdb::Property quenduvarSendEnabled{32, 30, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property systemMessage{32, 31, objectdb::PropertyType::String};
    static constexpr objectdb::Property systemPermissions{32, 32, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property systemVaultPermissions{32, 33, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property offlineSettings{32, 34, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property atelionSettings{32, 35, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property varnexNotification{32, 36, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property audit{32, 37, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property defaultCheckoutMode{32, 38, objectdb::PropertyType::Long};
    static constexpr objectdb::Property defaultCheckoutCommentMode{32, 39, objectdb::PropertyType::Long};
    static constexpr objectdb::Property allowUsersToSubmitASupportTicket{32, 40, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property quenduvarSendPassphraseMandatory{32, 41, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property debug{32, 42, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property deletedOn{32, 43, objectdb::PropertyType::Date};
    static constexpr objectdb::Property allowOfflineAccess{32, 44, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property encryptionServiceUrl{32, 45, objectdb::PropertyType::String};
    static constexpr objectdb::Property fixTovrik2755{32, 46, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceTwoFactorNumberMatching{32, 47, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isEncryptionServiceEnabled{32, 48, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isUsingOrganization{32, 49, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property majorVersionMismatchMode{32, 50, objectdb::PropertyType::Long};
    static constexpr objectdb::Property maximumLinkedAccount{32, 51, objectdb::PropertyType::Long};
    static constexpr objectdb::Property subdomain{32, 52, objectdb::PropertyType::String};
    static constexpr objectdb::Property needPersonalSetup{32, 53, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property passwordPwnedUsage{32, 54, objectdb::PropertyType::Long};
    static constexpr objectdb::Property systemSettingsVersion{32, 56, objectdb::PropertyType::Long};
    static constexpr objectdb::Property vaultVisibility{32, 57, objectdb::PropertyType::Long};
    static constexpr objectdb::Property version{32, 58, objectdb::PropertyType::Long};
    static constexpr objectdb::Property quenduvarGatewayRecordingEnabled{32, 59, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isIpAllowListEnabled{32, 60, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property defaultStatus{32, 64, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property pamConfigurations{32, 65, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property maxMindSettings{32, 66, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property tagConfigurationMode{32, 67, objectdb::PropertyType::Long};
    static constexpr objectdb::Property dashboardConfigurationMode{32, 68, objectdb::PropertyType::Long};
    static constexpr objectdb::Property forbiddenPasswordUsage{32, 70, objectdb::PropertyType::Long};
    static constexpr objectdb::Property disableUserVaultExport{32, 71, objectdb::PropertyType::Bool};
};

struct OBUserAccountEntity_ {
    static constexpr int kEntityId = 33;
    static constexpr const char* kName = "OBUserAccountEntity";
    static constexpr objectdb::Property id{33, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property hasPrivateVault{33, 2, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasSpecificSettings{33, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isChangePasswordAllowed{33, 4, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property password{33, 5, objectdb::PropertyType::String};
    static constexpr objectdb::Property connectionOverrides{33, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property connectionOverridesLegacy{33, 7, objectdb::PropertyType::String};
    static constexpr objectdb::Property connectionOverridesSafe{33, 8, objectdb::PropertyType::String};
    static constexpr objectdb::Property connectionOverridesCacheID{33, 9, objectdb::PropertyType::String};
    static constexpr objectdb::Property createdByLoggedUserName{33, 10, objectdb::PropertyType::String};
    static constexpr objectdb::Property createdByUserName{33, 11, objectdb::PropertyType::String};
    static constexpr objectdb::Property creationDate{33, 12, objectdb::PropertyType::String};
    static constexpr objectdb::Property data{33, 13, objectdb::PropertyType::String};
    static constexpr objectdb::Property email{33, 14, objectdb::PropertyType::String};
    static constexpr objectdb::Property fullName{33, 15, objectdb::PropertyType::String};
    static constexpr objectdb::Property accountId{33, 16, objectdb::PropertyType::String};
    static constexpr objectdb::Property isOwner{33, 17, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isTemplate{33, 18, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property lastLoginDate{33, 19, objectdb::PropertyType::String};
    static constexpr objectdb::Property lastPasswordChangedDate{33, 20, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedDate{33, 21, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedLoggedUserName{33, 22, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedUserName{33, 23, objectdb::PropertyType::String};
    static constexpr objectdb::Property resetTwoFactor{33, 24, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property securityKey{33, 25, objectdb::PropertyType::String};
    static constexpr objectdb::Property userMustChangePasswordAtNextLogon{33, 26, objectdb::PropertyType::Bool};
};

struct OBUserEntity_ {
    static constexpr int kEntityId = 34;
    static constexpr const char* kName = "OBUserEntity";
    static constexpr objectdb::Property id{34, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property userId{34, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property allRepositoryIds{34, 3, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property creationDate{34, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property disableUserGravatar{34, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property display{34, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property roleGroups{34, 7, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property roles{34, 8, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property sendEmailInvite{34, 9, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property userAccount{34, 10, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property userProfile{34, 11, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property userSecurity{34, 12, objectdb::PropertyType::Relation};
};

struct OBUserInfoTemplate_ {
    static constexpr int kEntityId = 35;
    static constexpr const char* kName = "OBUserInfoTemplate";
    static constexpr objectdb::Property id{35, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property hasUserVaultAccess{35, 2, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isEmpty{35, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property usageProfile{35, 4, objectdb::PropertyType::Long};
};

struct OBUserProfileEntity_ {
    static constexpr int kEntityId = 36;
    static constexpr const char* kName = "OBUserProfileEntity";
    static constexpr objectdb::Property id{36, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property userProfileId{36, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property fullName{36, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property address{36, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property cellPhone{36, 5, objectdb::PropertyType::String};
    static constexpr objectdb::Property companyName{36, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property countryCode{36, 7, objectdb::PropertyType::String};
    static constexpr objectdb::Property countryName{36, 8, objectdb::PropertyType::String};
    static constexpr objectdb::Property creationDate{36, 9, objectdb::PropertyType::String};
    static constexpr objectdb::Property culture{36, 10, objectdb::PropertyType::String};
    static constexpr objectdb::Property department{36, 11, objectdb::PropertyType::String};
    static constexpr objectdb::Property fax{36, 12, objectdb::PropertyType::String};
    static constexpr objectdb::Property firstName{36, 13, objectdb::PropertyType::String};
    static constexpr objectdb::Property gravatarEmail{36, 14, objectdb::PropertyType::String};
    static constexpr objectdb::Property gravatarUrl{36, 15, objectdb::PropertyType::String};
    static constexpr objectdb::Property jobTitle{36, 16, objectdb::PropertyType::String};
    static constexpr objectdb::Property lastName{36, 17, objectdb::PropertyType::String};
    static constexpr objectdb::Property phone{36, 18, objectdb::PropertyType::String};
    static constexpr objectdb::Property state{36, 20, objectdb::PropertyType::String};
    static constexpr objectdb::Property subscribeToNewsletter{36, 21, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property usageProfile{36, 22, objectdb::PropertyType::Long};
    static constexpr objectdb::Property userID{36, 23, objectdb::PropertyType::String};
    static constexpr objectdb::Property workphone{36, 24, objectdb::PropertyType::String};
    static constexpr const char* sharedSettingEntities = "sharedSettingEntities";   // standalone to-many, relation 9
};

struct OBUserSecurityEntity_ {
    static constexpr int kEntityId = 37;
    static constexpr const char* kName = "OBUserSecurityEntity";
    static constexpr objectdb::Property id{37, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property userSecurityEntityId{37, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property customSecurity{37, 3, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property domainName{37, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property authenticationType{37, 5, objectdb::PropertyType::Long};
    static constexpr objectdb::Property isPrimaryLinkedAccountID{37, 6, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isServerUserTypeAssumed{37, 7, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property linkedAccountIDWasReadFromTheDataSource{37, 8, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property customSecurityString{37, 9, objectdb::PropertyType::String};
    static constexpr objectdb::Property assigned{37, 10, objectdb::PropertyType::String};
    static constexpr objectdb::Property hasAccessAndroidPelq{37, 11, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessCli{37, 12, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessIOSPelq{37, 13, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessTrevalk{37, 14, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessLinuxPelq{37, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessMacPelq{37, 16, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessPelq{37, 17, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessScripting{37, 18, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasUserVaultAccess{37, 19, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessWeb{37, 20, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessWebLogin{37, 21, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessWindowsPelq{37, 22, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property hasAccessAtelion{37, 23, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isAdministrator{37, 24, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isEnabled{37, 25, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isLockedOut{37, 26, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property lastLockoutDate{37, 27, objectdb::PropertyType::String};
    static constexpr objectdb::Property loginEmail{37, 28, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedDate{37, 29, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedLoggedUserName{37, 30, objectdb::PropertyType::String};
    static constexpr objectdb::Property modifiedUserName{37, 31, objectdb::PropertyType::String};
    static constexpr objectdb::Property name{37, 32, objectdb::PropertyType::String};
    static constexpr objectdb::Property repositories{37, 33, objectdb::PropertyType::String};
    static constexpr objectdb::Property securityKey{37, 34, objectdb::PropertyType::String};
    static constexpr objectdb::Property upn{37, 35, objectdb::PropertyType::String};
    static constexpr objectdb::Property userType{37, 36, objectdb::PropertyType::Long};
    static constexpr objectdb::Property linkedAccountID{37, 37, objectdb::PropertyType::String};
};

struct OBVault_ {
    static constexpr int kEntityId = 38;
    static constexpr const char* kName = "OBVault";
    static constexpr objectdb::Property id{38, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property vaultId{38, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property name{38, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property description{38, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property vaultPermissions{38, 5, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property aggregatedUserPermissions{38, 6, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property audit{38, 7, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property pamConfigurations{38, 8, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property vaultTransactionStates{38, 9, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property type{38, 10, objectdb::PropertyType::Long};
    static constexpr objectdb::Property state{38, 11, objectdb::PropertyType::Long};
    static constexpr objectdb::Property version{38, 12, objectdb::PropertyType::Long};
    static constexpr objectdb::Property visibility{38, 13, objectdb::PropertyType::Long};
    static constexpr objectdb::Property vaultContentType{38, 14, objectdb::PropertyType::Long};
    static constexpr objectdb::Property offlineEntriesLoaded{38, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property recentlyViewedDate{38, 16, objectdb::PropertyType::Date};
    static constexpr objectdb::Property sortPriority{38, 17, objectdb::PropertyType::Long};
    static constexpr objectdb::Property isAllowedOffline{38, 18, objectdb::PropertyType::Bool};
};

struct OBVaultPermission_ {
    static constexpr int kEntityId = 39;
    static constexpr const char* kName = "OBVaultPermission";
    static constexpr objectdb::Property id{39, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property viewVault{39, 2, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageVault{39, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property addEntries{39, 4, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property editEntries{39, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property deleteEntries{39, 6, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property restoreEntries{39, 7, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property executeEntries{39, 8, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewPassword{39, 9, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewPasswordHistory{39, 10, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property clearHistory{39, 11, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageAttachments{39, 12, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageDocumentation{39, 13, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntryLogs{39, 14, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntryHistory{39, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewActivityLogs{39, 16, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewDeletedEntries{39, 17, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property exportEntries{39, 18, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property temporaryAccessApprover{39, 19, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewSensitiveHistory{39, 20, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewSensitive{39, 21, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceCheckin{39, 22, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property approveCheckout{39, 23, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntries{39, 24, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewRecordings{39, 25, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property editVPNSSHGatewayConfiguration{39, 26, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property editSessionRecordingConfiguration{39, 27, objectdb::PropertyType::Bool};
};

struct OBVaultPermissionAssignment_ {
    static constexpr int kEntityId = 40;
    static constexpr const char* kName = "OBVaultPermissionAssignment";
    static constexpr objectdb::Property id{40, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property key{40, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property role{40, 3, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property vaultPermissionsUser{40, 4, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property vaultPermissionsGroup{40, 5, objectdb::PropertyType::Relation};
};

struct OBVaultPermissionRole_ {
    static constexpr int kEntityId = 41;
    static constexpr const char* kName = "OBVaultPermissionRole";
    static constexpr objectdb::Property id{41, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property roleId{41, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property viewVault{41, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageVault{41, 4, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property addEntries{41, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property editEntries{41, 6, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property deleteEntries{41, 7, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property restoreEntries{41, 8, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property executeEntries{41, 9, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewPassword{41, 10, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewPasswordHistory{41, 11, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property clearHistory{41, 12, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageAttachments{41, 13, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property manageDocumentation{41, 14, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntryLogs{41, 15, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntryHistory{41, 16, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewActivityLogs{41, 17, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewDeletedEntries{41, 18, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property exportEntries{41, 19, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property temporaryAccessApprover{41, 20, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewSensitiveHistory{41, 21, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewSensitive{41, 22, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceCheckin{41, 23, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property approveCheckout{41, 24, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewEntries{41, 25, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property viewRecordings{41, 26, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property editVPNSSHGatewayConfiguration{41, 27, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property editSessionRecordingConfiguration{41, 28, objectdb::PropertyType::Bool};
};

struct OBVaultPermissions_ {
    static constexpr int kEntityId = 42;
    static constexpr const char* kName = "OBVaultPermissions";
    static constexpr objectdb::Property id{42, 1, objectdb::PropertyType::Long};
    static constexpr const char* users = "users";   // standalone to-many, relation 10
    static constexpr const char* groups = "groups";   // standalone to-many, relation 11
};

struct OBVaultTransactionState_ {
    static constexpr int kEntityId = 43;
    static constexpr const char* kName = "OBVaultTransactionState";
    static constexpr objectdb::Property id{43, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property vaultId{43, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property transactionId{43, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property tick{43, 4, objectdb::PropertyType::Long};
};

struct OBAtelionSettings_ {
    static constexpr int kEntityId = 44;
    static constexpr const char* kName = "OBAtelionSettings";
    static constexpr objectdb::Property id{44, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property enforceBiometricLock{44, 2, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceAutoLock{44, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceAutoLockDuration{44, 4, objectdb::PropertyType::Long};
    static constexpr objectdb::Property forceBackgroundLock{44, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceClearClipboard{44, 6, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property forceClearClipboardDelay{44, 7, objectdb::PropertyType::Long};
};

struct OBConnectionStateInformationDetail_ {
    static constexpr int kEntityId = 45;
    static constexpr const char* kName = "OBConnectionStateInformationDetail";
    static constexpr objectdb::Property id{45, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property linkedPartial{45, 2, objectdb::PropertyType::Relation};
    static constexpr objectdb::Property comment{45, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property creationDate{45, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property creationLoggedUserName{45, 5, objectdb::PropertyType::String};
    static constexpr objectdb::Property creationUsername{45, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property repositoryID{45, 7, objectdb::PropertyType::String};
    static constexpr objectdb::Property connectionID{45, 8, objectdb::PropertyType::String};
    static constexpr objectdb::Property expirationDate{45, 9, objectdb::PropertyType::String};
    static constexpr objectdb::Property userID{45, 10, objectdb::PropertyType::String};
    static constexpr objectdb::Property state{45, 11, objectdb::PropertyType::Long};
    static constexpr objectdb::Property machineName{45, 12, objectdb::PropertyType::String};
};

struct OBDefaultStatus_ {
    static constexpr int kEntityId = 46;
    static constexpr const char* kName = "OBDefaultStatus";
    static constexpr objectdb::Property id{46, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property connectionStatusID{46, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property statusMessage{46, 3, objectdb::PropertyType::String};
};

struct OBMaxMindSettings_ {
    static constexpr int kEntityId = 47;
    static constexpr const char* kName = "OBMaxMindSettings";
    static constexpr objectdb::Property id{47, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property accountId{47, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property licenseKey{47, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property enabled{47, 4, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property isEnabled{47, 5, objectdb::PropertyType::Bool};
};

struct OBPamConfigurations_ {
    static constexpr int kEntityId = 48;
    static constexpr const char* kName = "OBPamConfigurations";
    static constexpr objectdb::Property id{48, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property pamAllowCheckoutOwnerAsApprover{48, 2, objectdb::PropertyType::Long};
    static constexpr objectdb::Property pamDefaultCheckoutApprovalMode{48, 3, objectdb::PropertyType::Long};
    static constexpr objectdb::Property passwordTemplateMode{48, 4, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resetPasswordScheduleMode{48, 5, objectdb::PropertyType::Long};
    static constexpr objectdb::Property scheduleFrequencyUnit{48, 6, objectdb::PropertyType::Long};
    static constexpr objectdb::Property autoResetPasswordOnChecking{48, 7, objectdb::PropertyType::Long};
    static constexpr objectdb::Property scheduleFrequency{48, 8, objectdb::PropertyType::Long};
    static constexpr objectdb::Property version{48, 9, objectdb::PropertyType::Long};
    static constexpr objectdb::Property periodicTaskMode{48, 10, objectdb::PropertyType::Long};
    static constexpr objectdb::Property passwordRotationInterval{48, 11, objectdb::PropertyType::Long};
    static constexpr objectdb::Property pamCheckoutPolicy{48, 12, objectdb::PropertyType::Long};
    static constexpr objectdb::Property passwordRotationPolicy{48, 13, objectdb::PropertyType::Long};
    static constexpr objectdb::Property passwordTemplateIdentifier{48, 14, objectdb::PropertyType::String};
    static constexpr objectdb::Property scheduleAtDateTime{48, 15, objectdb::PropertyType::Date};
    static constexpr objectdb::Property pamDefaultCheckoutReasonMode{48, 16, objectdb::PropertyType::Long};
    static constexpr objectdb::Property pamDefaultCheckoutTime{48, 17, objectdb::PropertyType::Long};
    static constexpr objectdb::Property pamDefaultMaxCheckoutTime{48, 18, objectdb::PropertyType::Long};
    static constexpr objectdb::Property pamDefaultCheckoutMode{48, 19, objectdb::PropertyType::Long};
    static constexpr objectdb::Property heartbeat{48, 20, objectdb::PropertyType::Relation};
};

struct OBPamHeartbeat_ {
    static constexpr int kEntityId = 49;
    static constexpr const char* kName = "OBPamHeartbeat";
    static constexpr objectdb::Property id{49, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property mode{49, 2, objectdb::PropertyType::Long};
    static constexpr objectdb::Property frequency{49, 3, objectdb::PropertyType::Long};
    static constexpr objectdb::Property frequencyUnit{49, 4, objectdb::PropertyType::Long};
    static constexpr objectdb::Property scheduleAtDateTime{49, 5, objectdb::PropertyType::Date};
};

struct OBWebhook_ {
    static constexpr int kEntityId = 50;
    static constexpr const char* kName = "OBWebhook";
    static constexpr objectdb::Property id{50, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property webhookId{50, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property url{50, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property secret{50, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property enabled{50, 5, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property events{50, 6, objectdb::PropertyType::String};
};

struct OBGlobalRecentEntry_ {
    static constexpr int kEntityId = 51;
    static constexpr const char* kName = "OBGlobalRecentEntry";
    static constexpr objectdb::Property id{51, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property entryId{51, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property entryName{51, 3, objectdb::PropertyType::String};
    static constexpr objectdb::Property appType{51, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property appId{51, 5, objectdb::PropertyType::String};
    static constexpr objectdb::Property appName{51, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property vaultId{51, 7, objectdb::PropertyType::String};
    static constexpr objectdb::Property vaultName{51, 8, objectdb::PropertyType::String};
    static constexpr objectdb::Property viewedDate{51, 10, objectdb::PropertyType::Date};
};

struct OBUserSettings_ {
    static constexpr int kEntityId = 52;
    static constexpr const char* kName = "OBUserSettings";
    static constexpr objectdb::Property id{52, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property landingVaultId{52, 2, objectdb::PropertyType::String};
    static constexpr objectdb::Property theme{52, 3, objectdb::PropertyType::Long};
    static constexpr objectdb::Property entryViewMode{52, 4, objectdb::PropertyType::Long};
    static constexpr objectdb::Property favoriteVaultIds{52, 5, objectdb::PropertyType::StringVector};
    static constexpr objectdb::Property lastReleaseNotesVersionSeen{52, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property showNewReleaseNotesOnLoad{52, 7, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property firstLogin{52, 8, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property usageProfile{52, 9, objectdb::PropertyType::Long};
    static constexpr objectdb::Property systemMessageHashToHide{52, 10, objectdb::PropertyType::String};
    static constexpr objectdb::Property sharedSettingsEncrypted{52, 11, objectdb::PropertyType::String};
};

struct OBOstrelAdministrativePermissionAssignment_ {
    static constexpr int kEntityId = 53;
    static constexpr const char* kName = "OBOstrelAdministrativePermissionAssignment";
    static constexpr objectdb::Property id{53, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property permissionValue{53, 2, objectdb::PropertyType::Long};
    static constexpr objectdb::Property scopeTypeValue{53, 3, objectdb::PropertyType::Long};
    static constexpr objectdb::Property resourceId{53, 4, objectdb::PropertyType::String};
    static constexpr objectdb::Property endDateUtc{53, 5, objectdb::PropertyType::Date};
    static constexpr objectdb::Property roleAssignmentId{53, 6, objectdb::PropertyType::String};
    static constexpr objectdb::Property grantReason{53, 7, objectdb::PropertyType::String};
};

struct OBOstrelAdministrativePermissionsMeta_ {
    static constexpr int kEntityId = 54;
    static constexpr const char* kName = "OBOstrelAdministrativePermissionsMeta";
    static constexpr objectdb::Property id{54, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property lastSyncAt{54, 2, objectdb::PropertyType::Date};
    static constexpr objectdb::Property fromGranularResponse{54, 3, objectdb::PropertyType::Bool};
    static constexpr objectdb::Property legacyAdminFallback{54, 4, objectdb::PropertyType::Bool};
};

struct OBUserWebSettings_ {
    static constexpr int kEntityId = 55;
    static constexpr const char* kName = "OBUserWebSettings";
    static constexpr objectdb::Property id{55, 1, objectdb::PropertyType::Long};
    static constexpr objectdb::Property settingsJson{55, 2, objectdb::PropertyType::String};
};

// clang-format on
