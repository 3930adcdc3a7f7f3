// Throughput and size of a data-source store holding 50,000 cached entries of realistic size:
// each entry carries ~1.6 KB of encrypted data, two keys, an attachment id, an audit stamp, its
// metadata with two user roles, and an aggregated permission.
#include "objectdb/Store.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxModel.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

using namespace objectdb;

namespace {

constexpr int kEntries = 50'000;
constexpr int kPerTransaction = 1'000;   // a vault page written by one cache write

QString filler(int bytes, int seed) {
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    QString s(bytes, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < bytes; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        s[i] = alphabet[int(x % 64)];
    }
    return s;
}

std::shared_ptr<Object> make(Store& store, int entityId) { return std::make_shared<Object>(store.create(entityId)); }

Object cachedEntry(Store& store, int i, qint64 now) {
    Object e = store.create(OBEntry_::kEntityId);
    e.setString(OBEntry_::entryId.propertyId, QStringLiteral("2b1f6c8e-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')));
    e.setString(OBEntry_::vaultId.propertyId, QStringLiteral("vault-%1").arg(i % 20));
    e.setString(OBEntry_::data.propertyId, filler(1600, i));
    e.setString(OBEntry_::sensitiveKey.propertyId, filler(88, i + 1));
    e.setString(OBEntry_::passwordKey.propertyId, filler(88, i + 2));
    e.setStrings(OBEntry_::attachments.propertyId, QStringList{QStringLiteral("att-%1").arg(i)});
    e.setString(OBEntry_::version.propertyId, QStringLiteral("AAAAAAB%1").arg(i));
    e.setDateMs(OBEntry_::offlineCreationDate.propertyId, now);

    auto audit = make(store, OBAudit_::kEntityId);
    audit->setString(OBAudit_::createdBy.propertyId, QStringLiteral("user-17"));
    audit->setString(OBAudit_::createdByUsername.propertyId, QStringLiteral("ann.lee@example.com"));
    audit->setDateMs(OBAudit_::createdDate.propertyId, now - 86'400'000);
    audit->setDateMs(OBAudit_::modifiedDate.propertyId, now);
    e.setTarget(OBEntry_::audit.propertyId, audit);

    auto meta = make(store, OBEntryMetaData_::kEntityId);
    meta->setString(OBEntryMetaData_::name.propertyId, QStringLiteral("Entry number %1").arg(i));
    meta->setString(OBEntryMetaData_::description.propertyId, filler(120, i + 3));
    meta->setString(OBEntryMetaData_::parentId.propertyId, QStringLiteral("folder-%1").arg(i % 200));
    meta->setInteger(OBEntryMetaData_::type.propertyId, 1);
    auto perms = make(store, OBEntryPermissions_::kEntityId);
    for (int u = 0; u < 2; ++u) {
        auto role = make(store, OBEntryPermissionRole_::kEntityId);
        role->setString(OBEntryPermissionRole_::roleId.propertyId, QStringLiteral("role-%1").arg(u));
        role->setBoolean(OBEntryPermissionRole_::viewEntries.propertyId, true);
        auto assignment = make(store, OBEntryPermissionAssignment_::kEntityId);
        assignment->setString(OBEntryPermissionAssignment_::key.propertyId, QStringLiteral("user-%1").arg(u));
        assignment->setTarget(OBEntryPermissionAssignment_::permissionRole.propertyId, role);
        assignment->setTarget(OBEntryPermissionAssignment_::permissionsUser.propertyId, perms);
        perms->addRelated(QString::fromLatin1(OBEntryPermissions_::users), assignment);
    }
    meta->setTarget(OBEntryMetaData_::permissions.propertyId, perms);
    e.setTarget(OBEntry_::metadata.propertyId, meta);

    auto aggregated = make(store, OBEntryPermission_::kEntityId);
    aggregated->setBoolean(OBEntryPermission_::viewEntries.propertyId, true);
    aggregated->setBoolean(OBEntryPermission_::viewPassword.propertyId, true);
    e.setTarget(OBEntry_::aggregatedUserPermissions.propertyId, aggregated);
    return e;
}

qint64 folderBytes(const QString& dir) {
    qint64 total = 0;
    for (const char* name : {"data.db", "data.db-wal"})
        total += QFileInfo(dir + QLatin1Char('/') + QLatin1String(name)).size();
    return total;
}

struct Filled {
    QTemporaryDir dir;
    std::shared_ptr<Store> store;
};

Filled& filledStore() {
    static Filled filled = [] {
        Filled f;
        f.store = Store::open(getObjectBoxModel(), f.dir.path() + QStringLiteral("/objectbox_bench"), 1572864);
        for (int start = 0; start < kEntries; start += kPerTransaction) {
            QList<Object> batch;
            for (int i = start; i < start + kPerTransaction; ++i)
                batch.append(cachedEntry(*f.store, i, 1'750'000'000'000));
            f.store->putMany(batch);
        }
        return f;
    }();
    return filled;
}

void BM_PutCachedEntries(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/objectbox_bench");
        auto store = Store::open(getObjectBoxModel(), path, 1572864);
        state.ResumeTiming();
        for (int start = 0; start < kEntries; start += kPerTransaction) {
            QList<Object> batch;
            for (int i = start; i < start + kPerTransaction; ++i)
                batch.append(cachedEntry(*store, i, 1'750'000'000'000));
            store->putMany(batch);
        }
        state.PauseTiming();
        store->close();
        state.counters["file_MiB"] = double(folderBytes(path)) / (1024.0 * 1024.0);
        state.counters["bytes_per_entry"] = double(folderBytes(path)) / kEntries;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_PutCachedEntries)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReadVaultEntries(benchmark::State& state) {
    Store& store = *filledStore().store;
    qint64 read = 0;
    for (auto _ : state) {
        for (int v = 0; v < 20; ++v) {
            for (const Object& e : store.query(OBEntry_::kEntityId, OBEntry_::vaultId.equals(QStringLiteral("vault-%1").arg(v))).find()) {
                benchmark::DoNotOptimize(e.string(OBEntry_::data).size());
                ++read;
            }
        }
    }
    state.SetItemsProcessed(read);
}
BENCHMARK(BM_ReadVaultEntries)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the same rows by the same statement, with plain sqlite3 calls on a
// connection of its own, every column read where SQLite keeps it.
void BM_ReadVaultEntriesPlainSqlite(benchmark::State& state) {
    Store& store = *filledStore().store;
    const EntityDef& entity = store.entity(OBEntry_::kEntityId);
    QStringList columns;
    for (const PropertyDef& p : entity.properties)
        columns << quoteIdentifier(p.name);
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE \"vaultId\" = ? ORDER BY id ASC")
                               .arg(columns.join(u','), quoteIdentifier(entity.name))
                               .toUtf8();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.filePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot open the store file");
        return;
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    const int columnCount = sqlite3_column_count(stmt);
    qint64 read = 0;
    for (auto _ : state) {
        for (int v = 0; v < 20; ++v) {
            const QByteArray vault = QStringLiteral("vault-%1").arg(v).toUtf8();
            sqlite3_bind_text(stmt, 1, vault.constData(), int(vault.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                qint64 bytes = 0;
                for (int c = 0; c < columnCount; ++c) {
                    if (sqlite3_column_type(stmt, c) == SQLITE_TEXT) {
                        benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
                        bytes += sqlite3_column_bytes(stmt, c);
                    } else {
                        bytes += sqlite3_column_int64(stmt, c);
                    }
                }
                benchmark::DoNotOptimize(bytes);
                ++read;
            }
            sqlite3_reset(stmt);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.SetItemsProcessed(read);
}
BENCHMARK(BM_ReadVaultEntriesPlainSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadEntryWithMetadata(benchmark::State& state) {
    Store& store = *filledStore().store;
    const QList<qint64> ids = store.query(OBEntry_::kEntityId).limit(5000).findIds();
    qint64 read = 0;
    for (auto _ : state) {
        for (qint64 id : ids) {
            auto e = store.get(OBEntry_::kEntityId, id);
            auto meta = e->target(OBEntry_::metadata.propertyId);
            benchmark::DoNotOptimize(meta->string(OBEntryMetaData_::name).size());
            ++read;
        }
    }
    state.SetItemsProcessed(read);
}
BENCHMARK(BM_ReadEntryWithMetadata)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
