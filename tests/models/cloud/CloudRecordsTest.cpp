#include "../JsonKeys.h"
#include "../RecordReads.h"
#include "../RecordTestSupport.h"
#include "core/Clock.h"
#include "core/MissingBusinessContextException.h"
#include "models/CopyRequest.h"
#include "models/Entry.h"
#include "models/EntryPermission.h"
#include "models/EntryState.h"
#include "models/TransactionStates.h"
#include "models/Vault.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

std::string written(const RecordType& type, const char* json)
{
    return writeRead(type, json).dump();
}

const char* const kEntryFlags[] = {"addEntries",
                                   "deleteEntries",
                                   "editEntries",
                                   "executeEntries",
                                   "manageAttachments",
                                   "manageDocumentation",
                                   "viewEntries",
                                   "viewEntryHistory",
                                   "viewEntryLogs",
                                   "viewPassword",
                                   "viewPasswordHistory",
                                   "viewSensitive",
                                   "viewSensitiveHistory",
                                   "forceCheckin",
                                   "approveCheckout",
                                   "temporaryAccessApprover",
                                   "viewRecordings",
                                   "editVPNSSHGatewayConfiguration",
                                   "editSessionRecordingConfiguration"};

} // namespace

TEST(CloudEntryRecord, WritesOnlyThePresentKeysAndRoundTripsItsForms)
{
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {"{}", "{}"},
        {R"({"attachments": null, "id": null})", "{}"},
        {R"({"attachments": []})", R"({"attachments":[]})"},
        {R"({"version": "7", "id": "e", "data": "x"})", R"({"id":"e","data":"x","version":"7"})"},
        // Date-times keep their zone: a UTC value is written with milliseconds and Z.
        {R"({"metadata": {"passwordChanged": "2024-05-01T10:20:30Z"}})",
         R"({"metadata":{"passwordChanged":"2024-05-01T10:20:30.000Z"}})"},
        {R"({"audit": {"createdOn": 3.9, "modifiedBy": "u"}})", R"({"audit":{"createdOn":3,"modifiedBy":"u"}})"},
        // The client's bookkeeping never travels.
        {R"({"vaultId": "v", "offlineCreationDate": "2024-01-01T00:00:00Z"})", "{}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(written(Entry::staticType(), c.json), c.expected) << c.json;

    Entry entry = Entry::create();
    EXPECT_TRUE(entry.offlineCreationDate().has_value());
    EXPECT_EQ(entry.toJson().dump(), "{}");
}

TEST(CloudEntryRecord, ValuesOfTheWrongKindFailTheWholeRecord)
{
    const ReadFailure cases[] = {
        {Entry::staticType(), R"({"id": 5})", "id: "},
        {Entry::staticType(), R"({"audit": "x"})", "audit: "},
        {Entry::staticType(), R"({"attachments": ["a", 1]})", "attachments[1]: "},
        {Entry::staticType(), R"({"metadata": {"version": "1"}})", "metadata.version: "},
        {Entry::staticType(), R"({"aggregatedUserPermissions": {"viewEntries": "yes"}})",
         "aggregatedUserPermissions.viewEntries: "},
    };
    for (const auto& c : cases) {
        const std::string error = readError(c.type, c.json);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.json << " gave " << error;
    }
}

TEST(CloudEntryRecord, RootAndPrivilegedAccessEntriesAreToldByTheirMetadata)
{
    struct Case {
        const char* json;
        bool root, pam;
    };
    const Case cases[] = {
        {R"({})", false, false},
        {R"({"metadata": {"type": 4, "name": "Anything"}})", true, false},
        {R"({"metadata": {"connectionType": 92}})", true, false},
        {R"({"metadata": {"name": "[Root]", "type": 1}})", true, false},
        {R"({"metadata": {"name": "[root]"}})", false, false},
        {R"({"metadata": {"connectionType": 124}})", false, true},
        {R"({"metadata": {"connectionType": 145}})", false, true},
        {R"({"metadata": {"connectionType": 25}})", false, false},
    };
    for (const auto& c : cases) {
        const Entry entry = Entry::fromJson(Json::parse(c.json));
        EXPECT_EQ(entry.isRootEntry(), c.root) << c.json;
        EXPECT_EQ(entry.isPamEntry(), c.pam) << c.json;
    }
}

TEST(EntryPermissions, MissingFlagsAreFalseAndEveryFlagIsWritten)
{
    const Json permission = writeRead(EntryPermission::staticType(), "{}");
    ASSERT_EQ(permission.size(), 19u);
    for (size_t i = 0; i < 19; ++i) {
        EXPECT_EQ(keysOf(permission)[i], kEntryFlags[i]);
        EXPECT_EQ(permission.at(kEntryFlags[i]), false);
    }

    const Json role = EntryPermissionRole().toJson();
    ASSERT_EQ(role.size(), 20u);
    EXPECT_EQ(keysOf(role).back(), "roleId");
    EXPECT_TRUE(role.at("roleId").is_null());
    for (const char* flag : kEntryFlags)
        EXPECT_EQ(role.at(flag), false) << flag;

    EXPECT_EQ(written(EntryPermissions::staticType(), "{}"), R"({"groups":{},"users":{}})");
    EXPECT_EQ(written(EntryPermissions::staticType(), R"({"users": null, "groups": null})"), R"({"groups":{},"users":{}})");
    // A member is written through the role's writer: every flag and the role id.
    const Json map = writeRead(EntryPermissions::staticType(), R"({"users": {"u1": {"viewEntries": true, "roleId": "r"}}})");
    ASSERT_EQ(map.at("users").at("u1").size(), 20u);
    EXPECT_EQ(map.at("users").at("u1").at("viewEntries"), true);
    EXPECT_EQ(map.at("users").at("u1").at("roleId"), "r");
    EXPECT_EQ(readError(EntryPermissions::staticType(), R"({"groups": {"g": 1}})").rfind("groups.g: ", 0), 0u);

    EXPECT_EQ(written(ExpireBool::staticType(), "{}"), R"({"expireInMinutes":null,"value":null})");
    EXPECT_EQ(written(EntryTemporaryPermission::staticType(), R"({"viewPassword": {"expireInMinutes": 4.7}})"),
              R"({"viewPassword":{"expireInMinutes":4,"value":null}})");
    EXPECT_EQ(keysOf(writeRead(EntryRole::staticType(), "{}")), (std::vector<std::string>{"id", "name", "permission"}));
}

TEST(EntryPermissions, TemporaryGrantsOnlyAddLiveRights)
{
    struct Case {
        bool own;
        const char* grant; // the temporary viewPassword, or null
        bool expected;
    };
    const Case cases[] = {
        {false, R"({"expireInMinutes": 30, "value": true})", true},
        {false, R"({"expireInMinutes": 0, "value": true})", false},
        {false, R"({"expireInMinutes": -3, "value": true})", false},
        {false, R"({"expireInMinutes": 5})", false},
        {false, R"({"expireInMinutes": 5, "value": false})", false},
        {false, nullptr, false},
        {true, R"({"expireInMinutes": 0, "value": false})", true},
    };
    for (const auto& c : cases) {
        EntryPermission own;
        own.setViewPassword(c.own);
        EntryTemporaryPermission temporary;
        if (c.grant)
            temporary.setViewPassword(ExpireBool::fromJson(Json::parse(c.grant)));
        const EntryPermission merged = EntryPermission::mergeTemporaryPermission(own, temporary);
        EXPECT_EQ(merged.viewPassword(), c.expected) << (c.grant ? c.grant : "no grant") << " own " << c.own;
        EXPECT_EQ(merged.viewEntries(), false);
    }
}

TEST(EntryPermissions, VaultPermissionCompletesTheEntryFlagsOfTheSameName)
{
    EntryPermission own;
    own.setEditEntries(true);
    const EntryPermission alone = EntryPermission::mergeVaultPermission(own, nullptr);
    EXPECT_EQ(alone, own);

    VaultPermission vault;
    vault.setViewPassword(true);
    vault.setManageVault(true); // no entry counterpart
    const EntryPermission merged = EntryPermission::mergeVaultPermission(own, &vault);
    EXPECT_EQ(merged.editEntries(), true);
    EXPECT_EQ(merged.viewPassword(), true);
    EXPECT_EQ(merged.deleteEntries(), false);

    EXPECT_EQ(EntryPermission::reader().toJson().at("viewEntries"), true);
    EXPECT_EQ(EntryPermission::reader().toJson().at("addEntries"), false);
    for (const char* flag : kEntryFlags)
        EXPECT_EQ(EntryPermission::admin().toJson().at(flag), true) << flag;
    const auto role = EntryPermissionRole::fromEntryPermission(QStringLiteral("r"), &merged);
    EXPECT_EQ(role.viewPassword(), true);
    EXPECT_EQ(role.roleId(), QStringLiteral("r"));
    EXPECT_EQ(EntryPermissionRole::fromEntryPermission(std::nullopt, nullptr), EntryPermissionRole());
    // Without localisations the text is its key.
    EXPECT_EQ(EntryPermission::getPermissionDeniedString(2), QStringLiteral("lblCannotDeleteEntry"));
    EXPECT_EQ(EntryPermission::getPermissionDeniedString(0), QStringLiteral("lblEntryIsSealed"));
    EXPECT_EQ(EntryPermission::getPermissionDeniedString(4), QStringLiteral("lblEntryIsSealed"));
}

TEST(VaultRecords, AVaultWithOnlyAnIdTakesTheDefaultsAndWritesEveryKey)
{
    const Vault vault = Vault::fromJson(Json::parse(R"({"id": "v"})"));
    EXPECT_EQ(vault.name(), QString());
    EXPECT_EQ(vault.type(), 1);
    EXPECT_EQ(vault.state(), 0);
    EXPECT_EQ(vault.version(), 1);
    EXPECT_EQ(vault.visibility(), 0);
    EXPECT_EQ(vault.sortPriority(), 0);
    EXPECT_EQ(vault.vaultContentType(), VaultContentType::Default);
    EXPECT_EQ(vault.offlineEntriesLoaded(), false);
    EXPECT_EQ(vault.isLoading(), false);
    EXPECT_TRUE(vault.isOfflineEligible());
    const Json out = vault.toJson();
    EXPECT_EQ(keysOf(out),
              (std::vector<std::string>{"id", "name", "description", "vaultPermissions", "aggregatedUserPermissions",
                                        "audit", "type", "state", "version", "visibility", "sortPriority",
                                        "pamConfigurations", "isAllowedOffline", "vaultContentType",
                                        "vaultTransactionStates"}));
    EXPECT_EQ(out.at("type"), 1);
    EXPECT_EQ(out.at("version"), 1);
    EXPECT_EQ(out.at("name"), "");
    EXPECT_EQ(out.at("vaultContentType"), 0);
    EXPECT_EQ(Vault::fromJson(out), vault);
    EXPECT_EQ(AtelionVault::of(vault).toJson().dump(), R"({"id":"v","name":""})");
}

TEST(VaultRecords, OfflineEligibilitySystemVaultAndOwnUserVault)
{
    struct Case {
        const char* json;
        bool eligible;
    };
    const Case cases[] = {
        {R"({"vaultContentType": 5})", false},
        {R"({"type": 2})", false},
        {R"({"type": 2, "isAllowedOffline": true})", true},
        {R"({"vaultContentType": 5, "isAllowedOffline": true})", true},
        {R"({"type": 1, "isAllowedOffline": false})", false},
        {R"({"type": 3})", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vault::fromJson(Json::parse(c.json)).isOfflineEligible(), c.eligible) << c.json;

    EXPECT_TRUE(Vault::fromJson(Json::parse(R"({"id": "00000000-0000-0000-0000-000000910ba1"})")).isSystemVault());
    EXPECT_FALSE(Vault::fromJson(Json::parse(R"({"id": "00000000-0000-0000-0000-000000910BA1"})")).isSystemVault());

    const Vault own = Vault::fromJson(Json::parse(R"({"id": "uv", "type": 0})"));
    const Vault shared = Vault::fromJson(Json::parse(R"({"id": "uv", "type": 1})"));
    EXPECT_TRUE(own.isOwnUserVault(QStringLiteral("uv")));
    EXPECT_FALSE(own.isOwnUserVault(std::nullopt));
    EXPECT_FALSE(own.isOwnUserVault(QStringLiteral("other")));
    EXPECT_FALSE(shared.isOwnUserVault(QStringLiteral("uv")));

    EXPECT_EQ(readError(Vault::staticType(), R"({"vaultContentType": 9})").rfind("vaultContentType: ", 0), 0u);
    EXPECT_EQ(readError(Vault::staticType(), R"({"isAllowedOffline": "yes"})").rfind("isAllowedOffline: ", 0), 0u);
}

TEST(VaultRecords, PermissionSetsMergeAndKeepNullAssignments)
{
    const Json merged = VaultPermission::merge(VaultPermission::admin(), VaultPermission::empty()).toJson();
    ASSERT_EQ(merged.size(), 26u);
    for (const auto& [key, value] : merged.items())
        EXPECT_EQ(value, true) << key;
    const Json none = VaultPermission::merge(VaultPermission(), VaultPermission()).toJson();
    for (const auto& [key, value] : none.items())
        EXPECT_EQ(value, false) << key;

    const auto role = VaultPermissionRole::fromVaultPermission(QStringLiteral("r"), VaultPermission::admin());
    const Json roleJson = role.toJson();
    for (const auto& [key, value] : roleJson.items()) {
        if (key == "roleId")
            EXPECT_EQ(value, "r");
        else
            EXPECT_EQ(value, key != "forceCheckin" && key != "approveCheckout") << key;
    }

    const Json permissions = writeRead(VaultPermissions::staticType(), R"({"users": {"u": null}})");
    EXPECT_EQ(permissions.dump(), R"({"users":{"u":null},"groups":null})");
    const auto read = VaultPermissions::fromJson(Json::parse(R"({"users": {"u": null, "w": {"viewVault": true}}})"));
    EXPECT_EQ(VaultPermissions::find(read.users(), QStringLiteral("u")), nullptr);
    ASSERT_NE(VaultPermissions::find(read.users(), QStringLiteral("w")), nullptr);
    EXPECT_EQ(VaultPermissions::find(read.users(), QStringLiteral("w"))->viewVault(), true);
}

TEST(CopyAndMoveRequests, WriteEveryKeyAndDropTheEntryKeys)
{
    CopyRequest request;
    EXPECT_TRUE(request.isSameVault());
    request.setSourceVaultId(QStringLiteral("a"));
    EXPECT_FALSE(request.isSameVault());
    EXPECT_EQ(request.toJson().dump(),
              R"({"destinationVaultId":null,"sourceVaultId":"a","mainEntryRequest":null,"destinationEntryRequests":null})");
    EXPECT_EQ(EntryRequest().toJson().dump(), R"({"originalId":null,"entry":null})");

    MoveRequest move = MoveRequest::fromJson(Json::parse(R"({
        "mainEntryRequest": {"originalId": "o", "entry": {"id": "n", "metadata": {"name": "x", "passwordKey": "p", "sensitiveKey": "s"}}},
        "destinationEntryRequests": [{"entry": {"metadata": {"passwordKey": "p2"}}}, {"originalId": "z"}]})"));
    clearEntryKeys(move);
    const std::string body = move.toJson().dump();
    EXPECT_EQ(body.find("passwordKey"), std::string::npos) << body;
    EXPECT_EQ(body.find("sensitiveKey"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("name":"x")"), std::string::npos) << body;
}

TEST(TransactionStatesRecord, ReadsTheMarkersOfVaultsAndSystem)
{
    EXPECT_EQ(written(TransactionStates::staticType(), "{}"), R"({"vaults":null,"system":null})");
    const auto states = TransactionStates::fromJson(Json::parse(
        R"({"vaults": {"v1": {"vaultId": "v1", "id": "t", "tick": 12.9}}, "system": {"id": "s", "tick": 4}})"));
    ASSERT_NE(states.vault(QStringLiteral("v1")), nullptr);
    EXPECT_EQ(states.vault(QStringLiteral("v1"))->tick(), 12);
    EXPECT_EQ(states.vault(QStringLiteral("v2")), nullptr);
    EXPECT_EQ(states.system()->tick(), 4);
}

TEST(EntryStateRecord, CheckoutsExpireByTheClock)
{
    ManualClock clock(Clock::instance().nowMs());
    Clock::setInstance(&clock);
    const QString past = QStringLiteral("2001-01-01T00:00:00Z");
    const QString future = QStringLiteral("2999-01-01T00:00:00Z");
    auto state = [](const QString& json) { return EntryState::fromJson(Json::parse(json.toStdString())); };

    const Json empty = writeRead(EntryState::staticType(), "{}");
    EXPECT_EQ(empty.size(), 17u);
    EXPECT_EQ(empty.at("activeCheckouts").dump(), "[]");
    EXPECT_EQ(writeRead(EntryState::staticType(), R"({"activeCheckouts": null})").at("activeCheckouts").dump(), "[]");
    // A state built in code holds nothing: all 17 keys are written as null.
    const Json nulls = EntryState().toJson();
    EXPECT_EQ(nulls.size(), 17u);
    for (const auto& [key, value] : nulls.items())
        EXPECT_TRUE(value.is_null()) << key;

    const EntryState plain = state(QStringLiteral(R"({"isCheckedOut": true})"));
    EXPECT_TRUE(plain.isExpiredCheckout());
    EXPECT_FALSE(plain.isValidCheckout());
    EXPECT_TRUE(state(QStringLiteral(R"({"isCheckedOut": true, "expirationDate": "%1"})").arg(future)).isValidCheckout());

    const EntryState two = state(QStringLiteral(R"({"isCheckedOut": true, "checkoutAudit": {"modifiedBy": "a"},
        "activeCheckouts": [{"userId": "u", "expirationDate": "%1"}, {"userId": "w", "expirationDate": "%2"}]})")
                                     .arg(past, future));
    EXPECT_FALSE(two.isExpiredCheckout());
    EXPECT_TRUE(two.isCheckedOutByUser(QStringLiteral("w")));
    EXPECT_FALSE(two.isCheckedOutByUser(QStringLiteral("u"))) << "expired";
    EXPECT_FALSE(two.isCheckedOutByUser(QStringLiteral("a"))) << "the audit does not count with active check-outs";
    EXPECT_FALSE(two.isCheckedOutByUser(std::nullopt));
    EXPECT_FALSE(state(QStringLiteral(R"({"activeCheckouts": [{"userId": "u"}]})")).isExpiredCheckout());
    EXPECT_TRUE(state(QStringLiteral(R"({"checkoutAudit": {"modifiedBy": "a"}})")).isCheckedOutByUser(QStringLiteral("a")));

    clock.setNowMs(QDateTime::fromString(future, Qt::ISODate).toMSecsSinceEpoch());
    EXPECT_TRUE(two.isExpiredCheckout()) << "both have run out";
    Clock::setInstance(nullptr);
}

TEST(CloudErrors, MissingBusinessContextNamesTheDataSource)
{
    EXPECT_STREQ(MissingBusinessContextException(QStringLiteral("app-1")).what(),
                 "MissingBusinessContextException(applicationId: app-1)");
    EXPECT_STREQ(MissingBusinessContextException(std::nullopt).what(),
                 "MissingBusinessContextException(applicationId: null)");
}
