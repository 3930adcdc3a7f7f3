#include "models/ostrel/ConfiguredMfaMethod.h"
#include "models/ostrel/CustomWidgetBatchRequest.h"
#include "models/ostrel/DashboardLayoutsResponse.h"
#include "models/ostrel/DataSourceSettings.h"
#include "models/ostrel/Issue.h"
#include "models/ostrel/OstrelLoginAccessEntity.h"
#include "models/ostrel/OstrelNotificationPayload.h"
#include "models/ostrel/OstrelPrivateWebInstanceInfo.h"
#include "models/ostrel/OstrelTokenContainer.h"
#include "models/ostrel/OstrelUserListItem.h"
#include "models/ostrel/OstrelVault.h"
#include "models/ostrel/PermissionSet.h"
#include "models/ostrel/PublicWebInstanceInfo.h"
#include "models/ostrel/QuenduvarSendMessage.h"
#include "models/ostrel/SecurityPermissionEntity.h"
#include "models/ostrel/SummaryModel.h"
#include "models/ostrel/UserDashboardHelper.h"
#include "models/ostrel/UserEntity.h"
#include "models/ostrel/UserNotification.h"
#include "models/ostrel/UserWebSettingsModel.h"
#include "models/RecordRules.h"
#include "models/enums/SecureMessagePermission.h"
#include "../JsonKeys.h"
#include "../RecordTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace models;

namespace {

// The JSON an object reads into, written back.
Json readWritten(const RecordType& type, const Json& json)
{
    return Record::readNew(type, json)->toJson();
}

QString text(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

// Every record read from {} (or built where the client never reads it): the number of keys
// it writes, its first and last key, and the defaults that matter.
TEST(ServerAccountRecords, EveryRecordWritesItsKeysInOrder)
{
    struct Case {
        const RecordType& type;
        Json read; // null: the record is built, not read
        size_t keys;
        const char* first;
        const char* last;
        Json expected; // a few written values
    };
    const Json webSettings = Json::parse(R"({"cacheID": "c-1", "theme": "dark"})");
    const Case cases[] = {
        {OstrelVault::staticType(), Json::object(), 20, "id", "sortPriority",
         Json::parse(R"({"isAllowedOffline": true, "repositorySettings": null, "name": "", "sortPriority": 0})")},
        {RepositorySettings::staticType(), Json::object(), 17, "allowSave", "isEmpty",
         Json::parse(R"({"version": 1, "masterPasswordHash": "", "quickAddEntries": null, "vaultContentType": 0,
                         "vaultOwnerUsersAndRolesIDs": []})")},
        {SummaryModel::staticType(), Json::object(), 13, "sessionCount", "allEntriesCount",
         Json::parse(R"({"allEntriesCount": 0})")},
        {PermissionSet::staticType(), Json::object(), 30, "add", "viewSensitiveInformation",
         Json::parse(R"({"delete": false, "displayName": "", "permissions": null, "permissionSetType": null})")},
        {SecurityPermissionEntity::staticType(), Json::object(), 3, "allowedUsersAndRoles", "resolutionMode",
         Json::parse(R"({"allowedUsersAndRoles": [], "permission": 0, "resolutionMode": 0})")},
        {UserAccountEntity::staticType(), Json::object(), 27, "hasPrivateVault", "userMustChangePasswordAtNextLogon",
         Json::parse(R"({"password": "", "passwordFormat": null, "id": null})")},
        {UserProfileEntity::staticType(), Json::object(), 23, "fullName", "workphone",
         Json::parse(R"({"usageProfile": 0, "userID": null})")},
        {UserSecurityEntity::staticType(), Json::object(), 50, "customSecurityEntity", "linkedAccountID",
         Json::parse(R"({"hasAccessAndroidPELQ": true, "hasAccessAtelion": true, "isEnabled": true,
                         "isAdministrator": false, "userType": 0, "authenticationType": null,
                         "deleteSQLLogin": null})")},
        {CustomSecurity::staticType(), Json::object(), 15, "allowPersonalConnection", "hasUserVaultAccess",
         Json::parse(R"({"offlineMode": 3, "atelionOfflineMode": 3, "timeBasedUsageDays": 1, "timeBasedUsageHours": 1,
                         "selectedDayOfWeek": 0, "allowDragAndDrop": true, "allowPersonalConnection": null,
                         "hasUserVaultAccess": 0})")},
        {OstrelUserListItem::staticType(), Json::object(), 17, "authenticationType", "hasUserVault",
         Json::parse(R"({"email": null, "linkedAccounts": null})")},
        {OstrelAccountInfoEntity::staticType(), Json::object(), 31, "address", "usageProfile",
         Json::parse(R"({"id": "", "userId": null, "usageProfile": null, "isAdmin": false})")},
        {UserWebSettingsModel::staticType(), webSettings, 11, "cacheID", "theme",
         Json::parse(R"({"defaultPageSize": 10, "navigationPage": 1, "userInterfaceProfile": 0, "sharedSettings": null,
                         "theme": "dark"})")},
        {UserSharedSettings::staticType(), Json::object(), 7, "hideArchivedEntriesInTree", "favoriteConnectionTypes",
         Json::parse(R"({"landingVaultId": null, "displayVaultsSelection": 0, "pamAutoCheckIn": 0})")},
        {OstrelLoginAccessEntity::staticType(), Json::object(), 31, "hasAccessToOstrelViaTrevalk",
         "hasAccessViewDeleted", Json::parse(R"({"ownedVaults": null, "hasAccessPam": false})")},
        {OstrelTokenContainer::staticType(), Json::object(), 8, "gatewayHost", "tokenId",
         Json::parse(R"({"gatewayPort": 0, "token": ""})")},
        {ConfiguredMfaMethod::staticType(), Json::object(), 4, "id", "maskedContact",
         Json::parse(R"({"id": "", "type": 0, "isDefault": false})")},
        {PasswordConfiguration::staticType(), Json::object(), 64, "bracketsMin", "isEmpty",
         Json::parse(R"({"length": 12, "mode": 1, "pronounceableCaseMode": 2, "wordSeperator": "-",
                         "passphraseDictionaryPreloadedContent": null, "complexity": null, "mruPattern": [],
                         "unknownProperties": [], "passphraseLength": 5, "previewPasswordCount": 30,
                         "patternShuffleCharacters": true, "includeDigits": true, "includeSpace": false})")},
        {PasswordComplexity::staticType(), Json::object(), 11, "id", "isEmpty",
         Json::parse(R"({"length": 0, "validation": 0, "unknownProperties": []})")},
        {DataSourceSettings::staticType(), Json::object(), 22, "dbid", "atelionClipboardSettings",
         Json::parse(R"({"offlineModeExpiration": 7, "allowConnectionStates": true, "excludedTypes": [],
                         "userTemplatesArray": null, "webBrowserExtensionMode": null,
                         "passwordConfigurationTemplates": null, "atelionClipboardSettings": null})")},
        {AtelionClipboardSettings::staticType(), Json::parse(R"({"forceClearClipboard": true})"), 2,
         "forceClearClipboard", "forceClearClipboardDelay", Json::parse(R"({"forceClearClipboardDelay": 30})")},
        {AtelionBiometricSettings::staticType(), Json::parse(R"({"forceAutoLockDuration": null})"), 4,
         "enforceBiometricLock", "forceBackgroundLock", Json::parse(R"({"forceAutoLockDuration": 30})")},
        {UserInfoTemplate::staticType(), Json::object(), 3, "hasUserVaultAccess", "usageProfile",
         Json::parse(R"({"hasUserVaultAccess": true})")},
        {PublicWebInstanceInfo::staticType(), Json::object(), 15, "allowBrowserExtension", "atelionClipboardSettings",
         Json::parse(R"({"version": "", "publicKey": null, "authenticationsDetails": [],
                         "atelionBiometricSettings": null})")},
        {OstrelPrivateWebInstanceInfo::staticType(), Json::object(), 28, "accessURI", "twoFactorUsageType",
         Json::parse(R"({"enableCheckUpdates": true, "enableQuenduvarSend": true, "enableInternetAccess": true,
                         "enablePushNotification": true, "enablePwned": true, "enableEmail": false,
                         "twoFactorDefault": 0, "pamUsageAvailableApplications": [],
                         "browserExtensionCapabilities": null})")},
        {DashboardWidgetDto::staticType(), Json::object(), 12, "beginGroup", "isCustomWidget",
         Json::parse(R"({"defaultVisibility": 1, "type": 0, "includeInPrivate": true, "visibility": null})")},
        {DashboardWidgetLayoutDto::staticType(), Json::object(), 7, "id", "isReadOnly",
         Json::parse(R"({"title": "", "version": 0, "layoutType": null, "dashboardWidgetConfigurations": null})")},
        {DashboardLayoutsResponse::staticType(), Json::object(), 2, "layouts", "customWidgets",
         Json::parse(R"({"customWidgets": null})")},
        {UserNotification::staticType(), Json::object(), 10, "id", "date", Json::parse(R"({"status": null})")},
        {OstrelNotificationPayload::staticType(), Json::object(), 2, "ostrelAppId", "fields",
         Json::parse(R"({"ostrelAppId": "", "fields": null})")},
        {Issue::staticType(), Json(), 14, "attachments", "vaultId",
         Json::parse(R"({"status": null, "expiresDate": null})")},
        {QuenduvarSendMessage::staticType(), Json(), 8, "allowRecipientToDeleteMessage", "viewLimit",
         Json::parse(R"({"viewLimit": null, "duration": null})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name());
        const Json out = c.read.is_null() ? c.type.create()->toJson() : readWritten(c.type, c.read);
        const auto keys = keysOf(out);
        ASSERT_EQ(keys.size(), c.keys);
        EXPECT_EQ(keys.front(), c.first);
        EXPECT_EQ(keys.back(), c.last);
        for (const auto& [key, value] : c.expected.items())
            EXPECT_EQ(out.at(key).dump(), value.dump()) << key;
    }

    // The thirteen access rights stand between "assigned" and "id".
    const auto security = keysOf(readWritten(UserSecurityEntity::staticType(), Json::object()));
    EXPECT_EQ(indexOf(security, "hasAccessAndroidPELQ"), indexOf(security, "assigned") + 1);
    EXPECT_EQ(indexOf(security, "id"), indexOf(security, "hasAccessAtelion") + 1);
    // The templates' dictionary keys stand out of alphabetical order.
    const auto profile = keysOf(readWritten(PasswordConfiguration::staticType(), Json::object()));
    EXPECT_EQ(indexOf(profile, "linkedPassphraseDictionary"), indexOf(profile, "passphraseDictionary") + 1);
    EXPECT_EQ(indexOf(profile, "passphraseDictionaryId"), indexOf(profile, "linkedPassphraseDictionary") + 1);
    // An issue report writes the message's ten keys first.
    const auto issue = keysOf(Issue().toJson());
    EXPECT_EQ(issue[9], "subject");
    EXPECT_EQ(issue[10], "connectionId");
    // The vault's client-only fields never travel.
    for (const char* key : {"masterPassword", "offlineEntriesLoaded", "isLoading", "pamVaultsMergeSupported",
                            "recentlyViewedDate"})
        EXPECT_FALSE(OstrelVault::fromJson(Json::parse(R"({"masterPassword": "x", "isLoading": true})"))
                         .toJson()
                         .contains(key))
            << key;
}

// A user without parts holds three parts with no field set, not parts read from {}: their
// rights are absent, and they write every key as null.
TEST(ServerAccountRecords, AUserWithoutPartsHoldsEmptyParts)
{
    for (const UserEntity& user : {UserEntity::fromJson(Json::object()), newRecord<UserEntity>()}) {
        ASSERT_TRUE(user.userSecurity());
        EXPECT_EQ(user.userSecurity()->hasAccessAtelion(), std::nullopt);
        const Json out = user.toJson();
        for (const char* part : {"userAccount", "userProfile", "userSecurity"}) {
            ASSERT_TRUE(out.at(part).is_object()) << part;
            for (const auto& [key, value] : out.at(part).items())
                EXPECT_TRUE(value.is_null()) << part << "." << key;
        }
        EXPECT_EQ(out.at("userAccount").size(), 27u);
        EXPECT_EQ(out.at("userProfile").size(), 23u);
        EXPECT_EQ(out.at("userSecurity").size(), 50u);
    }
    const auto user = UserEntity::fromJson(Json::object());
    EXPECT_EQ(user.roles(), TextList{});
    EXPECT_EQ(user.display(), text(""));
    EXPECT_EQ(user.id(), std::nullopt);
    // Read back, the nulls take the readers' defaults.
    const auto back = UserEntity::fromJson(user.toJson());
    EXPECT_EQ(back.userSecurity()->hasAccessAtelion(), true);
    EXPECT_EQ(back.userAccount()->password(), text(""));
}

TEST(ServerAccountRecords, ReadsCheckKindsCodesAndNumbers)
{
    struct Failure {
        const RecordType& type;
        const char* json;
        const char* error; // its start
    };
    const Failure failures[] = {
        {RepositorySettings::staticType(), R"({"vaultContentType": 9})",
         "vaultContentType: `9` is not one of the supported values"},
        {PasswordConfiguration::staticType(), R"({"mode": 7})", "mode: `7` is not one of the supported values"},
        {PasswordConfiguration::staticType(), R"({"length": "15"})", "length: expected a number or null"},
        {PasswordConfiguration::staticType(), R"({"mruPattern": ["a", 1]})", "mruPattern[1]: expected a text"},
        {PasswordConfiguration::staticType(), R"({"complexity": []})", "complexity: expected an object"},
        {DataSourceSettings::staticType(), R"({"forbiddenPasswordUsage": 4})",
         "forbiddenPasswordUsage: `4` is not one of the supported values"},
        {DataSourceSettings::staticType(), R"({"passwordConfigurationTemplates": [{"length": "x"}]})",
         "passwordConfigurationTemplates[0].length: expected a number or null"},
        {OstrelPrivateWebInstanceInfo::staticType(), R"({"twoFactorDefault": 11})",
         "twoFactorDefault: `11` is not one of the supported values"},
        {OstrelPrivateWebInstanceInfo::staticType(), R"({"pamUsageAvailableApplications": ["5"]})",
         "pamUsageAvailableApplications[0]: expected a number"},
        {DashboardWidgetDto::staticType(), R"({"visibility": 4})", "visibility: `4` is not one of the supported values"},
        {UserProfileEntity::staticType(), R"({"usageProfile": "5"})", "usageProfile: expected a number or null"},
        {UserEntity::staticType(), R"({"roles": ["a", null]})", "roles[1]: "},
        {UserEntity::staticType(), R"({"userSecurity": {"deleteSQLLogin": 3}})",
         "userSecurity.deleteSQLLogin: `3` is not one of the supported values"},
        {PermissionSet::staticType(), R"({"permissions": [38]})", "permissions[0]: `38` is not one of the supported values"},
        {PermissionSet::staticType(), R"({"permissions": [null]})", "permissions[0]: A value must be provided"},
        {PermissionSet::staticType(), R"({"permissionSetType": "Other"})", "permissionSetType: "},
        {UserWebSettingsModel::staticType(), R"({"theme": "dark"})", "cacheID: A value must be provided"},
        {UserWebSettingsModel::staticType(), R"({"cacheID": "c", "theme": null})", "theme: A value must be provided"},
        {UserWebSettingsModel::staticType(), R"({"cacheID": "c", "theme": 1})", "theme: "},
        {UserNotification::staticType(), R"({"fields": [1]})", "fields[0]: expected an object"},
    };
    for (const Failure& f : failures) {
        const std::string error = readError(f.type, f.json);
        EXPECT_EQ(error.substr(0, std::string(f.error).size()), f.error) << f.json << " -> " << error;
    }

    struct Written {
        const RecordType& type;
        const char* json;
        const char* key;
        const char* written;
    };
    const Written reads[] = {
        {UserSecurityEntity::staticType(), R"({"deleteSQLLogin": 2})", "deleteSQLLogin", "2"},
        {UserSecurityEntity::staticType(), R"({"userType": 3.9})", "userType", "3"},
        {PermissionSet::staticType(), R"({"permissions": [0, 37]})", "permissions", "[0,37]"},
        {PermissionSet::staticType(), R"({"permissionSetType": "PAM"})", "permissionSetType", R"("PAM")"},
        {UserWebSettingsModel::staticType(), R"({"cacheID": "c", "theme": "Dark"})", "theme", R"("default")"},
        {UserWebSettingsModel::staticType(), R"({"cacheID": "c", "theme": "light"})", "theme", R"("light")"},
        {OstrelPrivateWebInstanceInfo::staticType(), R"({"pamUsageAvailableApplications": [5.0, 3]})",
         "pamUsageAvailableApplications", "[5,3]"},
        {PasswordConfiguration::staticType(), R"({"length": 15.9, "mode": null})", "length", "15"},
        {RepositorySettings::staticType(), R"({"vaultContentType": null})", "vaultContentType", "0"},
        {DataSourceSettings::staticType(), R"({"dashboardConfigurationMode": 2})", "dashboardConfigurationMode", "2"},
        {UserNotification::staticType(), R"({"status": 1.0})", "status", "1"},
        {PasswordComplexity::staticType(), R"({"validation": 3})", "validation", "3"},
    };
    for (const Written& r : reads)
        EXPECT_EQ(readWritten(r.type, Json::parse(r.json)).at(r.key).dump(), r.written) << r.json;

    const auto security = UserSecurityEntity::fromJson(Json::parse(R"({"deleteSQLLogin": 2})"));
    EXPECT_EQ(security.deleteSQLLogin(), DefaultBoolean::False);
    EXPECT_EQ(PermissionSet::fromJson(Json::parse(R"({"permissions": [0, 37]})")).permissions(),
              (QList<std::optional<SecurityRoleRight>>{SecurityRoleRight::View,
                                                      SecurityRoleRight::EditSessionRecordingConfiguration}));
    EXPECT_EQ(enumText(PermissionSetType::PAM), "PermissionSetType.PAM");
    EXPECT_EQ(enumText(SecureAttachmentType::PamCheckoutExtension), "SecureAttachmentType.PamCheckoutExtension");
    EXPECT_EQ(secureMessagePermissionAt(3), SecureMessagePermission::MessagesWithAttachments);
    EXPECT_EQ(secureMessagePermissionAt(2), SecureMessagePermission::NoMessages);
}

TEST(ServerAccountRecords, WebSettingsKeepOnlyTheThreeThemes)
{
    auto settings = UserWebSettingsModel::create();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                    .match(*settings.cacheID())
                    .hasMatch())
        << settings.cacheID()->toStdString();
    EXPECT_NE(UserWebSettingsModel::create().cacheID(), settings.cacheID());
    const Json out = settings.toJson();
    EXPECT_EQ(out.at("navigationPage"), 0);
    EXPECT_TRUE(out.at("userInterfaceProfile").is_null());
    EXPECT_EQ(out.at("sharedSettings").dump(),
              R"({"hideArchivedEntriesInTree":false,"hideDisabledEntriesInTree":false,"hideExpiredEntriesInTree":false,"landingVaultId":null,"displayVaultsSelection":0,"pamAutoCheckIn":0,"favoriteConnectionTypes":null})");
    EXPECT_EQ(out.at("theme"), "default");

    for (const auto& [given, kept] : std::vector<std::pair<std::optional<QString>, const char*>>{
             {text("light"), "light"}, {text("dark"), "dark"}, {text("Dark"), "default"}, {std::nullopt, "default"}}) {
        settings.setThemeName(given);
        EXPECT_EQ(settings.themeName(), text(kept));
        EXPECT_EQ(settings.toJson().at("theme"), kept);
    }
}

TEST(ServerAccountRecords, VaultRules)
{
    struct Case {
        const char* settings; // null: none
        bool merge;
        bool pam, badge;
    };
    const Case cases[] = {
        {R"({"vaultType": 2})", false, true, true},
        {R"({"vaultType": 2})", true, false, true},
        {R"({"vaultContentType": 5})", false, true, true},
        {R"({"vaultContentType": 5})", true, false, true},
        {R"({"vaultType": 1, "vaultContentType": 3})", false, false, false},
        {nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        auto vault = OstrelVault::fromJson(Json::object());
        if (c.settings)
            vault.setRepositorySettings(RepositorySettings::fromJson(Json::parse(c.settings)));
        vault.setPamVaultsMergeSupported(c.merge);
        EXPECT_EQ(vault.isPamVault(), c.pam) << (c.settings ? c.settings : "none") << c.merge;
        EXPECT_EQ(vault.hasPamContentBadge(), c.badge) << (c.settings ? c.settings : "none") << c.merge;
    }

    auto user = OstrelAccountInfoEntity::fromJson(Json::parse(R"({"id": "u-1", "userId": "x-1"})"));
    auto owned = OstrelVault::fromJson(Json::parse(R"({"repositorySettings": {"vaultOwnerUsersAndRolesIDs": ["r", "u-1"]}})"));
    auto privateVault = OstrelVault::fromJson(Json::parse(R"({"isPrivate": true})"));
    auto other = OstrelVault::fromJson(Json::parse(R"({"repositorySettings": {"vaultOwnerUsersAndRolesIDs": ["x-1"]}})"));
    EXPECT_TRUE(owned.isOwnUserVault(&user));
    EXPECT_TRUE(privateVault.isOwnUserVault(&user));
    EXPECT_FALSE(other.isOwnUserVault(&user));
    EXPECT_FALSE(privateVault.isOwnUserVault(nullptr));
    EXPECT_FALSE(OstrelVault::fromJson(Json::object()).isOwnUserVault(&user));

    const OstrelVault system = OstrelVault::systemVault();
    EXPECT_TRUE(system.isSystemVault());
    EXPECT_EQ(system.name(), text("System Vault"));
    EXPECT_EQ(system.isAllowedOffline(), true);
    EXPECT_EQ(system.isPrivate(), false);
    EXPECT_EQ(system.description(), text(""));
    EXPECT_EQ(system.repositorySettings(), nullptr);
    EXPECT_EQ(system.creationDate(), std::nullopt);
    EXPECT_EQ(system.masterPassword(), std::nullopt);
    EXPECT_FALSE(system.isPamVault());
    const OstrelVault empty = OstrelVault::empty();
    EXPECT_FALSE(empty.isSystemVault());
    EXPECT_EQ(empty.id(), text("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(empty.name(), text(""));
    EXPECT_EQ(empty.toJson().size(), 20u);
}

TEST(ServerAccountRecords, DisplayNames)
{
    struct Case {
        const char* json;
        const char* profileName;
        const char* listName;
    };
    const Case cases[] = {
        {R"({"fullName": "Ann Lee", "firstName": "A", "lastName": "L", "name": "ann"})", "Ann Lee", "Ann Lee"},
        {R"({"fullName": "  ", "firstName": "A", "lastName": "L", "name": "ann"})", "A L", "ann"},
        {R"({"fullName": " ", "firstName": "A", "lastName": "L", "name": "ann"})", " ", " "},
        {R"({"fullName": "", "name": "ann"})", " ", "ann"},
        {R"({})", " ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserProfileEntity::fromJson(Json::parse(c.json)).getNonNullName(), text(c.profileName)) << c.json;
        Json item = Json::parse(c.json);
        item.erase("firstName");
        item.erase("lastName");
        EXPECT_EQ(OstrelUserListItem::fromJson(item).getNonNullName(), text(c.listName)) << c.json;
    }
    EXPECT_EQ(OstrelUserListItem::fromJson(Json::parse(R"({"fullName": "Ann LEE", "email": "a@x"})")).getSearchableNames(),
              (QStringList{text("ann lee"), text("")}));
}

TEST(ServerAccountRecords, PasswordTemplateRules)
{
    // Each class not included loses its minimum; included ones and the others keep theirs.
    auto profile = PasswordConfiguration::fromJson(Json::parse(
        R"({"includeDigits": false, "digitsMin": 3, "includeUpperCase": true, "upperCaseMin": 2, "includeSpace": null,
            "spaceMin": 4, "customCharactersMin": 5, "requiredChars": 6})"));
    profile.normalizeMinValues();
    EXPECT_EQ(profile.digitsMin(), 0);
    EXPECT_EQ(profile.upperCaseMin(), 2);
    EXPECT_EQ(profile.spaceMin(), 0);
    EXPECT_EQ(profile.customCharactersMin(), 5);
    EXPECT_EQ(profile.requiredChars(), 6);

    // A template built in code has no case mode; one read from {} has mixed case.
    const PasswordConfiguration built = newRecord<PasswordConfiguration>();
    EXPECT_TRUE(built.toJson().at("pronounceableCaseMode").is_null());
    Json fromEmpty = PasswordConfiguration::fromJson(Json::object()).toJson();
    EXPECT_EQ(fromEmpty.at("pronounceableCaseMode"), 2);
    fromEmpty["pronounceableCaseMode"] = nullptr;
    EXPECT_EQ(built.toJson(), fromEmpty);

    auto source = PasswordConfiguration::fromJson(Json::parse(
        R"({"name": "Strong", "passphraseDictionaryId": "0f8fad5b-d9cb-469f-a165-70867728950e",
            "linkedPassphraseDictionary": "7c9e6679-7425-40de-944b-e07fc1f90ae7", "mruPattern": ["a"],
            "complexity": {"validation": 3}})"));
    auto copy = PasswordConfiguration::clone(source);
    EXPECT_EQ(copy.passphraseDictionaryId(), text("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(copy.linkedPassphraseDictionary(), text("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(copy.name(), text("Strong"));
    ASSERT_TRUE(copy.complexity());
    EXPECT_EQ(copy.complexity()->validation(), PasswordComplexityValidation::Required);
    copy.setMruPattern(TextList{text("a"), text("b")});
    EXPECT_EQ(source.mruPattern(), TextList{text("a")});
    EXPECT_EQ(copy.length(), 12);
}

TEST(ServerAccountRecords, DashboardLayouts)
{
    const QList<DashboardWidgetDto> panels = UserDashboardHelper::getDashboardWidgetDtos();
    ASSERT_EQ(panels.size(), 26);
    int counters = 0, lists = 0, graphs = 0;
    for (const auto& panel : panels) {
        counters += panel.type() == DashboardWidgetType::Counter;
        lists += panel.type() == DashboardWidgetType::List;
        graphs += panel.type() == DashboardWidgetType::Graph;
        EXPECT_EQ(panel.id(), panel.id()->toLower());
        EXPECT_EQ(panel.visibility(), std::nullopt);
    }
    EXPECT_EQ(std::tuple(counters, lists, graphs), std::tuple(14, 10, 2));
    EXPECT_EQ(panels.front().id(), text("d9c175b9-4211-48d7-824e-e0d3d903d907"));
    EXPECT_EQ(panels.front().position(), std::nullopt);
    EXPECT_EQ(panels[8].defaultVisibility(), DashboardWidgetVisibility::Default);
    EXPECT_EQ(panels.back().toJson().dump(),
              R"({"beginGroup":null,"id":"c403588d-0128-496f-b648-0e5eb6719d68","position":201,"version":null,"visibility":null,"defaultVisibility":1,"name":"lblPasswordAge","type":2,"widgetInfo":16,"isPelq":false,"includeInPrivate":true,"isCustomWidget":false})");

    const auto first = DashboardWidgetLayoutDto::newEmpty();
    const auto second = DashboardWidgetLayoutDto::newEmpty();
    EXPECT_NE(first.id(), second.id());
    EXPECT_EQ(first.vaultId(), text("00000000-0000-0000-0000-000000910ba1"));
    EXPECT_EQ(first.title(), text("lblMyDashboard"));
    EXPECT_EQ(first.layoutType(), CustomWidgetAvailabilityType::User);
    EXPECT_EQ(first.dashboardWidgetConfigurations()->size(), 26);
    // Each layout owns its panels.
    auto edited = first;
    edited.dashboardWidgetConfigurations()->removeLast();
    EXPECT_EQ(first.dashboardWidgetConfigurations()->size(), 26);
    EXPECT_EQ(first.toJson().at("dashboardWidgetConfigurations").at(3).at("id"), "e299d568-8d49-469f-81d7-f729a160a9e8");

    const auto system = DashboardWidgetLayoutDto::newConfiguredDashboard(text("v-9"));
    const Json written = system.toJson();
    EXPECT_TRUE(written.at("layoutType").is_null());
    EXPECT_EQ(written.at("vaultId"), "v-9");
    EXPECT_EQ(written.at("title"), "lblSystemDashboard");
    EXPECT_EQ(written.at("version"), 0);
    EXPECT_EQ(written.at("isReadOnly"), false);

    // A stored panel merged into the default of the same id.
    const DashboardWidgetDto& defaults = panels[1];
    const auto stored = DashboardWidgetDto::fromJson(
        Json::parse(R"({"position": 7, "name": "custom", "includeInPrivate": false, "defaultVisibility": 2})"));
    const auto merged = defaults.copyWith(stored);
    EXPECT_EQ(merged.position(), 7);
    EXPECT_EQ(merged.visibility(), defaults.visibility());
    EXPECT_EQ(merged.id(), defaults.id());
    EXPECT_EQ(merged.name(), text("lblEntries"));
    EXPECT_EQ(merged.includeInPrivate(), false);
    EXPECT_EQ(merged.defaultVisibility(), DashboardWidgetVisibility::Never);
    EXPECT_EQ(merged.widgetInfo(), DashboardWidgetInfo::EntriesCounter);

    EXPECT_EQ(newRecord<CustomWidgetBatchRequest>().toJson().dump(),
              R"({"widgetsToCreate":[],"widgetsToUpdate":[],"widgetsToDelete":[]})");
    EXPECT_TRUE(DashboardLayoutsResponse::fromJson(Json::parse(R"({"layouts": []})")).customWidgets() == nullptr);
}

// Whole answers and bodies, every key set, read and written back unchanged.
TEST(ServerAccountRecords, FixturesRoundTrip)
{
    struct Case {
        const RecordType& type;
        const char* fixture;
    };
    const Case cases[] = {
        {OstrelVault::staticType(), "ostrel-account/vault.json"},
        {UserEntity::staticType(), "ostrel-account/user.json"},
        {DataSourceSettings::staticType(), "ostrel-account/data-source-settings.json"},
        {DashboardLayoutsResponse::staticType(), "ostrel-account/dashboard-layouts.json"},
        {OstrelNotificationPayload::staticType(), "ostrel-account/notification-payload.json"},
    };
    for (const Case& c : cases) {
        const std::string textOf = fixtureText(c.fixture);
        ASSERT_FALSE(textOf.empty()) << c.fixture;
        const Json given = Json::parse(textOf);
        EXPECT_EQ(Record::readNewText(c.type, textOf)->toJson().dump(2), given.dump(2)) << c.fixture;
    }
    const auto vault = OstrelVault::fromText(fixtureText("ostrel-account/vault.json"));
    const RecordList* quick = vault.repositorySettings()->quickAddEntries();
    ASSERT_EQ(quick->size(), 2);
    EXPECT_TRUE(quick->at(1).isNull());
    const auto settings = DataSourceSettings::fromText(fixtureText("ostrel-account/data-source-settings.json"));
    EXPECT_EQ(settings.passwordConfigurationTemplates()->size(), 2);
}

// A message body holds attachments of any kind; each is written in its own form.
TEST(ServerAccountRecords, MessageBodiesWriteTheirAttachmentsAndNulls)
{
    Issue issue;
    issue.setMessage(text("Broken link"));
    issue.setConnectionId(text("e-1"));
    issue.setRecipientIds(TextList{text("u-1")});
    BaseSecureMessageAttachment attachment;
    attachment.setType(SecureAttachmentType::Issue);
    attachment.setTitle(text("Mail"));
    issue.setAttachments(RecordList{RecordBox(attachment)});
    const Json out = issue.toJson();
    EXPECT_TRUE(out.at("status").is_null());
    EXPECT_TRUE(out.at("expiresDate").is_null());
    EXPECT_EQ(out.at("attachments").dump(),
              R"([{"id":null,"type":5,"recipientUserId":null,"senderUserId":null,"title":"Mail"}])");
    issue.setStatus(ConnectionStatusBehavior::Broken);
    issue.setPriority(1);
    EXPECT_EQ(issue.toJson().at("status"), 6);
    EXPECT_EQ(issue.toJson().at("priority"), 1);

    QuenduvarSendMessage send;
    send.setPassphrase(text("correct horse"));
    send.setDuration(3 * 86400);
    EXPECT_EQ(send.toJson().at("duration"), 259200);
    EXPECT_TRUE(send.toJson().at("viewLimit").is_null());
    // The passphrase is a secret: never in the debug text form.
    EXPECT_FALSE(recordTextForm(send).contains(text("correct horse")));
}
