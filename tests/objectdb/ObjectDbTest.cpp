#include "objectdb/Sqlite.h"
#include "objectdb/Store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace objectdb;

namespace {

// A small model: Parent (unique name, a to-one link to a Child, a standalone relation to
// Children and a backlink from Child.owner) and Child.
struct P {
    static constexpr Property id{1, 1, PropertyType::Long};
    static constexpr Property name{1, 2, PropertyType::String};
    static constexpr Property count{1, 3, PropertyType::Long};
    static constexpr Property flag{1, 4, PropertyType::Bool};
    static constexpr Property when{1, 5, PropertyType::Date};
    static constexpr Property tags{1, 6, PropertyType::StringVector};
    static constexpr Property favourite{1, 8, PropertyType::Relation};   // id 7 is skipped
};
struct C {
    static constexpr Property label{2, 2, PropertyType::String};
    static constexpr Property owner{2, 3, PropertyType::Relation};
};

ModelDef makeModel() {
    ModelDef m;
    EntityDef parent;
    parent.id = {1, 1001};
    parent.name = QStringLiteral("Parent");
    parent.lastProperty = {8, 1108};
    parent.properties = {
        {1, 1101, QStringLiteral("id"), PropertyType::Long, PropertyFlags::Id, {}, 0},
        {2, 1102, QStringLiteral("name"), PropertyType::String, 34848, {1, 5001}, 0},
        {3, 1103, QStringLiteral("count"), PropertyType::Long, 0, {}, 0},
        {4, 1104, QStringLiteral("flag"), PropertyType::Bool, 0, {}, 0},
        {5, 1105, QStringLiteral("when"), PropertyType::Date, 0, {}, 0},
        {6, 1106, QStringLiteral("tags"), PropertyType::StringVector, 0, {}, 0},
        {8, 1108, QStringLiteral("favouriteId"), PropertyType::Relation, 520, {2, 5002}, 2},
    };
    parent.relations = {RelationDef{{1, 7001}, QStringLiteral("children"), 2}};
    parent.backlinks = {BacklinkDef{QStringLiteral("owned"), 2, 3}};
    EntityDef child;
    child.id = {2, 2001};
    child.name = QStringLiteral("Child");
    child.lastProperty = {3, 2103};
    child.properties = {
        {1, 2101, QStringLiteral("id"), PropertyType::Long, PropertyFlags::Id, {}, 0},
        {2, 2102, QStringLiteral("label"), PropertyType::String, 0, {}, 0},
        {3, 2103, QStringLiteral("ownerId"), PropertyType::Relation, 520, {3, 5003}, 1},
    };
    m.entities = {parent, child};
    m.lastEntity = {2, 2001};
    m.lastIndex = {3, 5003};
    m.lastRelation = {1, 7001};
    m.finalize();
    return m;
}

std::shared_ptr<const ModelDef> model(const std::function<void(ModelDef&)>& change = {}) {
    ModelDef m = makeModel();
    if (change) {
        change(m);
        m.finalize();
    }
    return std::make_shared<const ModelDef>(std::move(m));
}

class ObjectDb : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::shared_ptr<const ModelDef> m = model();
    QString path() const { return dir.path() + QStringLiteral("/store"); }
    std::shared_ptr<Store> open(std::shared_ptr<const ModelDef> with = nullptr, std::optional<qint64> kb = {}) {
        return Store::open(with ? with : m, path(), kb);
    }
    Object parent(const QString& name) {
        Object o(*m->entity(1));
        o.setString(P::name.propertyId, name);
        return o;
    }
};

} // namespace

TEST_F(ObjectDb, PutGetRemoveCountKeepNullsAndDefaultsApart) {
    auto store = open();
    Object o = parent(QStringLiteral("a"));
    o.setInteger(P::count.propertyId, 0);
    o.setBoolean(P::flag.propertyId, false);
    o.setDateMs(P::when.propertyId, -1);
    o.setStrings(P::tags.propertyId, QStringList{QStringLiteral("x"), QString(), QStringLiteral("")});
    const qint64 id = store->put(o);
    EXPECT_GT(id, 0);
    EXPECT_EQ(o.id(), id);

    Object bare = parent(QString());
    store->put(bare);
    EXPECT_EQ(store->count(1), 2);

    auto read = store->get(1, id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->string(P::name), QStringLiteral("a"));
    EXPECT_EQ(read->optionalInteger(P::count.propertyId), std::optional<qint64>(0));
    EXPECT_EQ(read->optionalBoolean(P::flag.propertyId), std::optional<bool>(false));
    EXPECT_EQ(read->dateMs(P::when), std::optional<qint64>(-1));
    const QStringList tags = read->strings(P::tags.propertyId);
    ASSERT_EQ(tags.size(), 3);
    EXPECT_TRUE(tags[1].isNull());
    EXPECT_FALSE(tags[2].isNull());
    EXPECT_EQ(read->targetId(P::favourite.propertyId), 0);

    auto empty = store->get(1, bare.id());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->optionalString(P::name), std::optional<QString>(QString()));
    EXPECT_FALSE(empty->optionalInteger(P::count.propertyId));
    EXPECT_FALSE(empty->optionalBoolean(P::flag.propertyId));
    EXPECT_FALSE(empty->dateMs(P::when));
    EXPECT_EQ(empty->integer(P::count), 0);

    EXPECT_TRUE(store->remove(1, id));
    EXPECT_FALSE(store->remove(1, id));
    EXPECT_FALSE(store->get(1, id));
    EXPECT_EQ(store->count(1), 1);
    EXPECT_EQ(store->removeAll(1), 1);
    EXPECT_EQ(store->count(1), 0);

    // Zero, unknown and repeated ids count for nothing.
    Object last = parent(QStringLiteral("last"));
    store->put(last);
    EXPECT_EQ(store->removeMany(1, {0, id, last.id(), last.id()}), 1);
    EXPECT_EQ(store->count(1), 0);
}

TEST_F(ObjectDb, PutWithAnExistingUniqueKeyReplacesTheStoredObject) {
    auto store = open();
    Object first = parent(QStringLiteral("key"));
    first.setInteger(P::count.propertyId, 1);
    store->put(first);
    first.addRelated(QStringLiteral("children"), std::make_shared<Object>(*m->entity(2)));
    store->put(first);

    Object second = parent(QStringLiteral("key"));
    second.setInteger(P::count.propertyId, 2);
    store->put(second);

    EXPECT_EQ(store->count(1), 1);
    EXPECT_FALSE(store->get(1, first.id()));
    auto found = store->query(1, P::name.equals(QStringLiteral("key"))).findFirst();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id(), second.id());
    EXPECT_EQ(found->integer(P::count), 2);
    // The replaced object's relation pairs went with it; the new one has none.
    EXPECT_TRUE(found->related(QStringLiteral("children")).isEmpty());

    // Updating the holder of the key itself is no conflict.
    second.setInteger(P::count.propertyId, 3);
    store->put(second);
    EXPECT_EQ(store->get(1, second.id())->integer(P::count), 3);
}

TEST_F(ObjectDb, LinksAndRelationsAreStoredWithTheOwnerAndSurviveReopening) {
    qint64 parentId = 0;
    {
        auto store = open();
        Object p = parent(QStringLiteral("p"));
        auto favourite = std::make_shared<Object>(*m->entity(2));
        favourite->setString(C::label.propertyId, QStringLiteral("fav"));
        p.setTarget(P::favourite.propertyId, favourite);
        for (const char* label : {"c1", "c2"}) {
            auto c = std::make_shared<Object>(*m->entity(2));
            c->setString(C::label.propertyId, QString::fromLatin1(label));
            p.addRelated(QStringLiteral("children"), c);
        }
        store->put(p);
        parentId = p.id();
        EXPECT_GT(favourite->id(), 0);
        EXPECT_EQ(p.targetId(P::favourite.propertyId), favourite->id());
        EXPECT_EQ(store->count(2), 3);
        store->close();
        EXPECT_THROW(store->count(2), IllegalStateException);
    }
    auto store = open();
    auto p = store->get(1, parentId);
    ASSERT_TRUE(p);
    auto fav = p->target(P::favourite.propertyId);
    ASSERT_TRUE(fav);
    EXPECT_EQ(fav->string(C::label), QStringLiteral("fav"));
    auto children = p->related(QStringLiteral("children"));
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0]->string(C::label), QStringLiteral("c1"));

    // Removing a pair keeps the target object.
    p->removeRelated(QStringLiteral("children"), children[0]->id());
    store->put(*p);
    EXPECT_EQ(store->get(1, parentId)->related(QStringLiteral("children")).size(), 1);
    EXPECT_EQ(store->count(2), 3);
}

TEST_F(ObjectDb, BacklinksFollowTheSourceLinks) {
    auto store = open();
    Object p = parent(QStringLiteral("p"));
    auto c = std::make_shared<Object>(*m->entity(2));
    c->setString(C::label.propertyId, QStringLiteral("kid"));
    p.addRelated(QStringLiteral("owned"), c);
    store->put(p);
    EXPECT_EQ(c->targetId(C::owner.propertyId), p.id());

    auto reread = store->get(1, p.id());
    ASSERT_EQ(reread->related(QStringLiteral("owned")).size(), 1);
    reread->removeRelated(QStringLiteral("owned"), c->id());
    store->put(*reread);
    EXPECT_EQ(store->get(2, c->id())->targetId(C::owner.propertyId), 0);
    EXPECT_TRUE(store->get(1, p.id())->related(QStringLiteral("owned")).isEmpty());
}

TEST_F(ObjectDb, QueriesSelectAndOrder) {
    auto store = open();
    struct Row { const char* name; qint64 count; bool flag; std::optional<qint64> when; const char* child; };
    const Row rows[] = {{"alpha", 3, true, 100, "x"}, {"Beta", 1, false, 300, "y"}, {"gamma", 2, true, std::nullopt, "x"}};
    for (const Row& r : rows) {
        Object o = parent(QString::fromLatin1(r.name));
        o.setInteger(P::count.propertyId, r.count);
        o.setBoolean(P::flag.propertyId, r.flag);
        o.setDateMs(P::when.propertyId, r.when);
        auto c = std::make_shared<Object>(*m->entity(2));
        c->setString(C::label.propertyId, QString::fromLatin1(r.child));
        o.setTarget(P::favourite.propertyId, c);
        store->put(o);
    }
    auto names = [&](Query q) {
        QStringList out;
        for (const Object& o : q.find())
            out << o.string(P::name);
        return out.join(u',');
    };
    struct Case { const char* what; Condition cond; Property order; int flags; const char* expected; };
    const Case cases[] = {
        {"text equals", P::name.equals(QStringLiteral("beta")), P::name, 0, ""},
        {"text equals, any case", P::name.equals(QStringLiteral("beta"), false), P::name, 0, "Beta"},
        {"bool equals", P::flag.equals(true), P::count, 0, "gamma,alpha"},
        {"date before, unset counts as the epoch", P::when.lessThan(200), P::name, 0, "alpha,gamma"},
        {"date from", P::when.greaterOrEqual(100), P::count, OrderFlags::Descending, "alpha,Beta"},
        {"one of", P::name.oneOf({QStringLiteral("alpha"), QStringLiteral("gamma")}), P::count, OrderFlags::Descending, "alpha,gamma"},
        {"link to a target", P::favourite.link(C::label.equals(QStringLiteral("x"))), P::count, 0, "gamma,alpha"},
        {"and / or", P::flag.equals(true) && (P::count.greaterThan(2) || P::name.equals(QStringLiteral("gamma"))), P::name, 0, "alpha,gamma"},
        {"no condition", Condition(), P::count, 0, "Beta,gamma,alpha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Query q = store->query(1, c.cond);
        q.order(c.order, c.flags);
        EXPECT_EQ(names(q), QString::fromLatin1(c.expected));
        EXPECT_EQ(q.count(), names(q).isEmpty() ? 0 : names(q).count(u',') + 1);
    }
    EXPECT_THROW(store->query(1, C::label.equals(QStringLiteral("x"))).find(), IllegalStateException);
    EXPECT_EQ(store->query(1, P::flag.equals(false)).remove(), 1);
    EXPECT_EQ(store->count(1), 2);
}

TEST_F(ObjectDb, TransactionsRollBackWhole) {
    auto store = open();
    EXPECT_THROW(store->runInTransaction(TxMode::Write, [&] {
        Object a = parent(QStringLiteral("a"));
        store->put(a);
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->count(1), 0);

    std::atomic<int> seen{0};
    QFuture<void> f = store->runInTransactionAsync(TxMode::Write, [&](Store& s) {
        Object a = parent(QStringLiteral("async"));
        s.put(a);
        seen = 1;
    });
    store->awaitQueueCompletion();
    EXPECT_EQ(seen.load(), 1);
    EXPECT_EQ(store->count(1), 1);
}

TEST_F(ObjectDb, StoredModelIsCheckedAtOpen) {
    {
        auto store = open();
        Object a = parent(QStringLiteral("kept"));
        store->put(a);
    }
    // A newer model with one more property opens and reads the old rows with the new property null.
    auto newer = model([](ModelDef& m) {
        m.entities[1].properties.append({4, 2104, QStringLiteral("note"), PropertyType::String, 0, {}, 0});
        m.entities[1].lastProperty = {4, 2104};
    });
    {
        auto store = open(newer);
        Object c(*newer->entity(2));
        c.setString(4, QStringLiteral("n"));
        store->put(c);
        EXPECT_EQ(store->count(1), 1);
        EXPECT_EQ(store->get(2, c.id())->string(4), QStringLiteral("n"));
    }

    struct Case { const char* what; std::function<void(ModelDef&)> change; const char* text; };
    const Case cases[] = {
        {"older entity list", [](ModelDef& m) { m.lastEntity = {1, 1001}; }, "last entity ID"},
        {"older index list", [](ModelDef& m) { m.lastIndex = {2, 5002}; }, "last index ID"},
        {"older property list", [](ModelDef& m) { m.entities[1].lastProperty = {3, 2103}; }, "last property ID"},
        {"entity uid changed", [](ModelDef& m) {
             m.entities[1].properties.append({4, 2104, QStringLiteral("note"), PropertyType::String, 0, {}, 0});
             m.entities[1].lastProperty = {4, 2104};
             m.entities[0].id.uid = 9999;
         }, "does not match existing UID"},
        {"property uid changed", [](ModelDef& m) {
             m.entities[1].properties.append({4, 2999, QStringLiteral("note"), PropertyType::String, 0, {}, 0});
             m.entities[1].lastProperty = {4, 2999};
         }, "does not match existing UID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            open(model(c.change));
            ADD_FAILURE() << "opened";
        } catch (const SchemaException& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.text))) << e.what();
        }
    }
    // The failed openings changed nothing.
    EXPECT_EQ(open(newer)->count(1), 1);
}

TEST_F(ObjectDb, AFullStoreRaisesStoreFullWhileRemovalsStillWork) {
    auto store = open(nullptr, 1024);
    const QString big(3000, QLatin1Char('x'));
    QList<qint64> ids;
    bool full = false;
    for (int i = 0; i < 2000 && !full; ++i) {
        Object o = parent(QString::number(i));
        o.setStrings(P::tags.propertyId, QStringList{big});
        try {
            store->put(o);
            ids << o.id();
        } catch (const DbFullException& e) {
            full = true;
            EXPECT_EQ(e.errorCode(), 10101);
            EXPECT_TRUE(e.message().contains(QLatin1String("DbFull")));
        }
    }
    ASSERT_TRUE(full);
    ASSERT_GT(ids.size(), 10);
    const qint64 stored = store->count(1);
    EXPECT_EQ(stored, ids.size());
    EXPECT_EQ(store->removeMany(1, ids.mid(0, 10)), 10);
    Object again = parent(QStringLiteral("after"));
    again.setStrings(P::tags.propertyId, QStringList{big});
    EXPECT_NO_THROW(store->put(again));
    EXPECT_EQ(store->count(1), stored - 10 + 1);
}

TEST_F(ObjectDb, TextListsKeepEveryCharacterAcrossTheRowsOfAQuery) {
    // Rows of one query are read one after another from the same statement: each row's
    // lists must be taken from its own column bytes.
    const QList<QStringList> lists = {
        {QStringLiteral("Zoë"), QStringLiteral("日本語"), QString::fromUtf8("\xF0\x9F\x98\x80")},
        {QStringLiteral("\"quoted\" \\ back"), QString(), QStringLiteral("a\nb")},
        {},
        {QStringLiteral("x")},
    };
    auto store = open();
    for (int i = 0; i < lists.size(); ++i) {
        Object o = parent(QStringLiteral("p%1").arg(i));
        o.setStrings(P::tags.propertyId, lists[i]);
        store->put(o);
    }
    const QList<Object> read = store->query(1).order(P::name).find();
    ASSERT_EQ(read.size(), lists.size());
    for (int i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(read[i].strings(P::tags.propertyId), lists[i]) << i;
        EXPECT_EQ(read[i].strings(P::tags.propertyId).value(1).isNull(), lists[i].value(1).isNull()) << i;
    }
}

TEST(SqliteDatabase, TheFileAndItsJournalsAreTheOwnersAlone)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/store.db");
    const mode_t before = ::umask(022); // as a process that never tightened it
    {
        SqliteDatabase db;
        db.open(path);
        db.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        db.exec(QStringLiteral("CREATE TABLE t(x)"));
        db.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        for (const char* suffix : {"", "-wal", "-shm"}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(path + QLatin1String(suffix)).constData(), &st), 0) << suffix;
            EXPECT_EQ(st.st_mode & 0777, 0600u) << suffix;
        }
    }
    ::umask(before);
}
