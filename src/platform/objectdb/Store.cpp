#include "objectdb/Store.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <sqlite3.h>

namespace objectdb {

namespace {

const QString kMetaTable = QStringLiteral("_objectdb_meta");
const QString kModelKey = QStringLiteral("model");

QString relationTable(int relationId) { return QStringLiteral("rel_%1").arg(relationId); }
QString indexName(int indexId) { return QStringLiteral("idx_%1").arg(indexId); }

QString sqlType(PropertyType type) {
    switch (type) {
    case PropertyType::String:
    case PropertyType::StringVector:
        return QStringLiteral("TEXT");
    default:
        return QStringLiteral("INTEGER");
    }
}

// ---- the model as stored in the file ----

QJsonObject idUidJson(const IdUid& v) {
    return QJsonObject{{QStringLiteral("id"), v.id}, {QStringLiteral("uid"), QString::number(v.uid)}};
}

IdUid idUidFrom(const QJsonValue& v) {
    const QJsonObject o = v.toObject();
    return IdUid{o.value(QStringLiteral("id")).toInt(), o.value(QStringLiteral("uid")).toString().toULongLong()};
}

QJsonObject modelToJson(const ModelDef& model) {
    QJsonArray entities;
    for (const EntityDef& e : model.entities) {
        QJsonArray props;
        for (const PropertyDef& p : e.properties) {
            props.append(QJsonObject{{QStringLiteral("id"), p.id},
                                     {QStringLiteral("uid"), QString::number(p.uid)},
                                     {QStringLiteral("name"), p.name},
                                     {QStringLiteral("type"), int(p.type)},
                                     {QStringLiteral("flags"), p.flags},
                                     {QStringLiteral("index"), idUidJson(p.index)},
                                     {QStringLiteral("target"), p.targetEntityId}});
        }
        QJsonArray rels;
        for (const RelationDef& r : e.relations) {
            rels.append(QJsonObject{{QStringLiteral("id"), idUidJson(r.id)},
                                    {QStringLiteral("name"), r.name},
                                    {QStringLiteral("target"), r.targetEntityId}});
        }
        entities.append(QJsonObject{{QStringLiteral("id"), idUidJson(e.id)},
                                    {QStringLiteral("name"), e.name},
                                    {QStringLiteral("lastProperty"), idUidJson(e.lastProperty)},
                                    {QStringLiteral("properties"), props},
                                    {QStringLiteral("relations"), rels}});
    }
    return QJsonObject{{QStringLiteral("lastEntity"), idUidJson(model.lastEntity)},
                       {QStringLiteral("lastIndex"), idUidJson(model.lastIndex)},
                       {QStringLiteral("lastRelation"), idUidJson(model.lastRelation)},
                       {QStringLiteral("entities"), entities}};
}

ModelDef modelFromJson(const QJsonObject& json) {
    ModelDef model;
    model.lastEntity = idUidFrom(json.value(QStringLiteral("lastEntity")));
    model.lastIndex = idUidFrom(json.value(QStringLiteral("lastIndex")));
    model.lastRelation = idUidFrom(json.value(QStringLiteral("lastRelation")));
    for (const QJsonValue& ev : json.value(QStringLiteral("entities")).toArray()) {
        const QJsonObject eo = ev.toObject();
        EntityDef e;
        e.id = idUidFrom(eo.value(QStringLiteral("id")));
        e.name = eo.value(QStringLiteral("name")).toString();
        e.lastProperty = idUidFrom(eo.value(QStringLiteral("lastProperty")));
        for (const QJsonValue& pv : eo.value(QStringLiteral("properties")).toArray()) {
            const QJsonObject po = pv.toObject();
            PropertyDef p;
            p.id = po.value(QStringLiteral("id")).toInt();
            p.uid = po.value(QStringLiteral("uid")).toString().toULongLong();
            p.name = po.value(QStringLiteral("name")).toString();
            p.type = PropertyType(po.value(QStringLiteral("type")).toInt());
            p.flags = po.value(QStringLiteral("flags")).toInt();
            p.index = idUidFrom(po.value(QStringLiteral("index")));
            p.targetEntityId = po.value(QStringLiteral("target")).toInt();
            e.properties.append(p);
        }
        for (const QJsonValue& rv : eo.value(QStringLiteral("relations")).toArray()) {
            const QJsonObject ro = rv.toObject();
            e.relations.append(RelationDef{idUidFrom(ro.value(QStringLiteral("id"))),
                                           ro.value(QStringLiteral("name")).toString(),
                                           ro.value(QStringLiteral("target")).toInt()});
        }
        model.entities.append(e);
    }
    model.finalize();
    return model;
}

void checkLast(const char* kind, const IdUid& incoming, const IdUid& stored) {
    if (incoming.id < stored.id) {
        throw SchemaException(QStringLiteral("Incoming model's last %1 ID %2 is lower than the stored last %1 ID %3")
                                  .arg(QLatin1String(kind))
                                  .arg(incoming.id)
                                  .arg(stored.id));
    }
    if (incoming.id == stored.id && incoming.uid != stored.uid) {
        throw SchemaException(QStringLiteral("Incoming model's last %1 ID %2: UID %3 does not match existing UID %4")
                                  .arg(QLatin1String(kind))
                                  .arg(incoming.id)
                                  .arg(incoming.uid)
                                  .arg(stored.uid));
    }
}

QByteArray stringsToText(const QStringList& list) {
    QJsonArray array;
    for (const QString& s : list)
        array.append(s.isNull() ? QJsonValue() : QJsonValue(s));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QStringList textToStrings(const QByteArray& utf8) {
    QStringList list;
    const QJsonArray array = QJsonDocument::fromJson(utf8).array();
    list.reserve(array.size());
    for (const QJsonValue& v : array)
        list.append(v.isNull() ? QString() : v.toString());
    return list;
}

// Resets a cached statement when its use ends, also on an exception.
struct StatementUse {
    explicit StatementUse(SqliteStatement& s) : stmt(s) {}
    ~StatementUse() { stmt.reset(); }
    SqliteStatement& stmt;
};

} // namespace

// ---------------------------------------------------------------- opening

Store::Store(std::shared_ptr<const ModelDef> model, const QString& directory, qint64 maxDbSizeInKb)
    : m_model(std::move(model)), m_directory(directory), m_maxDbSizeInKb(maxDbSizeInKb) {}

Store::~Store() {
    m_statements.clear();
    m_db.close();
}

std::shared_ptr<Store> Store::open(std::shared_ptr<const ModelDef> model, const QString& directory,
                                   std::optional<qint64> maxDbSizeInKb) {
    if (!model)
        throw IllegalStateException(QStringLiteral("No model given"));
    if (maxDbSizeInKb && *maxDbSizeInKb <= 0)
        throw IllegalStateException(QStringLiteral("The size limit must be positive"));
    if (!QDir().mkpath(directory))
        throw StorageException(QStringLiteral("Could not create the store folder %1").arg(directory), SQLITE_CANTOPEN);
    std::shared_ptr<Store> store(
        new Store(std::move(model), directory, maxDbSizeInKb.value_or(kDefaultMaxDbSizeInKb)));
    store->openFile();
    store->applySchema();
    return store;
}

QString Store::filePath() const { return m_directory + QLatin1Char('/') + kDataFileName; }

void Store::openFile() {
    try {
        m_db.open(filePath());
        m_db.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        m_db.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        // Reads take pages straight from the mapped file instead of copying each one into
        // SQLite's own cache: a vault's entries are read back as one scan of the box.
        m_db.exec(QStringLiteral("PRAGMA mmap_size=%1").arg(kMappedBytes));
        auto pageSize = m_db.prepare(QStringLiteral("PRAGMA page_size"));
        pageSize.step();
        const qint64 bytesPerPage = std::max<qint64>(512, pageSize.int64(0));
        const qint64 pages = std::max<qint64>(1, m_maxDbSizeInKb * 1024 / bytesPerPage);
        // A number we computed; PRAGMA takes no parameters.
        m_db.exec(QStringLiteral("PRAGMA max_page_count=%1").arg(pages));
    } catch (const SqliteError& e) {
        m_db.close();
        raise(e);
    }
}

void Store::applySchema() {
    std::unique_lock lock(m_mutex);
    const ModelDef& model = *m_model;
    try {
        m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
        m_db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1(key TEXT PRIMARY KEY, value TEXT)")
                      .arg(quoteIdentifier(kMetaTable)));
        std::optional<ModelDef> stored;
        {
            auto read = m_db.prepare(QStringLiteral("SELECT value FROM %1 WHERE key = ?").arg(quoteIdentifier(kMetaTable)));
            read.bind(1, kModelKey);
            if (read.step())
                stored = modelFromJson(QJsonDocument::fromJson(read.text(0).toUtf8()).object());
        }

        auto createIndex = [&](const EntityDef& e, const PropertyDef& p) {
            if (!p.isIndexed())
                return;
            m_db.exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3(%4) WHERE %4 IS NOT NULL")
                          .arg(p.isUnique() ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(indexName(p.index.id)),
                               quoteIdentifier(e.name), quoteIdentifier(p.name)));
        };
        auto createRelation = [&](const RelationDef& r) {
            const QString table = quoteIdentifier(relationTable(r.id.id));
            m_db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1(source INTEGER NOT NULL, target INTEGER NOT NULL, "
                                     "PRIMARY KEY(source, target)) WITHOUT ROWID")
                          .arg(table));
            m_db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(target)")
                          .arg(quoteIdentifier(relationTable(r.id.id) + QStringLiteral("_target")), table));
        };
        auto createEntity = [&](const EntityDef& e) {
            QStringList columns{QStringLiteral("\"id\" INTEGER PRIMARY KEY AUTOINCREMENT")};
            for (const PropertyDef& p : e.properties)
                if (p.id != 1)
                    columns << quoteIdentifier(p.name) + QLatin1Char(' ') + sqlType(p.type);
            m_db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1(%2)").arg(quoteIdentifier(e.name), columns.join(u',')));
            for (const PropertyDef& p : e.properties)
                createIndex(e, p);
            for (const RelationDef& r : e.relations)
                createRelation(r);
        };

        if (!stored) {
            for (const EntityDef& e : model.entities)
                createEntity(e);
        } else {
            checkLast("entity", model.lastEntity, stored->lastEntity);
            checkLast("index", model.lastIndex, stored->lastIndex);
            checkLast("relation", model.lastRelation, stored->lastRelation);
            for (const EntityDef& se : stored->entities) {
                const EntityDef* me = model.entity(se.id.id);
                if (!me) {
                    // The entity left the model: its box and relations go with it.
                    for (const RelationDef& r : se.relations)
                        m_db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoteIdentifier(relationTable(r.id.id))));
                    m_db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoteIdentifier(se.name)));
                    continue;
                }
                if (me->id.uid != se.id.uid) {
                    throw SchemaException(QStringLiteral("Entity ID %1 (%2): incoming UID %3 does not match existing UID %4")
                                              .arg(se.id.id)
                                              .arg(me->name)
                                              .arg(me->id.uid)
                                              .arg(se.id.uid));
                }
                if (me->lastProperty.id < se.lastProperty.id) {
                    throw SchemaException(QStringLiteral("Entity %1: incoming last property ID %2 is lower than the stored last property ID %3")
                                              .arg(me->name)
                                              .arg(me->lastProperty.id)
                                              .arg(se.lastProperty.id));
                }
                if (me->lastProperty.id == se.lastProperty.id && me->lastProperty.uid != se.lastProperty.uid) {
                    throw SchemaException(QStringLiteral("Entity %1: last property ID %2 UID %3 does not match existing UID %4")
                                              .arg(me->name)
                                              .arg(me->lastProperty.id)
                                              .arg(me->lastProperty.uid)
                                              .arg(se.lastProperty.uid));
                }
                if (me->name != se.name) {
                    m_db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdentifier(se.name), quoteIdentifier(me->name)));
                }
                for (const PropertyDef& sp : se.properties) {
                    const PropertyDef* mp = me->property(sp.id);
                    if (sp.isIndexed() && (!mp || mp->index != sp.index || mp->flags != sp.flags))
                        m_db.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoteIdentifier(indexName(sp.index.id))));
                    if (!mp) {
                        m_db.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoteIdentifier(me->name), quoteIdentifier(sp.name)));
                        continue;
                    }
                    if (mp->uid != sp.uid) {
                        throw SchemaException(QStringLiteral("Property %1.%2 (ID %3): incoming UID %4 does not match existing UID %5")
                                                  .arg(me->name, mp->name)
                                                  .arg(sp.id)
                                                  .arg(mp->uid)
                                                  .arg(sp.uid));
                    }
                    if (mp->index.id == sp.index.id && mp->index.uid != sp.index.uid) {
                        throw SchemaException(QStringLiteral("Index ID %1 of %2.%3: incoming UID %4 does not match existing UID %5")
                                                  .arg(sp.index.id)
                                                  .arg(me->name, mp->name)
                                                  .arg(mp->index.uid)
                                                  .arg(sp.index.uid));
                    }
                    if (mp->type != sp.type) {
                        throw SchemaException(QStringLiteral("Property %1.%2 changed its type from %3 to %4; a new type needs a new property")
                                                  .arg(me->name, mp->name)
                                                  .arg(int(sp.type))
                                                  .arg(int(mp->type)));
                    }
                    if (mp->name != sp.name) {
                        m_db.exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                                      .arg(quoteIdentifier(me->name), quoteIdentifier(sp.name), quoteIdentifier(mp->name)));
                    }
                }
                for (const PropertyDef& mp : me->properties) {
                    if (!se.property(mp.id)) {
                        m_db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                      .arg(quoteIdentifier(me->name), quoteIdentifier(mp.name), sqlType(mp.type)));
                    }
                    createIndex(*me, mp);
                }
                for (const RelationDef& sr : se.relations) {
                    const RelationDef* mr = nullptr;
                    for (const RelationDef& r : me->relations)
                        if (r.id.id == sr.id.id)
                            mr = &r;
                    if (!mr) {
                        m_db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoteIdentifier(relationTable(sr.id.id))));
                    } else if (mr->id.uid != sr.id.uid) {
                        throw SchemaException(QStringLiteral("Relation ID %1 (%2): incoming UID %3 does not match existing UID %4")
                                                  .arg(sr.id.id)
                                                  .arg(mr->name)
                                                  .arg(mr->id.uid)
                                                  .arg(sr.id.uid));
                    }
                }
                for (const RelationDef& r : me->relations)
                    createRelation(r);
            }
            for (const EntityDef& me : model.entities)
                if (!stored->entity(me.id.id))
                    createEntity(me);
        }

        auto write = m_db.prepare(QStringLiteral("INSERT OR REPLACE INTO %1(key, value) VALUES(?, ?)").arg(quoteIdentifier(kMetaTable)));
        write.bind(1, kModelKey);
        write.bind(2, QString::fromUtf8(QJsonDocument(modelToJson(model)).toJson(QJsonDocument::Compact)));
        write.step();
        m_db.exec(QStringLiteral("COMMIT"));
    } catch (const SqliteError& e) {
        if (!sqlite3_get_autocommit(m_db.handle()))
            sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        m_db.close();
        raise(e);
    } catch (...) {
        if (!sqlite3_get_autocommit(m_db.handle()))
            sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        m_db.close();
        throw;
    }
}

// ---------------------------------------------------------------- plumbing

void Store::raise(const SqliteError& error) const {
    if (error.code() == SQLITE_FULL) {
        throw DbFullException(QStringLiteral("DbFull (%1): the store reached its size limit of %2 KB")
                                  .arg(DbFullException::kErrorCode)
                                  .arg(m_maxDbSizeInKb));
    }
    throw StorageException(QString::fromUtf8(error.what()), error.code());
}

void Store::ensureOpen() const {
    if (m_closed || !m_db.isOpen())
        throw IllegalStateException(QStringLiteral("Store is closed"));
}

bool Store::isClosed() const {
    std::unique_lock lock(m_mutex);
    return m_closed;
}

SqliteStatement& Store::statement(const QString& sql) {
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.insert(sql, std::make_shared<SqliteStatement>(m_db.prepare(sql)));
    return **it;
}

void Store::begin(TxMode mode) {
    ensureOpen();
    if (m_txDepth == 0) {
        try {
            m_db.exec(mode == TxMode::Write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        } catch (const SqliteError& e) {
            raise(e);
        }
        m_txWrite = mode == TxMode::Write;
        m_rollbackOnly = false;
    } else if (mode == TxMode::Write && !m_txWrite) {
        throw IllegalStateException(QStringLiteral("A write cannot run inside a read transaction"));
    }
    ++m_txDepth;
}

void Store::commit() {
    if (--m_txDepth > 0)
        return;
    if (m_rollbackOnly) {
        rollbackFile();
        throw IllegalStateException(QStringLiteral("The transaction was rolled back by a failed inner transaction"));
    }
    try {
        m_db.exec(QStringLiteral("COMMIT"));
    } catch (const SqliteError& e) {
        rollbackFile();
        raise(e);
    }
}

void Store::rollback() {
    if (m_txDepth <= 0)
        return;
    if (--m_txDepth > 0) {
        m_rollbackOnly = true;
        return;
    }
    rollbackFile();
}

void Store::rollbackFile() {
    if (m_db.isOpen() && !sqlite3_get_autocommit(m_db.handle()))
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::close() {
    awaitQueueCompletion();
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return;
    m_statements.clear();
    if (m_db.isOpen())
        sqlite3_exec(m_db.handle(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    m_db.close();
    m_closed = true;
}

QFuture<void> Store::runInTransactionAsync(TxMode mode, std::function<void(Store&)> fn) {
    {
        std::unique_lock lock(m_queueMutex);
        ++m_queued;
    }
    auto self = shared_from_this();
    return QtConcurrent::run([self, mode, fn = std::move(fn)]() {
        struct Done {
            Store* store;
            ~Done() {
                std::unique_lock lock(store->m_queueMutex);
                if (--store->m_queued == 0)
                    store->m_queueIdle.notify_all();
            }
        } done{self.get()};
        self->runInTransaction(mode, [&] { fn(*self); });
    });
}

void Store::awaitQueueCompletion() {
    std::unique_lock lock(m_queueMutex);
    m_queueIdle.wait(lock, [this] { return m_queued == 0; });
}

qint64 Store::usedBytes() {
    std::unique_lock lock(m_mutex);
    ensureOpen();
    auto count = m_db.prepare(QStringLiteral("PRAGMA page_count"));
    count.step();
    auto size = m_db.prepare(QStringLiteral("PRAGMA page_size"));
    size.step();
    return count.int64(0) * size.int64(0);
}

const EntityDef& Store::entity(int entityId) const {
    const EntityDef* e = m_model->entity(entityId);
    if (!e)
        throw IllegalStateException(QStringLiteral("Unknown entity %1").arg(entityId));
    return *e;
}

Object Store::create(int entityId) const { return Object(entity(entityId)); }

void Store::setValueCodec(std::shared_ptr<const ValueCodec> codec) {
    std::unique_lock lock(m_mutex);
    m_codedProperties.clear();
    if (codec)
        for (const Property& p : codec->coveredProperties())
            m_codedProperties.insert((qint64(p.entityId) << 32) | quint32(p.propertyId));
    m_codec = std::move(codec);
}

Object Store::create(const QString& entityName) const {
    const EntityDef* e = m_model->entity(entityName);
    if (!e)
        throw IllegalStateException(QStringLiteral("Unknown entity %1").arg(entityName));
    return Object(*e);
}

const Store::EntitySql& Store::entitySql(const EntityDef& entity) {
    auto it = m_entitySql.constFind(entity.id.id);
    if (it != m_entitySql.constEnd())
        return *it;
    const QString table = quoteIdentifier(entity.name);
    QStringList all;
    QStringList values;   // every column but the id
    for (const PropertyDef& p : entity.properties) {
        all << quoteIdentifier(p.name);
        if (p.id != 1)
            values << all.last();
    }
    const QString marks = QStringList(values.size(), QStringLiteral("?")).join(u',');
    EntitySql sql;
    for (const PropertyDef& p : entity.properties)
        sql.clashing << (p.replacesOnConflict()
                             ? QStringLiteral("SELECT id FROM %1 WHERE %2 = ? AND id <> ?").arg(table, quoteIdentifier(p.name))
                             : QString());
    for (const RelationDef& r : entity.relations) {
        const QString rel = quoteIdentifier(relationTable(r.id.id));
        sql.relationAdd << QStringLiteral("INSERT OR IGNORE INTO %1(source, target) VALUES(?, ?)").arg(rel);
        sql.relationRemove << QStringLiteral("DELETE FROM %1 WHERE source = ? AND target = ?").arg(rel);
    }
    sql.columns = all.join(u',');
    sql.selectById = QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(sql.columns, table);
    if (values.isEmpty()) {
        sql.insert = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        sql.replace = QStringLiteral("INSERT OR REPLACE INTO %1(\"id\") VALUES(?)").arg(table);
    } else {
        sql.insert = QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(table, values.join(u','), marks);
        sql.replace = QStringLiteral("INSERT OR REPLACE INTO %1(\"id\",%2) VALUES(?,%3)").arg(table, values.join(u','), marks);
    }
    return *m_entitySql.insert(entity.id.id, std::move(sql));
}

void Store::bindValue(SqliteStatement& stmt, int index, const Value& value, PropertyType type) const {
    if (std::holds_alternative<std::monostate>(value)) {
        stmt.bindNull(index);
        return;
    }
    switch (type) {
    case PropertyType::Bool:
        stmt.bind(index, qint64(std::holds_alternative<bool>(value) ? std::get<bool>(value)
                                                                     : std::get_if<qint64>(&value) && *std::get_if<qint64>(&value) != 0));
        return;
    case PropertyType::Relation: {
        const auto* id = std::get_if<qint64>(&value);
        // No target is stored as NULL, so the relation's index leaves it out.
        if (!id || *id == 0)
            stmt.bindNull(index);
        else
            stmt.bind(index, *id);
        return;
    }
    case PropertyType::Long:
    case PropertyType::Date:
        if (const auto* b = std::get_if<bool>(&value))
            stmt.bind(index, qint64(*b ? 1 : 0));
        else if (const auto* i = std::get_if<qint64>(&value))
            stmt.bind(index, *i);
        else
            throw IllegalStateException(QStringLiteral("A number property was given another kind of value"));
        return;
    case PropertyType::String:
        if (const auto* s = std::get_if<QString>(&value))
            stmt.bind(index, *s);
        else
            throw IllegalStateException(QStringLiteral("A text property was given another kind of value"));
        return;
    case PropertyType::StringVector:
        if (const auto* l = std::get_if<QStringList>(&value))
            stmt.bindText(index, stringsToText(*l));
        else
            throw IllegalStateException(QStringLiteral("A text list property was given another kind of value"));
        return;
    }
}

Object Store::readRow(const EntityDef& entity, SqliteStatement& stmt, const std::weak_ptr<Store>& self) {
    Object o(entity);
    for (int i = 0; i < entity.properties.size(); ++i) {
        const PropertyDef& p = entity.properties[i];
        if (stmt.isNull(i)) {
            o.m_values[size_t(i)] = p.type == PropertyType::Relation ? Value(qint64(0)) : Value();
            continue;
        }
        switch (p.type) {
        case PropertyType::Bool:
            o.m_values[size_t(i)] = stmt.int64(i) != 0;
            break;
        case PropertyType::Long:
        case PropertyType::Date:
        case PropertyType::Relation:
            o.m_values[size_t(i)] = stmt.int64(i);
            break;
        case PropertyType::String: {
            QString text = stmt.text(i);
            if (!text.isEmpty() && isCoded(entity.id.id, p.id))
                text = m_codec->decode(entity.id.id, p.id, text);
            o.m_values[size_t(i)] = std::move(text);
            break;
        }
        case PropertyType::StringVector:
            o.m_values[size_t(i)] = textToStrings(stmt.textView(i));
            break;
        }
    }
    o.m_store = self;
    return o;
}

// ---------------------------------------------------------------- writing

qint64 Store::put(Object& object) {
    return runInTransaction(TxMode::Write, [&] { return putLocked(object); });
}

void Store::putMany(QList<Object>& objects) {
    runInTransaction(TxMode::Write, [&] {
        for (Object& o : objects)
            putLocked(o);
    });
}

void Store::putMany(QList<std::shared_ptr<Object>>& objects) {
    runInTransaction(TxMode::Write, [&] {
        for (auto& o : objects)
            if (o)
                putLocked(*o);
    });
}

qint64 Store::putLocked(Object& object) {
    if (!object.isValid() || m_model->entity(object.entityId()) != &object.entity())
        throw IllegalStateException(QStringLiteral("The object does not belong to this store's model"));
    const EntityDef& e = object.entity();
    const QString table = quoteIdentifier(e.name);

    try {
        if (m_putting.contains(&object)) {
            // A cycle of new objects came back to this one: give it its id now, the outer put
            // writes its values.
            if (object.id() == 0) {
                m_db.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table));
                object.setId(m_db.lastInsertRowId());
            }
            return object.id();
        }
        m_putting.insert(&object);
        struct Leave {
            QSet<const Object*>& set;
            const Object* o;
            ~Leave() { set.remove(o); }
        } leave{m_putting, &object};

        // New to-one targets first, so the links can take their ids.
        for (int i = 0; i < e.properties.size(); ++i) {
            auto& target = object.m_targets[size_t(i)];
            if (!target)
                continue;
            if (target->id() == 0)
                putLocked(*target);
            object.m_values[size_t(i)] = target->id();
        }

        // A unique key that another object already holds replaces that object. (The row
        // texts are looked up where they are used: a nested put may add entities to them.)
        for (int position = 0; position < e.properties.size(); ++position) {
            const PropertyDef& p = e.properties[position];
            if (!p.replacesOnConflict())
                continue;
            const Value& v = object.m_values[size_t(position)];
            if (std::holds_alternative<std::monostate>(v))
                continue;
            SqliteStatement& find = statement(entitySql(e).clashing[position]);
            QList<qint64> clashing;
            {
                StatementUse use(find);
                bindValue(find, 1, v, p.type);
                find.bind(2, object.id());
                while (find.step())
                    clashing << find.int64(0);
            }
            if (!clashing.isEmpty())
                removeIdsLocked(e, clashing);
        }

        const bool isNew = object.id() == 0;
        const EntitySql& sql = entitySql(e);
        SqliteStatement& write = statement(isNew ? sql.insert : sql.replace);
        {
            StatementUse use(write);
            int index = 1;
            if (!isNew)
                write.bind(index++, object.id());
            for (int i = 0; i < e.properties.size(); ++i) {
                if (e.properties[i].id == 1)
                    continue;
                const Value& v = object.m_values[size_t(i)];
                const QString* text = std::get_if<QString>(&v);
                if (text && !text->isEmpty() && isCoded(e.id.id, e.properties[i].id))
                    bindValue(write, index++, Value(m_codec->encode(e.id.id, e.properties[i].id, *text)),
                              e.properties[i].type);
                else
                    bindValue(write, index++, v, e.properties[i].type);
            }
            write.step();
        }
        if (isNew)
            object.setId(m_db.lastInsertRowId());
        object.attach(shared_from_this());

        // Pending to-many changes, after the owner has its id.
        const qint64 ownerId = object.id();
        for (int t = 0; t < e.toManyCount(); ++t) {
            Object::ToManyState& state = object.m_toMany[size_t(t)];
            if (state.added.isEmpty() && state.removed.isEmpty())
                continue;
            if (t < e.relations.size()) {
                for (auto& target : state.added) {
                    if (target->id() == 0)
                        putLocked(*target);
                    SqliteStatement& add = statement(entitySql(e).relationAdd[t]);
                    StatementUse use(add);
                    add.bind(1, ownerId);
                    add.bind(2, target->id());
                    add.step();
                }
                for (qint64 targetId : state.removed) {
                    SqliteStatement& del = statement(entitySql(e).relationRemove[t]);
                    StatementUse use(del);
                    del.bind(1, ownerId);
                    del.bind(2, targetId);
                    del.step();
                }
            } else {
                const BacklinkDef& b = e.backlinks[t - int(e.relations.size())];
                for (auto& source : state.added) {
                    source->setTargetId(b.sourcePropertyId, ownerId);
                    putLocked(*source);
                }
                for (qint64 sourceId : state.removed) {
                    auto source = loadTarget(b.sourceEntityId, sourceId);
                    if (source && source->targetId(b.sourcePropertyId) == ownerId) {
                        source->setTargetId(b.sourcePropertyId, 0);
                        putLocked(*source);
                    }
                }
            }
            if (state.loaded) {
                for (int i = state.items.size() - 1; i >= 0; --i)
                    if (state.removed.contains(state.items[i]->id()))
                        state.items.removeAt(i);
                for (auto& target : state.added)
                    if (!state.items.contains(target))
                        state.items.append(target);
            }
            state.added.clear();
            state.removed.clear();
        }

        // The links keep their target ids; targets load again from the store when asked for.
        // Dropping the pointers also breaks the cycles a graph of new objects can form.
        for (auto& target : object.m_targets)
            target.reset();
        return ownerId;
    } catch (const SqliteError& err) {
        raise(err);
    }
}

qint64 Store::removeIdsLocked(const EntityDef& entity, const QList<qint64>& ids) {
    const QString table = quoteIdentifier(entity.name);
    try {
        // The ids that named a stored object; a repeated or unknown id deletes nothing.
        QList<qint64> removed;
        SqliteStatement& del = statement(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table));
        for (qint64 id : ids) {
            StatementUse use(del);
            del.bind(1, id);
            del.step();
            if (m_db.changes() > 0)
                removed << id;
        }
        // Standalone relations that start or end at a removed object go with it.
        for (const EntityDef& owner : m_model->entities) {
            for (const RelationDef& r : owner.relations) {
                const QString rel = quoteIdentifier(relationTable(r.id.id));
                for (qint64 id : removed) {
                    if (owner.id.id == entity.id.id) {
                        SqliteStatement& del = statement(QStringLiteral("DELETE FROM %1 WHERE source = ?").arg(rel));
                        StatementUse use(del);
                        del.bind(1, id);
                        del.step();
                    }
                    if (r.targetEntityId == entity.id.id) {
                        SqliteStatement& del = statement(QStringLiteral("DELETE FROM %1 WHERE target = ?").arg(rel));
                        StatementUse use(del);
                        del.bind(1, id);
                        del.step();
                    }
                }
            }
        }
        return qint64(removed.size());
    } catch (const SqliteError& err) {
        raise(err);
    }
}

bool Store::remove(int entityId, qint64 id) { return removeMany(entityId, {id}) == 1; }

qint64 Store::removeMany(int entityId, const QList<qint64>& ids) {
    const EntityDef& e = entity(entityId);
    return runInTransaction(TxMode::Write, [&] { return removeIdsLocked(e, ids); });
}

qint64 Store::removeAll(int entityId) {
    const EntityDef& e = entity(entityId);
    return runInTransaction(TxMode::Write, [&] {
        try {
            m_db.exec(QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(e.name)));
            const qint64 removed = m_db.changes();
            for (const EntityDef& owner : m_model->entities)
                for (const RelationDef& r : owner.relations)
                    if (owner.id.id == entityId || r.targetEntityId == entityId)
                        m_db.exec(QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(relationTable(r.id.id))));
            return removed;
        } catch (const SqliteError& err) {
            raise(err);
        }
    });
}

// ---------------------------------------------------------------- reading

std::optional<Object> Store::get(int entityId, qint64 id) {
    const EntityDef& e = entity(entityId);
    std::unique_lock lock(m_mutex);
    ensureOpen();
    try {
        SqliteStatement& stmt = statement(entitySql(e).selectById);
        StatementUse use(stmt);
        stmt.bind(1, id);
        if (!stmt.step())
            return std::nullopt;
        return readRow(e, stmt, weak_from_this());
    } catch (const SqliteError& err) {
        raise(err);
    }
}

QList<Object> Store::getMany(int entityId, const QList<qint64>& ids) {
    std::unique_lock lock(m_mutex);
    QList<Object> result;
    for (qint64 id : ids)
        if (auto o = get(entityId, id))
            result.append(std::move(*o));
    return result;
}

QList<Object> Store::getAll(int entityId) { return query(entityId).find(); }

qint64 Store::count(int entityId) { return query(entityId).count(); }

std::shared_ptr<Object> Store::loadTarget(int entityId, qint64 id) {
    if (id == 0)
        return nullptr;
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return nullptr;
    auto o = get(entityId, id);
    return o ? std::make_shared<Object>(std::move(*o)) : nullptr;
}

QList<Object> Store::loadRelated(const Object& owner, int toManyIndex) {
    std::unique_lock lock(m_mutex);
    if (m_closed)
        return {};
    const EntityDef& e = owner.entity();
    if (toManyIndex < e.relations.size()) {
        const RelationDef& r = e.relations[toManyIndex];
        QList<qint64> ids;
        try {
            SqliteStatement& stmt = statement(QStringLiteral("SELECT target FROM %1 WHERE source = ? ORDER BY target")
                                                  .arg(quoteIdentifier(relationTable(r.id.id))));
            StatementUse use(stmt);
            stmt.bind(1, owner.id());
            while (stmt.step())
                ids << stmt.int64(0);
        } catch (const SqliteError& err) {
            raise(err);
        }
        return getMany(r.targetEntityId, ids);
    }
    const BacklinkDef& b = e.backlinks[toManyIndex - int(e.relations.size())];
    const EntityDef& source = entity(b.sourceEntityId);
    const PropertyDef* p = source.property(b.sourcePropertyId);
    return query(b.sourceEntityId, Property{b.sourceEntityId, p->id, p->type}.equals(owner.id())).find();
}

// ---------------------------------------------------------------- queries

Query Store::query(int entityId, const Condition& condition) {
    entity(entityId);
    return Query(shared_from_this(), entityId, condition);
}

void Store::compileNode(const Condition::Node& node, const EntityDef& entity, QString& sql, QList<Value>& binds) const {
    using Kind = Condition::Node::Kind;
    if (node.kind == Kind::And || node.kind == Kind::Or) {
        QStringList parts;
        for (const Condition& child : node.children) {
            if (child.isEmpty())
                continue;
            QString part;
            compileNode(*child.node(), entity, part, binds);
            parts << part;
        }
        sql += parts.isEmpty() ? QStringLiteral("1")
                               : QLatin1Char('(') + parts.join(node.kind == Kind::And ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + QLatin1Char(')');
        return;
    }
    if (node.property.entityId != entity.id.id)
        throw IllegalStateException(QStringLiteral("A condition on entity %1 was used in a query of %2")
                                        .arg(node.property.entityId)
                                        .arg(entity.name));
    const PropertyDef* p = entity.property(node.property.propertyId);
    if (!p)
        throw IllegalStateException(QStringLiteral("Entity %1 has no property %2").arg(entity.name).arg(node.property.propertyId));
    const QString column = quoteIdentifier(p->name);
    const QString collate = (!node.caseSensitive && p->type == PropertyType::String) ? QStringLiteral(" COLLATE NOCASE") : QString();
    switch (node.kind) {
    case Kind::Compare: {
        const auto* number = std::get_if<qint64>(&node.value);
        if (p->type == PropertyType::Relation && number && *number == 0) {
            sql += node.op == QLatin1String("=") ? column + QStringLiteral(" IS NULL") : column + QStringLiteral(" IS NOT NULL");
            return;
        }
        // A date that was never set counts as the epoch in range conditions.
        const QString lhs = (p->type == PropertyType::Date && node.op != QLatin1String("=") && node.op != QLatin1String("<>"))
            ? QStringLiteral("COALESCE(%1, 0)").arg(column)
            : column;
        sql += lhs + QLatin1Char(' ') + node.op + QStringLiteral(" ?") + collate;
        binds << node.value;
        return;
    }
    case Kind::IsNull:
        sql += column + QStringLiteral(" IS NULL");
        return;
    case Kind::NotNull:
        sql += column + QStringLiteral(" IS NOT NULL");
        return;
    case Kind::OneOf: {
        if (node.values.isEmpty()) {
            sql += QStringLiteral("0");
            return;
        }
        sql += column + collate + QStringLiteral(" IN (") + QStringList(node.values.size(), QStringLiteral("?")).join(u',') + QLatin1Char(')');
        for (const QString& v : node.values)
            binds << Value(v);
        return;
    }
    case Kind::Link: {
        if (p->type != PropertyType::Relation)
            throw IllegalStateException(QStringLiteral("%1.%2 is not a relation").arg(entity.name, p->name));
        const EntityDef& target = this->entity(p->targetEntityId);
        QString inner;
        if (!node.children.isEmpty() && !node.children.first().isEmpty())
            compileNode(*node.children.first().node(), target, inner, binds);
        else
            inner = QStringLiteral("1");
        sql += QStringLiteral("%1 IN (SELECT id FROM %2 WHERE %3)").arg(column, quoteIdentifier(target.name), inner);
        return;
    }
    default:
        return;
    }
}

QString Store::querySql(const Query& q, const QString& columns, QList<Value>& binds) const {
    const EntityDef& e = entity(q.m_entityId);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns, quoteIdentifier(e.name));
    if (!q.m_condition.isEmpty()) {
        QString where;
        compileNode(*q.m_condition.node(), e, where, binds);
        sql += QStringLiteral(" WHERE ") + where;
    }
    QStringList orders;
    for (const auto& [property, flags] : q.m_orders) {
        const PropertyDef* p = e.property(property.propertyId);
        if (!p || property.entityId != e.id.id)
            throw IllegalStateException(QStringLiteral("Cannot order %1 by property %2").arg(e.name).arg(property.propertyId));
        const QString column = quoteIdentifier(p->name);
        if (flags & OrderFlags::NullsLast)
            orders << column + QStringLiteral(" IS NULL");
        orders << column + ((flags & OrderFlags::Descending) ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    }
    orders << QStringLiteral("id ASC");
    sql += QStringLiteral(" ORDER BY ") + orders.join(u',');
    if (q.m_limit >= 0 || q.m_offset > 0)
        sql += QStringLiteral(" LIMIT %1 OFFSET %2").arg(q.m_limit).arg(q.m_offset);
    return sql;
}

namespace {
void bindAll(SqliteStatement& stmt, const QList<Value>& binds) {
    for (int i = 0; i < binds.size(); ++i) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    stmt.bindNull(i + 1);
                else if constexpr (std::is_same_v<T, bool>)
                    stmt.bind(i + 1, qint64(v ? 1 : 0));
                else if constexpr (std::is_same_v<T, qint64> || std::is_same_v<T, QString>)
                    stmt.bind(i + 1, v);
                else
                    stmt.bindText(i + 1, stringsToText(v));
            },
            binds[i]);
    }
}
} // namespace

QList<Object> Store::queryObjects(const Query& q) {
    std::unique_lock lock(m_mutex);
    ensureOpen();
    const EntityDef& e = entity(q.m_entityId);
    QList<Value> binds;
    const QString sql = querySql(q, entitySql(e).columns, binds);
    QList<Object> result;
    try {
        SqliteStatement& stmt = statement(sql);
        StatementUse use(stmt);
        bindAll(stmt, binds);
        const std::weak_ptr<Store> self = weak_from_this();
        while (stmt.step())
            result.append(readRow(e, stmt, self));
    } catch (const SqliteError& err) {
        raise(err);
    }
    return result;
}

QList<qint64> Store::queryIds(const Query& q) {
    std::unique_lock lock(m_mutex);
    ensureOpen();
    QList<Value> binds;
    const QString sql = querySql(q, QStringLiteral("id"), binds);
    QList<qint64> result;
    try {
        SqliteStatement& stmt = statement(sql);
        StatementUse use(stmt);
        bindAll(stmt, binds);
        while (stmt.step())
            result.append(stmt.int64(0));
    } catch (const SqliteError& err) {
        raise(err);
    }
    return result;
}

qint64 Store::queryCount(const Query& q) {
    std::unique_lock lock(m_mutex);
    ensureOpen();
    QList<Value> binds;
    const QString inner = querySql(q, QStringLiteral("id"), binds);
    try {
        SqliteStatement& stmt = statement(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(inner));
        StatementUse use(stmt);
        bindAll(stmt, binds);
        stmt.step();
        return stmt.int64(0);
    } catch (const SqliteError& err) {
        raise(err);
    }
}

} // namespace objectdb
