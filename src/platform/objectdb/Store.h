#pragma once

#include "objectdb/Errors.h"
#include "objectdb/Model.h"
#include "objectdb/Object.h"
#include "objectdb/Query.h"
#include "objectdb/Sqlite.h"

#include <QFuture>
#include <QHash>
#include <QSet>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace objectdb {

enum class TxMode { Read, Write };

// Changes chosen text properties on their way into and out of the file, so that the file
// keeps another form of them than the objects hold (secrets kept encrypted at rest while
// every holder of an object sees them plain). Null and the empty text pass unchanged.
// An exception from encode refuses the write (its transaction rolls back); decode must
// not throw. Queries on a covered property compare against the stored form.
class ValueCodec {
public:
    virtual ~ValueCodec() = default;
    virtual QList<Property> coveredProperties() const = 0;
    virtual QString encode(int entityId, int propertyId, const QString& plain) const = 0;
    virtual QString decode(int entityId, int propertyId, const QString& stored) const = 0;
};

// One open store: a folder holding one SQLite file. Each entity is a box (a table), each
// standalone relation a table of (source, target) pairs. The model is kept in the file and
// checked at every open. Safe to use from several threads: calls and transactions of one
// store run one after another.
class Store : public std::enable_shared_from_this<Store> {
public:
    // The size limit when none is given, in KB.
    static constexpr qint64 kDefaultMaxDbSizeInKb = 1024 * 1024;
    static inline const QString kDataFileName = QStringLiteral("data.db");
    // How much of the file reads reach through a memory map.
    static constexpr qint64 kMappedBytes = 256 * 1024 * 1024;

    // Opens (creating the folder and the file when missing) with the given model.
    // Throws SchemaException when the stored model does not agree with `model`, and
    // StorageException for other failures of the file.
    // Objects point into the model, so it must outlive them (the application's model lives
    // for the whole process).
    static std::shared_ptr<Store> open(std::shared_ptr<const ModelDef> model, const QString& directory,
                                       std::optional<qint64> maxDbSizeInKb = std::nullopt);

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const ModelDef& model() const { return *m_model; }
    QString directoryPath() const { return m_directory; }
    QString filePath() const;
    qint64 maxDbSizeInKb() const { return m_maxDbSizeInKb; }
    // Bytes used by the database file (pages in use times the page size).
    qint64 usedBytes();

    // Waits for queued asynchronous work, then closes the file. Later calls throw.
    void close();
    bool isClosed() const;

    // Installs (or with null removes) the codec of this store's covered text properties.
    void setValueCodec(std::shared_ptr<const ValueCodec> codec);

    // A new, unstored object of an entity.
    Object create(int entityId) const;
    Object create(const QString& entityName) const;
    const EntityDef& entity(int entityId) const;

    // Stores the object and, in the same transaction, its unstored to-one targets and
    // its pending to-many changes. Returns the object's id (assigned when it was 0).
    qint64 put(Object& object);
    void putMany(QList<Object>& objects);
    void putMany(QList<std::shared_ptr<Object>>& objects);

    std::optional<Object> get(int entityId, qint64 id);
    // The objects that exist, in the order of `ids`; missing ids are skipped.
    QList<Object> getMany(int entityId, const QList<qint64>& ids);
    QList<Object> getAll(int entityId);
    qint64 count(int entityId);
    bool remove(int entityId, qint64 id);
    qint64 removeMany(int entityId, const QList<qint64>& ids);
    qint64 removeAll(int entityId);

    Query query(int entityId, const Condition& condition = Condition());

    // Runs `fn` in one transaction (joining an outer one on the same thread). An exception
    // rolls the whole outermost transaction back and is passed on.
    template <typename F>
    auto runInTransaction(TxMode mode, F&& fn) -> decltype(fn()) {
        std::unique_lock lock(m_mutex);
        begin(mode);
        try {
            if constexpr (std::is_void_v<decltype(fn())>) {
                fn();
                commit();
            } else {
                auto result = fn();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    // Runs `fn` in one transaction on a worker thread; awaitQueueCompletion waits for it.
    QFuture<void> runInTransactionAsync(TxMode mode, std::function<void(Store&)> fn);
    // Waits until every asynchronous transaction started so far has finished.
    void awaitQueueCompletion();

private:
    friend class Object;
    friend class Query;

    Store(std::shared_ptr<const ModelDef> model, const QString& directory, qint64 maxDbSizeInKb);
    void openFile();
    void applySchema();

    void ensureOpen() const;
    void begin(TxMode mode);
    void commit();
    void rollback();
    void rollbackFile();

    SqliteStatement& statement(const QString& sql);
    [[noreturn]] void raise(const SqliteError& error) const;

    qint64 putLocked(Object& object);
    Object readRow(const EntityDef& entity, SqliteStatement& stmt, const std::weak_ptr<Store>& self);
    // The text of an entity's row statements, built on first use.
    struct EntitySql {
        QString columns;      // every column, in property order
        QString selectById;
        QString insert;       // a new object (the id is assigned)
        QString replace;      // an object with its id
        QList<QString> clashing;   // by property position: the other holders of a replace-on-conflict key
        QList<QString> relationAdd, relationRemove;   // by relation
    };
    const EntitySql& entitySql(const EntityDef& entity);
    // Deletes the objects of `ids` that exist, with their standalone relations; returns how many.
    qint64 removeIdsLocked(const EntityDef& entity, const QList<qint64>& ids);
    QList<Object> loadRelated(const Object& owner, int toManyIndex);
    std::shared_ptr<Object> loadTarget(int entityId, qint64 id);

    QString compileWhere(const Condition& condition, const EntityDef& entity, QList<Value>& binds) const;
    void compileNode(const Condition::Node& node, const EntityDef& entity, QString& sql,
                     QList<Value>& binds) const;
    void bindValue(SqliteStatement& stmt, int index, const Value& value, PropertyType type) const;
    QList<qint64> queryIds(const Query& query);
    QList<Object> queryObjects(const Query& query);
    qint64 queryCount(const Query& query);
    QString querySql(const Query& query, const QString& columns, QList<Value>& binds) const;

    std::shared_ptr<const ModelDef> m_model;
    QString m_directory;
    qint64 m_maxDbSizeInKb;
    SqliteDatabase m_db;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_statements;
    QHash<int, EntitySql> m_entitySql;

    mutable std::recursive_mutex m_mutex;
    int m_txDepth = 0;
    bool m_txWrite = false;
    bool m_rollbackOnly = false;
    QSet<const Object*> m_putting;   // objects whose put is running (cycles of new objects)
    bool m_closed = false;
    std::shared_ptr<const ValueCodec> m_codec;
    QSet<qint64> m_codedProperties;   // (entity id << 32) | property id
    bool isCoded(int entityId, int propertyId) const {
        return m_codec && m_codedProperties.contains((qint64(entityId) << 32) | quint32(propertyId));
    }

    std::mutex m_queueMutex;
    std::condition_variable m_queueIdle;
    int m_queued = 0;
};

} // namespace objectdb
