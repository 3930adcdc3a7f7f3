#include "models/DecryptedEntry.h"
#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/PartialConnectionPermissions.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

PartialConnectionModel node(const std::string& json)
{
    return PartialConnectionModel::fromJson(Json::parse(json));
}

} // namespace

TEST(PartialConnectionQueries, KindsOfNodes)
{
    struct Case {
        const char* json;
        bool root, folder, entry, pamAccount, managed;
    };
    const Case cases[] = {
        {R"({"connectionType": 92})", true, false, false, false, false},
        {R"({"connectionType": 124, "connectionSubType": "Root"})", true, false, false, false, false},
        {R"({"connectionType": 124, "connectionSubType": "root"})", false, false, true, true, false},
        {R"({"connectionType": 124, "connectionSubType": "Group"})", false, true, false, false, false},
        {R"({"connectionType": 25, "connectionSubType": "Root"})", false, true, false, false, false},
        {R"({"connectionType": 124, "connectionSubType": "DomainUser"})", false, false, true, true, true},
        {R"({"connectionType": 26, "connectionSubType": "SqlServer"})", false, false, true, false, true},
        {R"({"connectionType": 1, "connectionSubType": "LocalUser"})", false, false, true, false, true},
        {R"({"connectionType": 26, "connectionSubType": "localuser"})", false, false, true, false, false},
        {R"({"connectionType": 26})", false, false, true, false, false},
    };
    for (const auto& c : cases) {
        const auto n = node(c.json);
        EXPECT_EQ(n.isRoot(), c.root) << c.json;
        EXPECT_EQ(n.isFolder(), c.folder) << c.json;
        EXPECT_EQ(n.isEntry(), c.entry) << c.json;
        EXPECT_EQ(n.isPamAccount(), c.pamAccount) << c.json;
        EXPECT_EQ(n.isManagedCredentialType(), c.managed) << c.json;
    }
}

TEST(PartialConnectionQueries, CheckedOutAndByWhom)
{
    struct Case {
        const char* json;
        bool checkedOut;
        bool byU1;
    };
    const Case cases[] = {
        // Privileged access: only an active check-out of the user counts, and only for "by whom".
        {R"({"connectionType": 124, "pamCheckouts": [{"status": 4, "userID": "u1"}]})", false, true},
        {R"({"connectionType": 124, "pamCheckouts": [{"status": 1, "userID": "u1"}, {"status": 4, "userID": "u2"}]})", false, false},
        {R"({"connectionType": 124})", false, false},
        {R"({"connectionType": 124, "connectionStateInformationDetail": [{"state": 0, "connectionID": "e", "userID": "u1"}]})", true, false},
        // Other nodes: a check-out detail must exist; then any detail naming an entry and the user.
        {R"({"connectionType": 1, "connectionStateInformationDetail": [{"state": 0, "userID": "u1"}]})", true, false},
        {R"({"connectionType": 1, "connectionStateInformationDetail": [{"state": 0, "connectionID": "e", "userID": "u1"}]})", true, true},
        {R"({"connectionType": 1, "connectionStateInformationDetail": [{"state": 0, "connectionID": "e", "userID": "u2"}, {"state": 1, "connectionID": "e", "userID": "u1"}]})",
         true, true},
        {R"({"connectionType": 1, "connectionStateInformationDetail": [{"state": 1, "connectionID": "e", "userID": "u1"}]})", false, false},
        {R"({"connectionType": 1, "pamCheckouts": [{"status": 4, "userID": "u1"}]})", false, false},
    };
    for (const auto& c : cases) {
        const auto n = node(c.json);
        EXPECT_EQ(n.isCheckedOut(), c.checkedOut) << c.json;
        EXPECT_EQ(n.isCheckedOutByCurrentUser(QStringLiteral("u1")), c.byU1) << c.json;
        EXPECT_FALSE(n.isCheckedOutByCurrentUser(QString(""))) << c.json;
    }
}

TEST(PartialConnectionQueries, SubtreesLeadingToACredential)
{
    const std::string deep =
        R"({"connectionType": 25, "partialConnections": [{"connectionType": 1}, {"connectionType": 25, "partialConnections": [)"
        R"({"connectionType": 25, "partialConnections": [{"connectionType": 26, "connectionSubType": "Secret"}]}]}]})";
    const QList<std::optional<QString>> none;
    const QList<std::optional<QString>> secret = {QStringLiteral("Secret")};
    const QList<std::optional<QString>> emptySubType = {QString("")};
    struct Case {
        std::string json;
        const QList<std::optional<QString>>& excluded;
        bool expected;
    };
    const Case cases[] = {
        {deep, none, true},
        {deep, secret, false},
        {R"({"connectionType": 26})", none, true},
        {R"({"connectionType": 26})", emptySubType, false}, // a missing subtype reads as ""
        {R"({"connectionType": 92, "partialConnections": [{"connectionType": 26}]})", none, false}, // the root is no folder
        {R"({"connectionType": 124, "connectionSubType": "Group", "partialConnections": [{"connectionType": 26}]})", none, true},
        {R"({"connectionType": 25})", none, false},
        {R"({"connectionType": 1, "partialConnections": [{"connectionType": 26}]})", none, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(node(c.json).containsOrIsTypeMinusSubType(c.excluded), c.expected) << c.json;
}

TEST(PartialConnectionQueries, TheConvertedEntryCarriesOnlyDisplayValues)
{
    const auto n = node(R"({"id": "e-1", "connectionType": 25, "connectionSubType": "Sub", "name": "Folder", "description": "d",)"
                        R"( "imageName": "img", "image": "base64", "customImageId": "ci", "iconCacheDomain": "example.com", "url": "https://x",)"
                        R"( "vpnApplication": 3, "security": {"AllowOffline": 1}, "groupDetails": {"ConnectionString": "cs"},)"
                        R"( "userName": "zq-user", "password": "zq-pass", "parentId": "p", "permissions": {"canView": true}})");
    const DecryptedEntry entry = n.toDecryptedEntry();
    EXPECT_EQ(entry.id(), "e-1");
    EXPECT_EQ(entry.metadata(), nullptr);
    const Connection* connection = entry.connection();
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->connectionType(), ConnectionType::Group);
    EXPECT_EQ(connection->connectionSubType(), "Sub");
    EXPECT_EQ(connection->name(), "Folder");
    EXPECT_EQ(connection->description(), "d");
    EXPECT_EQ(connection->imageName(), "img");
    EXPECT_EQ(connection->image(), Json("base64"));
    EXPECT_EQ(connection->customImageID(), "ci");
    EXPECT_EQ(connection->iconCacheDomain(), "example.com");
    EXPECT_EQ(connection->webBrowserUrl(), "https://x");
    ASSERT_TRUE(connection->security() && n.security());
    EXPECT_EQ(*connection->security(), *n.security());
    ASSERT_TRUE(connection->groupDetails());
    EXPECT_EQ(*connection->groupDetails(), *n.groupDetails());
    ASSERT_TRUE(connection->vpn());
    EXPECT_EQ(connection->vpn()->application(), VPNApplication(3));
    // No OTP application name: still an OTP record, with every value null.
    ASSERT_TRUE(connection->otp());
    EXPECT_EQ(connection->otp()->fieldsSet(), 0);
    // Nothing secret or rights-related reaches the entry.
    const std::string written = connection->toJson().dump();
    EXPECT_EQ(written.find("zq-pass"), std::string::npos);
    EXPECT_EQ(written.find("zq-user"), std::string::npos);
    EXPECT_FALSE(entry.isFavoriteEntry().value_or(false));

    const auto withOtp = node(R"({"id": "e-2", "otpQrCodeApplicationName": "App"})").toDecryptedEntry();
    EXPECT_EQ(withOtp.connection()->otp()->qrCodeApplicationName(), "App");
}

TEST(PartialConnectionQueries, MergedFlagsAreTrueWhenEitherSetGrantsThem)
{
    const auto set = [](const char* json) { return PartialConnectionPermissions::fromJson(Json::parse(json)); };
    struct Case {
        std::optional<PartialConnectionPermissions> first, second;
        bool canView, canEdit;
    };
    auto withNulls = PartialConnectionPermissions();
    withNulls.setCanView(true);
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, false},
        {withNulls, std::nullopt, true, false},
        {set(R"({"canView": false, "canEdit": false})"), set(R"({"canView": true, "canEdit": true})"), true, true},
        {set(R"({"canView": true})"), set(R"({"canView": false})"), true, false},
    };
    for (const auto& c : cases) {
        const auto merged = PartialConnectionPermissions::merge(c.first ? &*c.first : nullptr, c.second ? &*c.second : nullptr);
        EXPECT_EQ(merged.canView(), c.canView);
        EXPECT_EQ(merged.canEdit(), c.canEdit);
        EXPECT_EQ(merged.fieldsSet(), 29); // every flag set to true or false
    }
}
