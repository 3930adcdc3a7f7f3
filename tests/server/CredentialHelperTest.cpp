#include <gtest/gtest.h>

#include "server/CredentialHelper.h"
#include "support/Async.h"

#include <QHash>

using namespace models;

namespace {

const QString kInherited = CredentialHelper::kInheritedId;

PartialPtr node(const QString& id, const QString& name, const QString& group, Json extra = Json::object())
{
    Json json = {{"id", id.toStdString()}, {"name", name.toStdString()}, {"group", group.toStdString()}};
    json.update(extra);
    return std::make_shared<PartialConnectionModel>(PartialConnectionModel::fromJson(json));
}

void addChildren(PartialPtr& parent, const QList<PartialPtr>& children)
{
    RecordList list;
    for (const auto& child : children)
        list.append(RecordBox(*child));
    parent->setPartialConnections(list);
}

// The server's entry service and the current tree, recording every request.
class FakeServer : public OstrelEntriesPort, public PartialTreePort {
public:
    QCoro::Task<PartialPtr> getResolvedVariables(QString entryId) override
    {
        journal.append(QStringLiteral("resolved-variables ") + entryId);
        PartialPtr found = resolved.value(entryId);
        co_return found;
    }
    QCoro::Task<PartialPtr> getPartialConnectionTree(QString repositoryId) override
    {
        journal.append(QStringLiteral("tree ") + repositoryId);
        PartialPtr found = trees.value(repositoryId);
        co_return found;
    }
    QCoro::Task<std::optional<OstrelApplication>> getOstrelApplication() override
    {
        std::optional<OstrelApplication> copy = application;
        co_return copy;
    }
    QList<PartialPtr> flattenTree() override { return flat; }

    QHash<QString, PartialPtr> resolved;
    QHash<QString, PartialPtr> trees;
    std::optional<OstrelApplication> application;
    QList<PartialPtr> flat;
    QStringList journal;
};

class CredentialHelperTest : public ::testing::Test {
protected:
    FakeServer server;
    CredentialHelper helper{server, server};

    std::optional<ResolvedCredentials> resolve(PartialPtr record) { return runTask(helper.resolveCredentials(record)); }
};

TEST_F(CredentialHelperTest, OwnValuesForNoLinkAndNone)
{
    for (const QString& link : {QString(), QStringLiteral("00000000-0000-0000-0000-000000000000"), CredentialHelper::kNoneId}) {
        const auto record = node(QStringLiteral("e1"), QStringLiteral("Entry"), QString(),
                                 {{"resolvedCredentialConnectionId", link.toStdString()},
                                  {"userName", "admin"},
                                  {"password", "secret"},
                                  {"sealState", qint64(SealState::Sealed)}});
        const auto result = resolve(record);
        ASSERT_TRUE(result) << link.toStdString();
        EXPECT_EQ(result->userName, QStringLiteral("admin"));
        EXPECT_EQ(result->password, QStringLiteral("secret"));
        EXPECT_EQ(result->domain, QString());
        EXPECT_EQ(result->pamCredentialID, QString());
        EXPECT_EQ(result->connectionID, QStringLiteral("e1"));
        EXPECT_EQ(result->linkedPartial, record);
        EXPECT_TRUE(result->isSealed);
    }
    EXPECT_TRUE(server.journal.isEmpty());
    EXPECT_EQ(resolve(nullptr), std::nullopt);
}

TEST_F(CredentialHelperTest, ModesResolvedElsewhereGiveNothing)
{
    for (const QString& mode : CredentialHelper::unresolvedModeIds()) {
        const auto record = node(QStringLiteral("e"), QStringLiteral("E"), QString(),
                                 {{"resolvedCredentialConnectionId", mode.toStdString()}, {"userName", "own"}});
        EXPECT_EQ(resolve(record), std::nullopt) << mode.toStdString();
    }
    EXPECT_TRUE(server.journal.isEmpty());
}

TEST_F(CredentialHelperTest, LinkedCredentialEntryAndIdentifierFromData)
{
    server.resolved.insert(QStringLiteral("cred"), node(QStringLiteral("cred"), QStringLiteral("Cred"), QString(),
                                                        {{"userName", "linked"}, {"password", "linked-pw"}}));
    const auto linked = node(QStringLiteral("e"), QStringLiteral("E"), QString(), {{"resolvedCredentialConnectionId", "cred"}});
    const auto result = resolve(linked);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->userName, QStringLiteral("linked"));
    EXPECT_EQ(result->connectionID, QStringLiteral("cred"));
    EXPECT_FALSE(result->isSealed);

    // A record whose resolved link is its own id reads the link from its data.
    const auto fromData = node(QStringLiteral("self"), QStringLiteral("S"), QString(),
                               {{"resolvedCredentialConnectionId", "self"}, {"data", {{"credentialConnectionId", "cred"}}}});
    EXPECT_EQ(resolve(fromData)->userName, QStringLiteral("linked"));
    // The server always sends the map (it reads as {} when missing); a node built in code
    // may lack it, which is an error for the caller.
    const auto withoutData = node(QStringLiteral("self"), QStringLiteral("S"), QString(), {{"resolvedCredentialConnectionId", "self"}});
    EXPECT_EQ(resolve(withoutData)->connectionID, QStringLiteral("self")) << "no link in the map: own values";
    withoutData->setData(Json());
    EXPECT_THROW(resolve(withoutData), std::invalid_argument);

    // An unknown credential entry gives nothing.
    EXPECT_EQ(resolve(node(QStringLiteral("e"), QStringLiteral("E"), QString(), {{"resolvedCredentialConnectionId", "gone"}})), std::nullopt);
}

TEST_F(CredentialHelperTest, InheritedTakesTheTopLevelFolderAndSkipsVirtualOnes)
{
    auto servers = node(QStringLiteral("servers"), QStringLiteral("Servers"), QStringLiteral("Servers"),
                        {{"resolvedCredentialConnectionId", ""}, {"password", "top-pw"}});
    auto web = node(QStringLiteral("web"), QStringLiteral("Web"), QStringLiteral("Servers\\Web"),
                    {{"resolvedCredentialConnectionId", ""}, {"password", "web-pw"}});
    auto root = node(QStringLiteral("root"), QStringLiteral("Root"), QString());
    server.flat = {root, servers, web};
    server.resolved.insert(QStringLiteral("servers"), node(QStringLiteral("servers"), QStringLiteral("Servers"), QStringLiteral("Servers"),
                                                           {{"userName", "top"}, {"password", "top-pw"}}));
    server.resolved.insert(QStringLiteral("web"), node(QStringLiteral("web"), QStringLiteral("Web"), QStringLiteral("Servers\\Web"),
                                                       {{"userName", "web"}, {"password", "web-pw"}}));
    const auto entry = node(QStringLiteral("e"), QStringLiteral("Host"), QStringLiteral("Servers\\Web"),
                            {{"resolvedCredentialConnectionId", kInherited.toStdString()}});
    EXPECT_EQ(helper.findParentChain(*entry), (QList<PartialPtr>{servers, web}));
    auto result = resolve(entry);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->userName, QStringLiteral("top"));
    EXPECT_EQ(result->connectionID, QStringLiteral("servers"));

    servers->setIsVirtual(true);
    result = resolve(entry);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->userName, QStringLiteral("web"));

    // A chain without a source, and an entry at the top, give nothing.
    web->setPassword(QString());
    web->setResolvedCredentialConnectionId(std::nullopt);
    EXPECT_EQ(resolve(entry), std::nullopt);
    EXPECT_TRUE(helper.findParentChain(*node(QStringLiteral("t"), QStringLiteral("T"), QStringLiteral("\\"))).isEmpty());
}

TEST_F(CredentialHelperTest, InheritingFolderResolvesFromItsOwnPathAndLoopsEnd)
{
    // Ops inherits from Team; the entry in Team\Ops inherits and finds Team first.
    auto team = node(QStringLiteral("team"), QStringLiteral("Team"), QStringLiteral("Team"), {{"resolvedCredentialConnectionId", kInherited.toStdString()}});
    auto ops = node(QStringLiteral("ops"), QStringLiteral("Ops"), QStringLiteral("Team\\Ops"), {{"password", "ops-pw"}});
    server.flat = {team, ops};
    // Team itself inherits: its own path leads back to Team, which ends the walk.
    server.resolved.insert(QStringLiteral("team"), team);
    const auto entry = node(QStringLiteral("e"), QStringLiteral("Host"), QStringLiteral("Team\\Ops"),
                            {{"resolvedCredentialConnectionId", kInherited.toStdString()}});
    EXPECT_EQ(resolve(entry), std::nullopt);
    EXPECT_EQ(server.journal, QStringList{QStringLiteral("resolved-variables team")});

    // With Team linking to a credential entry, the chain resolves through it.
    server.journal.clear();
    auto linkingTeam = node(QStringLiteral("team"), QStringLiteral("Team"), QStringLiteral("Team"), {{"resolvedCredentialConnectionId", "cred"}});
    server.resolved.insert(QStringLiteral("team"), linkingTeam);
    server.resolved.insert(QStringLiteral("cred"), node(QStringLiteral("cred"), QStringLiteral("Cred"), QString(), {{"userName", "from-cred"}}));
    const auto result = resolve(entry);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->userName, QStringLiteral("from-cred"));
    EXPECT_EQ(server.journal, (QStringList{QStringLiteral("resolved-variables team"), QStringLiteral("resolved-variables cred")}));
}

TEST_F(CredentialHelperTest, PrivateVaultSearch)
{
    const auto entry = node(QStringLiteral("e"), QStringLiteral("Host"), QString(),
                            {{"resolvedCredentialConnectionId", CredentialHelper::kPrivateVaultSearchId.toStdString()},
                             {"data", {{"privateVaultSearchString", "Admin"}}}});
    // No user id: nothing, and no request.
    OstrelApplication application;
    server.application = application;
    EXPECT_EQ(resolve(entry), std::nullopt);
    EXPECT_TRUE(server.journal.isEmpty());

    application.userID = QStringLiteral("user-7");
    server.application = application;
    auto root = node(QStringLiteral("root"), QStringLiteral("Private"), QString());
    auto folder = node(QStringLiteral("f"), QStringLiteral("Folder"), QStringLiteral("Folder"));
    addChildren(folder, {node(QStringLiteral("first"), QStringLiteral("Admin"), QStringLiteral("Folder"))});
    addChildren(root, {folder, node(QStringLiteral("second"), QStringLiteral("Admin"), QString())});
    server.trees.insert(QStringLiteral("user-7"), root);
    server.resolved.insert(QStringLiteral("first"), node(QStringLiteral("first"), QStringLiteral("Admin"), QString(), {{"userName", "deep"}}));
    server.resolved.insert(QStringLiteral("second"), node(QStringLiteral("second"), QStringLiteral("Admin"), QString(), {{"userName", "shallow"}}));
    const auto result = resolve(entry);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->userName, QStringLiteral("deep")) << "the first match depth first";
    EXPECT_EQ(result->connectionID, std::nullopt);
    EXPECT_EQ(server.journal, (QStringList{QStringLiteral("tree user-7"), QStringLiteral("resolved-variables first")}));

    EXPECT_EQ(runTask(helper.resolvedCredentialsFromPrivateVaultSeach(QStringLiteral("Nobody"))), std::nullopt);
}

} // namespace
