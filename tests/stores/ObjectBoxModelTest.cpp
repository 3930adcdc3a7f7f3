#include "StoreTestHome.h"

#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxModel.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace objectdb;

namespace {

std::shared_ptr<Store> openTemp(const QString& dir) { return runTask(openStore(dir)); }

// A value of the property's type that differs per property, so swapped columns show.
Value sample(const PropertyDef& p) {
    switch (p.type) {
    case PropertyType::Bool:
        return p.id % 2 == 0;
    case PropertyType::Long:
        return qint64(1000 + p.id);
    case PropertyType::Date:
        return qint64(1'700'000'000'000 + p.id);
    case PropertyType::String:
        return QStringLiteral("text %1").arg(p.id);
    case PropertyType::StringVector:
        return QStringList{QStringLiteral("a%1").arg(p.id), QStringLiteral("b")};
    case PropertyType::Relation:
        return qint64(0);
    }
    return {};
}

std::shared_ptr<Object> make(const std::shared_ptr<Store>& store, int entityId) {
    return std::make_shared<Object>(store->create(entityId));
}

} // namespace

TEST(ObjectBoxModel, IdsAndUidsFollowTheModelRules) {
    const auto model = getObjectBoxModel();
    EXPECT_EQ(model, getObjectBoxModel());   // built once
    EXPECT_EQ(model->entities.size(), 53);
    EXPECT_EQ(model->lastEntity, (IdUid{55, 6784677590452052804ULL}));
    EXPECT_EQ(model->lastIndex, (IdUid{201, 6123281316692801965ULL}));
    EXPECT_EQ(model->lastRelation, (IdUid{11, 5821520703561762055ULL}));
    EXPECT_FALSE(model->entity(18));
    EXPECT_FALSE(model->entity(24));

    QSet<quint64> uids;
    QSet<int> indexIds, relationIds;
    QStringList uniqueKeys;
    int previous = 0;
    auto addUid = [&](quint64 uid, const QString& what) {
        EXPECT_GT(uid, 0u) << what.toStdString();
        EXPECT_LT(uid, quint64(1) << 63) << what.toStdString();
        EXPECT_FALSE(uids.contains(uid)) << what.toStdString();
        uids.insert(uid);
    };
    for (const EntityDef& e : model->entities) {
        EXPECT_GT(e.id.id, previous);
        previous = e.id.id;
        addUid(e.id.uid, e.name);
        ASSERT_FALSE(e.properties.isEmpty());
        EXPECT_EQ(e.properties[0].name, QStringLiteral("id"));
        EXPECT_EQ(e.properties[0].flags, PropertyFlags::Id);
        EXPECT_GE(e.lastProperty.id, e.properties.last().id) << e.name.toStdString();
        for (const PropertyDef& p : e.properties) {
            addUid(p.uid, e.name + QLatin1Char('.') + p.name);
            if (p.id == e.lastProperty.id)
                EXPECT_EQ(p.uid, e.lastProperty.uid);
            if (p.type == PropertyType::Relation) {
                EXPECT_EQ(p.flags, 520) << p.name.toStdString();
                EXPECT_TRUE(p.name.endsWith(QLatin1String("Id")));
                EXPECT_TRUE(model->entity(p.targetEntityId)) << p.name.toStdString();
            }
            if (p.flags == 34848) {
                EXPECT_EQ(p.type, PropertyType::String);
                uniqueKeys << e.name + QLatin1Char('.') + p.name;
            }
            if (p.isIndexed()) {
                EXPECT_FALSE(indexIds.contains(p.index.id));
                indexIds.insert(p.index.id);
                addUid(p.index.uid, QStringLiteral("index %1").arg(p.index.id));
                EXPECT_LE(p.index.id, 201);
            }
        }
        for (const RelationDef& r : e.relations) {
            relationIds.insert(r.id.id);
            addUid(r.id.uid, r.name);
            EXPECT_TRUE(model->entity(r.targetEntityId));
        }
    }
    EXPECT_TRUE(indexIds.contains(201));
    EXPECT_EQ(relationIds, (QSet<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    uniqueKeys.sort();
    EXPECT_EQ(uniqueKeys, (QStringList{
                              "OBAuthenticatedUser.userId", "OBDataSourceSettings.dbid", "OBEntry.entryId", "OBGroup.groupId",
                              "OBOstrelAccountInfoEntity.userId", "OBOstrelVault.vaultId", "OBPartialConnectionModel.connectionId",
                              "OBPartialConnectionModelCollection.partialConnectionId", "OBRecentlyViewedVault.vaultId",
                              "OBSystemSettings.systemSettingsId", "OBUserAccountEntity.accountId", "OBUserEntity.userId",
                              "OBUserProfileEntity.userProfileId", "OBUserSecurityEntity.userSecurityEntityId", "OBVault.vaultId"}));
    // Skipped property ids stay empty while the table keeps their slots.
    EXPECT_EQ(model->entity(OBGlobalRecentEntry_::kEntityId)->lastProperty.id, 10);
    EXPECT_FALSE(model->entity(OBGlobalRecentEntry_::kEntityId)->property(9));
    EXPECT_FALSE(model->entity(OBOstrelVault_::kEntityId)->property(21));
    EXPECT_FALSE(model->entity(OBPartialConnectionModel_::kEntityId)->property(109));
    EXPECT_EQ(OBOstrelVault_::offlineEntriesLoaded.propertyId, 22);
    EXPECT_EQ(model->entity(OBPartialConnectionModel_::kEntityId)->backlinks.size(), 2);
}

// The handles name the model's own properties: a handle with the wrong entity, id or type
// would read and query another column. A Relation handle is named after its link, the
// model's property after the link plus "Id".
TEST(ObjectBoxModel, TheSummaryHandlesAndTheLinksToThemMatchTheModel) {
    const auto model = getObjectBoxModel();
    struct Case {
        Property handle;
        const char* name;
        int target;   // entity a Relation points to, 0 for a plain value
    };
    const Case cases[] = {
        {OBSummaryModel_::id, "id", 0},
        {OBSummaryModel_::sessionCount, "sessionCount", 0},
        {OBSummaryModel_::certificateCount, "certificateCount", 0},
        {OBSummaryModel_::brokenEntryCount, "brokenEntryCount", 0},
        {OBSummaryModel_::pendingApprovalEntryCount, "pendingApprovalEntryCount", 0},
        {OBSummaryModel_::allEntriesCount, "allEntriesCount", 0},
        {OBPartialConnectionModel_::summaryModel, "summaryModelId", OBSummaryModel_::kEntityId},
        {OBPartialConnectionModelCollection_::summaryModel, "summaryModelId", OBSummaryModel_::kEntityId},
        {OBSystemSettings_::atelionSettings, "atelionSettingsId", OBAtelionSettings_::kEntityId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EntityDef* entity = model->entity(c.handle.entityId);
        ASSERT_TRUE(entity);
        const PropertyDef* p = entity->property(c.handle.propertyId);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->name, QLatin1String(c.name));
        EXPECT_EQ(p->type, c.handle.type);
        EXPECT_EQ(p->targetEntityId, c.target);
    }
    // The summary is a leaf: thirteen counts and its id, no links of its own.
    const EntityDef* summary = model->entity(OBSummaryModel_::kEntityId);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->name, QLatin1String(OBSummaryModel_::kName));
    EXPECT_EQ(summary->properties.size(), 14);
    for (const PropertyDef& p : summary->properties)
        EXPECT_EQ(p.type, PropertyType::Long) << p.name.toStdString();
    EXPECT_TRUE(summary->relations.isEmpty());
}

TEST(ObjectBoxModel, EveryEntityStoresReadsCountsAndRemoves) {
    StoreTestHome home;
    auto store = openTemp(home.path() + QStringLiteral("/all"));
    for (const EntityDef& e : store->model().entities) {
        SCOPED_TRACE(e.name.toStdString());
        Object o = store->create(e.id.id);
        for (const PropertyDef& p : e.properties)
            if (p.id != 1 && p.type != PropertyType::Relation)
                o.setValue(p.id, sample(p));
        const qint64 id = store->put(o);
        ASSERT_GT(id, 0);
        EXPECT_EQ(store->count(e.id.id), 1);
        auto read = store->get(e.id.id, id);
        ASSERT_TRUE(read);
        for (const PropertyDef& p : e.properties)
            if (p.id != 1)
                EXPECT_EQ(read->value(p.id), p.type == PropertyType::Relation ? Value(qint64(0)) : sample(p)) << p.name.toStdString();
        EXPECT_TRUE(store->remove(e.id.id, id));
        EXPECT_EQ(store->count(e.id.id), 0);
    }
}

TEST(ObjectBoxModel, AnExistingNaturalKeyIsReplaced) {
    StoreTestHome home;
    auto store = openTemp(home.path() + QStringLiteral("/keys"));
    for (const EntityDef& e : store->model().entities) {
        for (const PropertyDef& p : e.properties) {
            if (!p.replacesOnConflict())
                continue;
            SCOPED_TRACE((e.name + QLatin1Char('.') + p.name).toStdString());
            Object first = store->create(e.id.id);
            first.setString(p.id, QStringLiteral("key"));
            store->put(first);
            Object second = store->create(e.id.id);
            second.setString(p.id, QStringLiteral("key"));
            store->put(second);
            EXPECT_EQ(store->count(e.id.id), 1);
            EXPECT_EQ(store->getAll(e.id.id).first().id(), second.id());
        }
    }
}

TEST(ObjectBoxModel, AnEntryGraphIsStoredInOnePutAndSurvivesReopening) {
    StoreTestHome home;
    const QString dir = home.path() + QStringLiteral("/graph");
    qint64 entryId = 0;
    {
        auto store = openTemp(dir);
        Object entry = store->create(OBEntry_::kEntityId);
        entry.setString(OBEntry_::entryId.propertyId, QStringLiteral("e-1"));
        entry.setStrings(OBEntry_::attachments.propertyId, QStringList{QStringLiteral("doc")});
        auto audit = make(store, OBAudit_::kEntityId);
        audit->setString(OBAudit_::createdBy.propertyId, QStringLiteral("ann"));
        entry.setTarget(OBEntry_::audit.propertyId, audit);
        auto meta = make(store, OBEntryMetaData_::kEntityId);
        meta->setString(OBEntryMetaData_::parentId.propertyId, QStringLiteral("folder"));
        auto perms = make(store, OBEntryPermissions_::kEntityId);
        meta->setTarget(OBEntryMetaData_::permissions.propertyId, perms);
        for (const char* user : {"u-1", "u-2"}) {
            auto role = make(store, OBEntryPermissionRole_::kEntityId);
            role->setString(OBEntryPermissionRole_::roleId.propertyId, QStringLiteral("r"));
            auto assignment = make(store, OBEntryPermissionAssignment_::kEntityId);
            assignment->setString(OBEntryPermissionAssignment_::key.propertyId, QString::fromLatin1(user));
            assignment->setTarget(OBEntryPermissionAssignment_::permissionRole.propertyId, role);
            assignment->setTarget(OBEntryPermissionAssignment_::permissionsUser.propertyId, perms);
            perms->addRelated(QString::fromLatin1(OBEntryPermissions_::users), assignment);
        }
        entry.setTarget(OBEntry_::metadata.propertyId, meta);
        auto temporary = make(store, OBEntryTemporaryPermission_::kEntityId);
        auto grant = make(store, OBExpireBool_::kEntityId);
        grant->setInteger(OBExpireBool_::expireInMinutes.propertyId, 15);
        grant->setBoolean(OBExpireBool_::value.propertyId, true);
        temporary->setTarget(OBEntryTemporaryPermission_::viewPassword.propertyId, grant);
        entry.setTarget(OBEntry_::aggregatedUserTemporaryPermissions.propertyId, temporary);
        store->put(entry);
        entryId = entry.id();
        EXPECT_GT(entry.targetId(OBEntry_::metadata.propertyId), 0);
        EXPECT_EQ(store->count(OBEntryPermissions_::kEntityId), 1);   // the shared container is stored once
        EXPECT_EQ(store->count(OBEntryPermissionAssignment_::kEntityId), 2);
        store->close();
    }
    auto store = openTemp(dir);
    auto entry = store->get(OBEntry_::kEntityId, entryId);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->strings(OBEntry_::attachments.propertyId), QStringList{QStringLiteral("doc")});
    EXPECT_EQ(entry->target(OBEntry_::audit.propertyId)->string(OBAudit_::createdBy), QStringLiteral("ann"));
    EXPECT_EQ(entry->targetId(OBEntry_::aggregatedUserPermissions.propertyId), 0);
    auto meta = entry->target(OBEntry_::metadata.propertyId);
    auto perms = meta->target(OBEntryMetaData_::permissions.propertyId);
    const auto users = perms->related(QString::fromLatin1(OBEntryPermissions_::users));
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0]->targetId(OBEntryPermissionAssignment_::permissionsUser.propertyId), perms->id());
    EXPECT_TRUE(perms->related(QString::fromLatin1(OBEntryPermissions_::groups)).isEmpty());
    auto grant = entry->target(OBEntry_::aggregatedUserTemporaryPermissions.propertyId)->target(OBEntryTemporaryPermission_::viewPassword.propertyId);
    ASSERT_TRUE(grant);
    EXPECT_EQ(grant->integer(OBExpireBool_::expireInMinutes), 15);
}

TEST(ObjectBoxModel, TheStoreQueriesAnswer) {
    StoreTestHome home;
    auto store = openTemp(home.path() + QStringLiteral("/queries"));
    struct E { const char* id; const char* vault; qint64 cached; const char* parent; };
    for (const E& e : {E{"e1", "v1", 100, "f1"}, E{"e2", "v1", 300, "f2"}, E{"e3", "v2", 200, "f1"}}) {
        Object entry = store->create(OBEntry_::kEntityId);
        entry.setString(OBEntry_::entryId.propertyId, QString::fromLatin1(e.id));
        entry.setString(OBEntry_::vaultId.propertyId, QString::fromLatin1(e.vault));
        entry.setDateMs(OBEntry_::offlineCreationDate.propertyId, e.cached);
        auto meta = make(store, OBEntryMetaData_::kEntityId);
        meta->setString(OBEntryMetaData_::parentId.propertyId, QString::fromLatin1(e.parent));
        entry.setTarget(OBEntry_::metadata.propertyId, meta);
        store->put(entry);
    }
    Object undated = store->create(OBEntry_::kEntityId);
    undated.setString(OBEntry_::entryId.propertyId, QStringLiteral("e4"));
    undated.setString(OBEntry_::vaultId.propertyId, QStringLiteral("v2"));
    store->put(undated);
    for (auto [entry, app, viewed] : {std::tuple{"r1", "a1", 5}, std::tuple{"r2", "a1", 9}, std::tuple{"r3", "a2", 7}}) {
        Object recent = store->create(OBGlobalRecentEntry_::kEntityId);
        recent.setString(OBGlobalRecentEntry_::entryId.propertyId, QString::fromLatin1(entry));
        recent.setString(OBGlobalRecentEntry_::appId.propertyId, QString::fromLatin1(app));
        recent.setDateMs(OBGlobalRecentEntry_::viewedDate.propertyId, viewed);
        store->put(recent);
    }
    for (auto [vault, loaded] : {std::pair{"v1", true}, std::pair{"v2", false}}) {
        Object v = store->create(OBVault_::kEntityId);
        v.setString(OBVault_::vaultId.propertyId, QString::fromLatin1(vault));
        v.setBoolean(OBVault_::offlineEntriesLoaded.propertyId, loaded);
        store->put(v);
    }

    auto keys = [&](Query q, const Property& key) {
        QStringList out;
        for (const Object& o : q.find())
            out << o.string(key);
        return out.join(u',');
    };
    struct Case { const char* what; int entity; Condition cond; Property key; Property order; int flags; const char* expected; };
    const Case cases[] = {
        {"entry by id", OBEntry_::kEntityId, OBEntry_::entryId.equals(QStringLiteral("e2")), OBEntry_::entryId, OBEntry_::id, 0, "e2"},
        {"entries of a vault", OBEntry_::kEntityId, OBEntry_::vaultId.equals(QStringLiteral("v2")), OBEntry_::entryId, OBEntry_::id, 0, "e3,e4"},
        {"cached before, undated counts as the epoch", OBEntry_::kEntityId, OBEntry_::offlineCreationDate.lessThan(250), OBEntry_::entryId, OBEntry_::id, 0, "e1,e3,e4"},
        {"vault entries cached before", OBEntry_::kEntityId, OBEntry_::vaultId.equals(QStringLiteral("v1")) && OBEntry_::offlineCreationDate.lessThan(250), OBEntry_::entryId, OBEntry_::id, 0, "e1"},
        {"children of a folder", OBEntry_::kEntityId, OBEntry_::metadata.link(OBEntryMetaData_::parentId.equals(QStringLiteral("f1"))), OBEntry_::entryId, OBEntry_::id, 0, "e1,e3"},
        {"recent of a data source, newest first", OBGlobalRecentEntry_::kEntityId, OBGlobalRecentEntry_::appId.equals(QStringLiteral("a1")), OBGlobalRecentEntry_::entryId, OBGlobalRecentEntry_::viewedDate, OrderFlags::Descending, "r2,r1"},
        {"recent by entry", OBGlobalRecentEntry_::kEntityId, OBGlobalRecentEntry_::entryId.equals(QStringLiteral("r3")), OBGlobalRecentEntry_::appId, OBGlobalRecentEntry_::id, 0, "a2"},
        {"vaults loaded offline", OBVault_::kEntityId, OBVault_::offlineEntriesLoaded.equals(true), OBVault_::vaultId, OBVault_::id, 0, "v1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Query q = store->query(c.entity, c.cond);
        q.order(c.order, c.flags);
        EXPECT_EQ(keys(q, c.key), QString::fromLatin1(c.expected));
    }
}
