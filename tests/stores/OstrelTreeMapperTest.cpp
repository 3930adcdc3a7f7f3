#include "StoreTestHome.h"
#include "models/RecordReadError.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxModel.h"
#include "stores/OstrelTreeMapper.h"

#include <gtest/gtest.h>

using namespace models;
using objectdb::Object;
using objectdb::Store;

namespace {

using Node = OBPartialConnectionModel_;
using Root = OBPartialConnectionModelCollection_;
using State = OBConnectionStateInformationDetail_;

std::shared_ptr<Object> make(const std::shared_ptr<Store>& store, int entityId)
{
    return std::make_shared<Object>(store->create(entityId));
}

qint64 positionOf(ConnectionType type)
{
    return enumPosition(type);
}

// "key: message" of a failed rebuild, or "no error".
template <class Fn>
std::string failure(Fn&& rebuild)
{
    try {
        rebuild();
    } catch (const RecordReadError& e) {
        return e.key() + ": " + e.what();
    }
    return "no error";
}

} // namespace

// A vault's cached tree is stored as entities, the store is closed and opened again, and
// the tree is rebuilt from what was read back.
TEST(OstrelTreeMapper, ACachedTreeSurvivesAStoreRoundTrip)
{
    StoreTestHome home;
    const QString dir = home.path() + QStringLiteral("/tree");
    {
        auto store = runTask(openStore(dir));
        auto root = make(store, Root::kEntityId);
        root->setString(Root::partialConnectionId.propertyId, QStringLiteral("root-1"));
        root->setString(Root::repositoryId.propertyId, QStringLiteral("vault-1"));
        root->setString(Root::name.propertyId, QStringLiteral("Default"));
        root->setInteger(Root::connectionType.propertyId, positionOf(ConnectionType::Root));
        root->setInteger(Root::tagConfigurationMode.propertyId, 2);
        root->setString(Root::permissionsJson.propertyId, QStringLiteral(R"({"canView": true})"));
        root->setString(Root::parentId.propertyId, QStringLiteral(""));

        auto folder = make(store, Node::kEntityId);
        folder->setString(Node::connectionId.propertyId, QStringLiteral("f-1"));
        folder->setString(Node::name.propertyId, QStringLiteral("Servers"));
        folder->setInteger(Node::connectionType.propertyId, positionOf(ConnectionType::Group));
        folder->setInteger(Node::resolvedTemporaryAccessMode.propertyId, 2);
        root->addRelated(QString::fromLatin1(Root::partialConnections), folder);
        store->put(*root);

        auto entry = make(store, Node::kEntityId);
        entry->setString(Node::connectionId.propertyId, QStringLiteral("e-1"));
        entry->setTarget(Node::parent.propertyId, folder);
        entry->setInteger(Node::connectionType.propertyId, positionOf(ConnectionType::PAM));
        entry->setString(Node::connectionSubType.propertyId, QStringLiteral("DomainUser"));
        entry->setInteger(Node::sealState.propertyId, 1);
        entry->setInteger(Node::attachmentCount.propertyId, 4);
        entry->setStrings(Node::allTags.propertyId, QStringList{QStringLiteral("prod")});
        entry->setString(Node::data.propertyId, QStringLiteral(R"({"providerTemplateName": "AD"})"));
        entry->setString(Node::inheritedTagSourcesJson.propertyId, QStringLiteral(R"({"prod": "Servers"})"));
        entry->setBoolean(Node::isFavorite.propertyId, true);
        entry->setBoolean(Node::pamLastHeartbeatSuccessful.propertyId, true);
        store->put(*entry);

        for (const char* user : {"u-1", "u-2"}) {
            auto state = make(store, State::kEntityId);
            state->setTarget(State::linkedPartial.propertyId, entry);
            state->setString(State::userID.propertyId, QString::fromLatin1(user));
            if (QByteArray(user) == "u-2")
                state->setInteger(State::state.propertyId, 1);
            store->put(*state);
        }
        store->close();
    }
    auto store = runTask(openStore(dir));
    QList<Object> roots = store->getAll(Root::kEntityId);
    ASSERT_EQ(roots.size(), 1);
    const PartialConnectionModelCollection tree = OstrelTreeMapper::collectionFromOB(roots[0]);

    EXPECT_EQ(tree.id(), QStringLiteral("root-1"));
    EXPECT_EQ(tree.connectionType(), ConnectionType::Root);
    EXPECT_EQ(tree.root()->tagConfigurationMode(), TagConfigurationMode::CustomInherited);
    EXPECT_EQ(tree.permissions()->canView(), true);
    EXPECT_EQ(tree.permissions()->canEdit(), false);
    EXPECT_EQ(tree.toJson().at("data"), Json::object());
    // No summary stored: thirteen zero counts; no creation time: the epoch, so too old to use.
    const Json summary = tree.summaryModel()->toJson();
    ASSERT_EQ(summary.size(), 13u);
    for (const auto& [key, count] : summary.items())
        EXPECT_EQ(count, 0) << key;
    ASSERT_TRUE(tree.offlineCreationDate().has_value());
    EXPECT_EQ(tree.offlineCreationDate()->toQDateTime().toMSecsSinceEpoch(), 0);
    EXPECT_FALSE(tree.offlineCreationDate()->isUtc());
    EXPECT_EQ(tree.isFavorite(), false);
    EXPECT_TRUE(tree.toJson().at("pamCheckouts").is_null());

    ASSERT_EQ(tree.partialConnections()->size(), 1);
    const auto* folder = tree.partialConnections()->at(0).as<PartialConnectionModel>();
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->id(), QStringLiteral("f-1"));
    EXPECT_EQ(folder->parentId(), QStringLiteral("root-1"));
    EXPECT_TRUE(folder->isFolder());
    EXPECT_EQ(folder->resolvedTemporaryAccessMode(), TemporaryAccessMode::Allowed);
    EXPECT_EQ(folder->toJson().at("data"), Json::object());
    EXPECT_EQ(folder->root(), nullptr);
    // What the entity does not hold stays none, not the reader's empty text.
    EXPECT_EQ(folder->description(), std::nullopt);
    EXPECT_EQ(folder->attachmentCount(), std::nullopt);
    EXPECT_TRUE(folder->toJson().at("inheritedTagSources").is_null());

    ASSERT_EQ(folder->partialConnections()->size(), 1);
    const auto* entry = folder->partialConnections()->at(0).as<PartialConnectionModel>();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->parentId(), QStringLiteral("f-1"));
    EXPECT_TRUE(entry->isPamAccount());
    EXPECT_EQ(entry->sealState(), SealState::Sealed);
    EXPECT_EQ(entry->attachmentCount(), 4);
    EXPECT_EQ(entry->allTags(), TextList{QStringLiteral("prod")});
    EXPECT_EQ(entry->toJson().at("data"), Json({{"providerTemplateName", "AD"}}));
    EXPECT_EQ(entry->toJson().at("inheritedTagSources"), Json({{"prod", "Servers"}}));
    // Stored favourites and heartbeats are not taken over; new-node values stand.
    EXPECT_EQ(entry->isFavorite(), false);
    EXPECT_EQ(entry->pamLastHeartbeatSuccessful(), false);
    EXPECT_EQ(entry->isPamCheckoutRequired(), true);
    EXPECT_TRUE(entry->toJson().at("pamCheckouts").is_null());
    EXPECT_TRUE(entry->toJson().at("password").is_null());
    ASSERT_EQ(entry->connectionStateInformationDetail()->size(), 2);
    const auto* first = entry->connectionStateInformationDetail()->at(0).as<ConnectionStateInformationDetail>();
    const auto* second = entry->connectionStateInformationDetail()->at(1).as<ConnectionStateInformationDetail>();
    EXPECT_EQ(first->state(), ConnectionStateType::CheckOut);
    EXPECT_EQ(first->userID(), QStringLiteral("u-1"));
    EXPECT_EQ(first->machineName(), QString(""));
    EXPECT_EQ(second->state(), ConnectionStateType::LockEdit);
    // The rebuilt tree writes a node tree the reader takes.
    EXPECT_NO_THROW(PartialConnectionModelCollection::fromJson(tree.toJson()));
}

TEST(OstrelTreeMapper, StoredValuesOutsideTheirFormFailTheRebuild)
{
    StoreTestHome home;
    auto store = runTask(openStore(home.path() + QStringLiteral("/bad")));
    struct Case {
        int property;
        Json value; // a text is stored as text, a number as an integer
        const char* error;
    };
    const Case cases[] = {
        {Node::connectionType.propertyId, 167, "connectionType: position 167 is outside ConnectionType"},
        {Node::sealState.propertyId, -1, "sealState: position -1 is outside SealState"},
        {Node::sealState.propertyId, 2, "no error"},
        {Node::tagConfigurationMode.propertyId, 3, "tagConfigurationMode: position 3 is outside TagConfigurationMode"},
        {Node::data.propertyId, "[1]", "data: expected an object"},
        {Node::data.propertyId, "null", "data: expected an object"},
        {Node::data.propertyId, "{\"a\":", "data: malformed JSON"},
        {Node::inheritedTagSourcesJson.propertyId, R"({"a": 1})", "inheritedTagSourcesJson.a: expected a text, found a number"},
        {Node::permissionsJson.propertyId, R"({"canView": "yes"})",
         "permissionsJson.canView: expected a boolean or null, found a text"},
        {Node::permissionsJson.propertyId, "[]", "permissionsJson: expected an object, found an array"},
    };
    for (const auto& c : cases) {
        Object entity = store->create(Node::kEntityId);
        if (c.value.is_string())
            entity.setString(c.property, QString::fromStdString(c.value.get<std::string>()));
        else
            entity.setInteger(c.property, c.value.get<qint64>());
        EXPECT_EQ(failure([&] { OstrelTreeMapper::partialConnectionFromOB(entity); }), c.error) << c.value.dump();
    }
    Object root = store->create(Root::kEntityId);
    root.setString(Root::dataJson.propertyId, QStringLiteral("null"));
    EXPECT_EQ(OstrelTreeMapper::collectionFromOB(root).toJson().at("data"), Json::object());
    root.setInteger(Root::resolvedOtpCombineMode.propertyId, 8);
    EXPECT_EQ(failure([&] { OstrelTreeMapper::collectionFromOB(root); }),
              "resolvedOtpCombineMode: position 8 is outside OTPCombineMode");
}

// A stored tree too deep, or one whose links run in a circle, fails instead of recursing
// without end.
TEST(OstrelTreeMapper, DeepOrCircularStoredTreesFail)
{
    StoreTestHome home;
    auto store = runTask(openStore(home.path() + QStringLiteral("/deep")));
    auto top = make(store, Node::kEntityId);
    top->setString(Node::connectionId.propertyId, QStringLiteral("n-0"));
    store->put(*top);
    auto parent = top;
    for (int i = 1; i <= PartialConnectionModel::kMaxTreeDepth + 1; ++i) {
        auto child = make(store, Node::kEntityId);
        child->setString(Node::connectionId.propertyId, QStringLiteral("n-%1").arg(i));
        child->setTarget(Node::parent.propertyId, parent);
        store->put(*child);
        parent = child;
    }
    auto reread = store->get(Node::kEntityId, top->id());
    ASSERT_TRUE(reread);
    const std::string deep = failure([&] { OstrelTreeMapper::partialConnectionFromOB(*reread); });
    EXPECT_NE(deep.find("nested more than 256 levels"), std::string::npos) << deep.substr(0, 200);

    // Two nodes that are each other's parent.
    auto a = make(store, Node::kEntityId);
    a->setString(Node::connectionId.propertyId, QStringLiteral("a"));
    store->put(*a);
    auto b = make(store, Node::kEntityId);
    b->setString(Node::connectionId.propertyId, QStringLiteral("b"));
    b->setTarget(Node::parent.propertyId, a);
    store->put(*b);
    a->setTarget(Node::parent.propertyId, b);
    store->put(*a);
    auto circle = store->get(Node::kEntityId, a->id());
    ASSERT_TRUE(circle);
    const std::string loop = failure([&] { OstrelTreeMapper::partialConnectionFromOB(*circle); });
    EXPECT_NE(loop.find("nested more than 256 levels"), std::string::npos) << loop.substr(0, 200);
}
