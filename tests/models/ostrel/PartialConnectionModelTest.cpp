#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/PartialConnectionModelCollection.h"
#include "../JsonKeys.h"
#include "../RecordTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace models;

namespace {

std::string serverFixture(const char* name)
{
    QFile file(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/server/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// A chain of `levels` nodes below the root, built without recursion.
Json chain(int levels)
{
    Json node = Json::object({{"name", "leaf"}});
    for (int i = 0; i < levels; ++i)
        node = Json{{"connectionType", 25}, {"partialConnections", Json::array({std::move(node)})}};
    return node;
}

// The reader-only keys: a node built in code never holds them.
const char* const kReaderOnly[] = {
    "defaultDataSourcePermissions", "isSensitiveDataLoaded", "password", "statusMessages", "minimumLengthCount",
    "minimumLowerCaseCount", "minimumNumericCount", "minimumSymbolCount", "minimumUpperCaseCount",
    "passwordTemplateId", "templateGroup", "logs", "userTemporaryAccessPermissions", "supportSessionRecording",
    "sessionRecordingSettings", "events", "resolvedEventsLogsOptions", "template",
    "accessRequestApprovedExpirationDate", "accessRequestResolvedAuthorizers", "activeAccessRequestId",
    "accessRequestAction", "gatewayHealth"};
const char* const kConstructedAsNull[] = {"data", "allTags", "inheritedTagSources", "partialConnections",
                                          "statusDescriptor", "connectionStateInformationDetail",
                                          "customFieldEntities"};

} // namespace

TEST(PartialConnectionModel, AnEmptyMapReadsTheServersDefaultsAndWritesEveryKey)
{
    const PartialConnectionModel node = PartialConnectionModel::fromJson(Json::object());
    const Json out = node.toJson();
    const auto keys = keysOf(out);
    ASSERT_EQ(keys.size(), 129u);
    EXPECT_EQ(keys.front(), "repositoryId");
    EXPECT_EQ(keys.back(), "gatewayHealth");
    EXPECT_EQ(indexOf(keys, "summaryModel"), 120);
    const std::pair<const char*, Json> expected[] = {
        {"repositoryId", ""}, {"attachmentCount", 0}, {"connectionType", 0}, {"data", Json::object()},
        {"allTags", Json::array()}, {"inheritedTagSources", Json::object()}, {"partialConnections", Json::array()},
        {"statusDescriptor", Json::array()}, {"connectionStateInformationDetail", Json::array()},
        {"customFieldEntities", Json::array()}, {"defaultDataSourcePermissions", Json::array()},
        {"statusMessages", Json::array()}, {"templateGroup", Json::array()},
        {"accessRequestResolvedAuthorizers", Json::array()}, {"pamCheckouts", nullptr}, {"logs", nullptr},
        {"supportSessionRecording", nullptr}, {"iconCacheDomain", nullptr}, {"otpQrCodeApplicationName", nullptr},
        {"url", nullptr}, {"isPamCheckoutRequired", true}, {"isPamCheckoutAllowed", true},
        {"templateSearchPathMode", 1}, {"displayMode", 1}, {"displayMonitor", 4}, {"displayVirtualDesktop", 0},
        {"resolvedCheckOutCommentMode", 1}, {"resolvedTemporaryAccessMode", 3}, {"resolvedCredentialSourceMode", 0},
        {"vpnApplication", 0}, {"sealState", 0}, {"password", ""}, {"permissions", nullptr},
        {"groupDetails", nullptr}, {"summaryModel", nullptr}, {"timeBasedUsageSettings", nullptr},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(out.at(key), value) << key;
    EXPECT_FALSE(node.isFolder());
    EXPECT_EQ(node.templateSearchPathMode(), TemplateSearchPathMode::None);
    EXPECT_EQ(node.displayMode(), ConnectionDisplayMode::Embedded);
    EXPECT_EQ(PartialConnectionModel::fromJson(out), node);
    // A missing key and a null one read alike.
    Json nulls = Json::object();
    for (const auto& key : keys)
        nulls[key] = nullptr;
    EXPECT_EQ(PartialConnectionModel::fromJson(nulls), node);
}

TEST(PartialConnectionModel, ANodeBuiltInCodeLeavesListsMapsAndServerOnlyKeysNull)
{
    const Json out = newRecord<PartialConnectionModel>().toJson();
    ASSERT_EQ(out.size(), 129u);
    int nulls = 0;
    for (const auto& [key, value] : out.items())
        nulls += value.is_null();
    // 23 server-only keys, 7 lists and maps, and 12 keys whose default is none.
    EXPECT_EQ(nulls, 23 + 7 + 12);
    for (const char* key : kReaderOnly)
        EXPECT_TRUE(out.at(key).is_null()) << key;
    for (const char* key : kConstructedAsNull)
        EXPECT_TRUE(out.at(key).is_null()) << key;
    EXPECT_EQ(out.at("name"), "");
    EXPECT_EQ(out.at("resolvedTemporaryAccessMode"), 3);
    EXPECT_EQ(out.at("isPamCheckoutRequired"), true);
    // Written by the server's rules, read back: the lists and maps come back empty.
    const PartialConnectionModel back = PartialConnectionModel::fromJson(out);
    EXPECT_EQ(back.toJson().at("partialConnections"), Json::array());
    EXPECT_EQ(back.toJson().at("pamCheckouts"), nullptr);
}

TEST(PartialConnectionModel, ValuesAreCheckedByTheirKind)
{
    struct Case {
        const char* json;
        const char* error; // "no error" when the read succeeds
    };
    const Case cases[] = {
        {R"({"attachmentCount": 3.7})", "no error"},
        {R"({"attachmentCount": "3"})", "attachmentCount: expected a number or null, found a text"},
        {R"({"sealState": 9})", "sealState: `9` is not one of the supported values: 0, 1, 2"},
        {R"({"sealState": "Sealed"})", "sealState: `<text>` is not one of the supported values: 0, 1, 2"},
        {R"({"connectionType": 2.0})", "no error"},
        {R"({"allTags": ["a", 1]})", "allTags[1]: expected a text or null, found a number"},
        {R"({"templateGroup": [null]})", "templateGroup[0]: expected a text or null, found null"},
        {R"({"inheritedTagSources": {"prod": true}})", "inheritedTagSources.prod: expected a text, found a boolean"},
        {R"({"data": []})", "data: expected an object, found an array"},
        {R"({"statusDescriptor": {}})", "statusDescriptor: expected an array or null, found an object"},
        {R"({"template": [1, "x"], "accessRequestAction": 4})", "no error"},
        {R"({"permissions": {"canView": 1}})", "permissions.canView: expected a boolean or null, found a number"},
        {R"({"pamCheckouts": [{"status": 11}]})",
         "pamCheckouts[0].status: `11` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10"},
        {R"({"connectionStateInformationDetail": [{"state": 3}]})",
         "connectionStateInformationDetail[0].state: `3` is not one of the supported values: 0, 1, 2"},
        {R"({"defaultDataSourcePermissions": [{"Override": 1}, null]})",
         "defaultDataSourcePermissions[1]: expected an object, found null"},
        {R"({"defaultDataSourcePermissions": [[]]})", "defaultDataSourcePermissions[0]: expected an object, found an array"},
        {R"({"defaultDataSourcePermissions": [{"Override": 6}]})",
         "defaultDataSourcePermissions[0].Override: `6` is not one of the supported values: 0, 1, 2, 3, 4, 5"},
        {R"({"defaultDataSourcePermissions": [{"Roles": ["Admins", 7]}]})",
         "defaultDataSourcePermissions[0].Roles[1]: expected a text or null, found a number"},
        {R"({"defaultDataSourcePermissions": {}})",
         "defaultDataSourcePermissions: expected an array or null, found an object"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readError(PartialConnectionModel::staticType(), c.json), c.error) << c.json;
    EXPECT_EQ(PartialConnectionModel::fromJson(Json::parse(R"({"attachmentCount": 3.7})")).attachmentCount(), 3);
    EXPECT_EQ(PartialConnectionModel::fromJson(Json::parse(R"({"status": -2.9})")).status(), -2);
}

// One bad node anywhere fails the whole tree, and the error says where.
TEST(PartialConnectionModel, AnUnknownSealStateFailsTheNodeAndEveryAncestor)
{
    const std::string tree = R"({"partialConnections": [{"name": "a"},
        {"connectionType": 25, "partialConnections": [{"sealState": 1}, {"sealState": 9}]}]})";
    EXPECT_EQ(readError(PartialConnectionModel::staticType(), tree),
              "partialConnections[1].partialConnections[1].sealState: `9` is not one of the supported values: 0, 1, 2");
    EXPECT_EQ(readError(PartialConnectionModelCollection::staticType(), tree),
              "partialConnections[1].partialConnections[1].sealState: `9` is not one of the supported values: 0, 1, 2");
    EXPECT_THROW(PartialConnectionModel::fromText(tree), RecordReadError);
}

TEST(PartialConnectionModel, FolderAndEntryTests)
{
    struct Case {
        qint64 type;
        const char* subType;
        bool folder, entry, pamAccount, collectionFolder;
    };
    const Case cases[] = {
        {25, "", true, false, false, true},
        {25, "Anything", true, false, false, true},
        {124, "Group", true, false, false, false},
        {124, "group", false, true, true, false},
        {124, "Root", false, false, false, false},
        {124, "DomainUser", false, true, true, false},
        {92, "", false, false, false, false},
        {26, "Group", false, true, false, false},
        {0, "", false, true, false, false},
    };
    for (const auto& c : cases) {
        const Json json{{"connectionType", c.type}, {"connectionSubType", c.subType}};
        const auto node = PartialConnectionModel::fromJson(json);
        EXPECT_EQ(node.isFolder(), c.folder) << c.type << " " << c.subType;
        EXPECT_EQ(node.isEntry(), c.entry) << c.type << " " << c.subType;
        EXPECT_EQ(node.isPamAccount(), c.pamAccount) << c.type << " " << c.subType;
        EXPECT_EQ(PartialConnectionModelCollection::fromJson(json).isFolder(), c.collectionFolder) << c.type;
    }
}

TEST(PartialConnectionModel, TheTreeFixtureRoundTripsToTheSameText)
{
    const std::string text = serverFixture("ostrel-tree.json");
    ASSERT_FALSE(text.empty());
    const PartialConnectionModel root = PartialConnectionModel::fromText(text);
    EXPECT_EQ(root.toJson().dump(2), text);
    EXPECT_EQ(PartialConnectionModel::fromJson(Json::parse(text)), root);

    // The data-source rights arrive typed, null roles and all.
    const RecordList* rights = root.defaultDataSourcePermissions();
    ASSERT_TRUE(rights && rights->size() == 2);
    const auto* pamAccess = rights->at(0).as<DataSourcePermission>();
    ASSERT_TRUE(pamAccess);
    EXPECT_EQ(pamAccess->right(), SecurityRoleDataSourceRight::PamAccess);
    EXPECT_EQ(pamAccess->override(), SecurityRoleOverride::Custom);
    EXPECT_EQ(pamAccess->dataSourcePermissionValue(), std::nullopt);
    EXPECT_EQ(pamAccess->roles(), (QList<std::optional<QString>>{QStringLiteral("PAM Operators"), std::nullopt}));
    EXPECT_EQ(rights->at(1).as<DataSourcePermission>()->dataSourcePermissionValue(), SecurityRoleOverride::Everyone);

    // Three levels: the vault root, its folders, their entries.
    ASSERT_EQ(root.partialConnections()->size(), 2);
    const auto* servers = root.partialConnections()->at(0).as<PartialConnectionModel>();
    const auto* pamFolder = root.partialConnections()->at(1).as<PartialConnectionModel>();
    ASSERT_TRUE(servers && pamFolder);
    EXPECT_TRUE(servers->isFolder());
    EXPECT_TRUE(pamFolder->isFolder());
    const auto* mail = servers->partialConnections()->at(0).as<PartialConnectionModel>();
    const auto* account = pamFolder->partialConnections()->at(0).as<PartialConnectionModel>();
    ASSERT_TRUE(mail && account);
    EXPECT_EQ(mail->permissions()->canExecute(), true);
    EXPECT_EQ(mail->permissions()->canEdit(), false);
    EXPECT_EQ(mail->sessionRecordingSettings()->mode(), SessionRecordingMode::Required);
    const auto* checkOut = mail->connectionStateInformationDetail()->at(0).as<ConnectionStateInformationDetail>();
    ASSERT_TRUE(checkOut);
    EXPECT_EQ(checkOut->state(), ConnectionStateType::CheckOut);
    EXPECT_EQ(checkOut->comment(), QStringLiteral("Patching"));
    EXPECT_TRUE(account->isPamAccount());
    const auto* pam = account->pamCheckouts()->at(0).as<OstrelPamCheckout>();
    ASSERT_TRUE(pam);
    EXPECT_EQ(pam->status(), PamCheckoutStatus::Active);
    EXPECT_EQ(pam->resolvedPermissions()->canApproveOwnCheckout(),
              AllowCheckoutOwnerAsApproverOptions::YesUnlessElevation);

    // The same root as the cached form: 122 keys, the children unchanged.
    const auto collection = PartialConnectionModelCollection::fromJson(Json::parse(text));
    EXPECT_EQ(collection.toJson().size(), 122u);
    EXPECT_EQ(collection.toJson().at("partialConnections"), root.toJson().at("partialConnections"));
    EXPECT_EQ(collection.toJson().at("summaryModel").at("allEntriesCount"), 5);
    EXPECT_EQ(collection.toJson().at("defaultDataSourcePermissions"), root.toJson().at("defaultDataSourcePermissions"));
    EXPECT_EQ(collection.defaultDataSourcePermissions()->size(), 2);
}

// Trees are read recursively; past 256 levels the read fails instead of running out of
// stack, whatever the depth.
TEST(PartialConnectionModel, TreesDeeperThanTheLimitFailToRead)
{
    const int limit = PartialConnectionModel::kMaxTreeDepth;
    const PartialConnectionModel deepest = PartialConnectionModel::fromJson(chain(limit));
    EXPECT_EQ(PartialConnectionModel::fromJson(deepest.toJson()), deepest);
    for (int levels : {limit + 1, 10000}) {
        try {
            PartialConnectionModel::fromJson(chain(levels));
            ADD_FAILURE() << levels << " levels were read";
        } catch (const RecordReadError& e) {
            EXPECT_EQ(e.kind(), RecordReadError::Kind::Type);
            EXPECT_NE(std::string(e.what()).find("nested more than 256 levels"), std::string::npos) << e.what();
        }
    }
    // As text, a tree that deep is refused while the text is parsed.
    try {
        std::string text;
        for (int i = 0; i < 10000; ++i)
            text += R"({"partialConnections": [)";
        text += "{}";
        for (int i = 0; i < 10000; ++i)
            text += "]}";
        PartialConnectionModel::fromText(text);
        ADD_FAILURE() << "a 10,000-level text was read";
    } catch (const RecordReadError& e) {
        EXPECT_EQ(e.kind(), RecordReadError::Kind::Syntax);
    }
}

// Error texts name the key and the JSON type, never the value: these keys hold secrets.
TEST(PartialConnectionModel, ReadErrorsNeverRepeatSecrets)
{
    for (const char* key : {"password", "customField3ValueSensitive", "id", "sealState", "connectionType"}) {
        for (const Json& secret : {Json("hunter2-secret"), Json::array({"hunter2-secret"}),
                                   Json::object({{"v", "hunter2-secret"}})}) {
            const Json json{{key, secret}};
            const std::string error = readError(PartialConnectionModel::staticType(), json.dump());
            if (error == "no error")
                continue;
            EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
        }
    }
}
