#include "stores/AppDatabase.h"

#include "core/AppPaths.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "http/TokenStorageHelper.h"
#include "models/RecordReadError.h"
#include "core/LogHelper.h"
#include "models/RegistryRow.h"
#include "core/Json.h"

#include <QDir>
#include <QHash>

#include <optional>
#include <span>

using objectdb::quoteIdentifier;
using objectdb::SqliteDatabase;
using objectdb::SqliteError;
using objectdb::SqliteStatement;

namespace {

struct Column {
    const char* name;
    const char* declaration;
};

const Column kSorvaneEntries[] = {
    {"id", "TEXT PRIMARY KEY UNIQUE"}, {"type", "TEXT"}, {"name", "TEXT"}, {"code", "TEXT"}, {"url", "TEXT"},
    {"issuer", "TEXT"}, {"account", "TEXT"}, {"authReqId", "TEXT"}, {"pending", "INTEGER"},
    {"pendingSync", "INTEGER"}, {"recordId", "TEXT"}, {"key", "TEXT"}, {"value", "TEXT"}, {"push", "INTEGER"},
    {"image", "TEXT"}, {"pushKey", "TEXT"}, {"pushValue", "TEXT"}, {"personalData", "TEXT"}, {"tags", "TEXT"},
    {"deviceKey", "TEXT"}, {"token", "TEXT"}, {"codes", "TEXT"}, {"entryOrder", "TEXT"}, {"imageType", "TEXT"},
    {"imageCustom", "BLOB"},
};

const Column kOstrelApplications[] = {
    {"serverUrl", "TEXT"}, {"serverName", "TEXT"}, {"serverVersion", "TEXT"}, {"sessionKey", "TEXT"},
    {"fullName", "TEXT"}, {"culture", "TEXT"}, {"id", "TEXT"}, {"userID", "TEXT"}, {"tokenId", "TEXT"},
    {"email", "TEXT"}, {"name", "TEXT"}, {"display", "TEXT"}, {"access", "TEXT"}, {"isAdmin", "INTEGER"},
    {"systemMessage", "TEXT"}, {"systemMessageHashToHide", "TEXT"}, {"skipSystemMessage", "INTEGER"},
    {"isCurrent", "INTEGER"}, {"uid", "TEXT"}, {"useLazyTree", "INTEGER"}, {"dbId", "TEXT"},
    {"landingVaultId", "TEXT"}, {"autofillTimeStamp", "TEXT"}, {"status", "INTEGER"},
    {"autofillSyncedEntriesCount", "INTEGER"}, {"enabledLocalNotifications", "INTEGER"}, {"priority", "INTEGER"},
    {"resolveVariables", "INTEGER"}, {"launchDirectly", "INTEGER"}, {"launchDirectlySoftware", "TEXT"},
    {"autoSync", "INTEGER"}, {"autoSyncDelay", "REAL"}, {"syncOnSpaceAccess", "INTEGER"}, {"customIcon", "TEXT"},
    {"useWindowsAuthentication", "INTEGER"}, {"preAuthAuthorityHost", "TEXT"}, {"preAuthTenantId", "TEXT"},
    {"preAuthClientId", "TEXT"}, {"preAuthDirectAccess", "INTEGER"},
};

const Column kOstrelRecentConnection[] = {{"serverUrl", "TEXT"}, {"serverName", "TEXT"}, {"created", "TEXT"}};

const Column kBusinessApplications[] = {
    {"id", "TEXT"}, {"email", "TEXT"}, {"type", "TEXT"}, {"url", "TEXT"}, {"name", "TEXT"}, {"version", "TEXT"},
    {"userId", "TEXT"}, {"organizationId", "TEXT"}, {"providerId", "TEXT"}, {"settings", "TEXT"},
    {"isCurrent", "INTEGER"}, {"userFullName", "TEXT"}, {"isPersonal", "INTEGER"}, {"skipOfflineMessage", "INTEGER"},
    {"isLinkedForCloudBackup", "INTEGER"}, {"userVaultId", "TEXT"}, {"useEncryptionService", "INTEGER"},
    {"forceBiometricLock", "INTEGER"}, {"autofillTimeStamp", "TEXT"}, {"status", "INTEGER"},
    {"systemMessageHashToHide", "TEXT"}, {"skipSystemMessage", "INTEGER"}, {"autofillSyncedEntriesCount", "INTEGER"},
    {"subdomainUrl", "TEXT"}, {"hash", "TEXT"}, {"isFree", "INTEGER"}, {"shouldUpdateAtelion", "INTEGER"},
    {"migratedFromPersonal", "INTEGER"}, {"priority", "INTEGER"}, {"resolveVariables", "INTEGER"},
    {"launchDirectly", "INTEGER"}, {"launchDirectlySoftware", "TEXT"}, {"autoSync", "INTEGER"},
    {"autoSyncDelay", "REAL"}, {"syncOnSpaceAccess", "INTEGER"}, {"customIcon", "TEXT"},
};

const Column kBusinessRecentConnection[] = {{"url", "TEXT"}, {"name", "TEXT"}, {"created", "TEXT"}};

const Column kSelectedApplicationContext[] = {
    {"id", "TEXT"}, {"serverUrl", "TEXT"}, {"userID", "TEXT"}, {"type", "INTEGER"}};

const Column kQuenduvarAccounts[] = {
    {"id", "TEXT PRIMARY KEY"}, {"email", "TEXT NOT NULL"}, {"name", "TEXT"}, {"subject", "TEXT"},
    {"picture", "TEXT"}, {"createdAt", "TEXT"}, {"lastAuthenticated", "TEXT"}, {"isSelected", "INTEGER"},
    {"isStaging", "INTEGER DEFAULT 0"},
};

struct Table {
    const char* name;
    std::span<const Column> columns;
};

const Table kTables[] = {
    {"SorvaneEntries", kSorvaneEntries},
    {"OstrelApplications", kOstrelApplications},
    {"OstrelRecentConnection", kOstrelRecentConnection},
    {"BusinessApplications", kBusinessApplications},
    {"BusinessRecentConnection", kBusinessRecentConnection},
    {"SelectedApplicationContext", kSelectedApplicationContext},
    {"QuenduvarAccounts", kQuenduvarAccounts},
};

// The column additions of an upgrade, in order: (table, column, type).
const char* const kUpgradeColumns[][3] = {
    {"SelectedApplicationContext", "id", "TEXT"},
    {"SorvaneEntries", "imageType", "TEXT"}, {"SorvaneEntries", "imageCustom", "BLOB"},
    {"SorvaneEntries", "entryOrder", "TEXT"}, {"SorvaneEntries", "codes", "TEXT"}, {"SorvaneEntries", "tags", "TEXT"},
    {"SorvaneEntries", "image", "TEXT"}, {"SorvaneEntries", "pushKey", "TEXT"}, {"SorvaneEntries", "pushValue", "TEXT"},
    {"SorvaneEntries", "personalData", "TEXT"}, {"SorvaneEntries", "deviceKey", "TEXT"},
    {"SorvaneEntries", "token", "TEXT"},
    {"SelectedApplicationContext", "name", "TEXT"},
    {"OstrelApplications", "display", "TEXT"},
    {"BusinessApplications", "userId", "TEXT"},
    {"OstrelApplications", "access", "TEXT"}, {"OstrelApplications", "isAdmin", "INTEGER"},
    {"OstrelApplications", "systemMessage", "TEXT"}, {"OstrelApplications", "systemMessageHashToHide", "TEXT"},
    {"OstrelApplications", "skipSystemMessage", "INTEGER"},
    {"BusinessApplications", "organizationId", "TEXT"}, {"BusinessApplications", "providerId", "TEXT"},
    {"BusinessApplications", "settings", "TEXT"}, {"BusinessApplications", "isCurrent", "INTEGER"},
    {"OstrelApplications", "isCurrent", "INTEGER"},
    {"BusinessApplications", "userFullName", "TEXT"},
    {"OstrelApplications", "uid", "TEXT"}, {"OstrelApplications", "useLazyTree", "INTEGER"},
    {"OstrelApplications", "dbId", "TEXT"},
    {"BusinessApplications", "isPersonal", "INTEGER"}, {"BusinessApplications", "skipOfflineMessage", "INTEGER"},
    {"BusinessApplications", "isLinkedForCloudBackup", "INTEGER"}, {"BusinessApplications", "userVaultId", "TEXT"},
    {"BusinessRecentConnection", "created", "TEXT"},
    {"OstrelRecentConnection", "created", "TEXT"},
    {"BusinessApplications", "useEncryptionService", "INTEGER"},
    {"OstrelApplications", "landingVaultId", "TEXT"},
    {"BusinessApplications", "forceBiometricLock", "INTEGER"}, {"BusinessApplications", "autofillTimeStamp", "TEXT"},
    {"OstrelApplications", "autofillTimeStamp", "TEXT"}, {"OstrelApplications", "status", "INTEGER"},
    {"BusinessApplications", "status", "INTEGER"}, {"BusinessApplications", "systemMessageHashToHide", "TEXT"},
    {"BusinessApplications", "skipSystemMessage", "INTEGER"},
    {"BusinessApplications", "autofillSyncedEntriesCount", "INTEGER"},
    {"OstrelApplications", "autofillSyncedEntriesCount", "INTEGER"},
    {"OstrelApplications", "enabledLocalNotifications", "INTEGER"},
    {"BusinessApplications", "subdomainUrl", "TEXT"}, {"BusinessApplications", "isFree", "INTEGER"},
    {"BusinessApplications", "hash", "TEXT"}, {"BusinessApplications", "shouldUpdateAtelion", "INTEGER"},
    {"QuenduvarAccounts", "isSelected", "INTEGER"}, {"QuenduvarAccounts", "picture", "TEXT"},
    {"QuenduvarAccounts", "isStaging", "INTEGER"},
    {"BusinessApplications", "migratedFromPersonal", "INTEGER"}, {"BusinessApplications", "priority", "INTEGER"},
    {"OstrelApplications", "priority", "INTEGER"},
    {"BusinessApplications", "resolveVariables", "INTEGER"}, {"BusinessApplications", "launchDirectly", "INTEGER"},
    {"BusinessApplications", "launchDirectlySoftware", "TEXT"}, {"BusinessApplications", "autoSync", "INTEGER"},
    {"BusinessApplications", "autoSyncDelay", "REAL"}, {"BusinessApplications", "syncOnSpaceAccess", "INTEGER"},
    {"BusinessApplications", "customIcon", "TEXT"},
    {"OstrelApplications", "resolveVariables", "INTEGER"}, {"OstrelApplications", "launchDirectly", "INTEGER"},
    {"OstrelApplications", "launchDirectlySoftware", "TEXT"}, {"OstrelApplications", "autoSync", "INTEGER"},
    {"OstrelApplications", "autoSyncDelay", "REAL"}, {"OstrelApplications", "syncOnSpaceAccess", "INTEGER"},
    {"OstrelApplications", "customIcon", "TEXT"},
    {"OstrelApplications", "useWindowsAuthentication", "INTEGER"}, {"OstrelApplications", "preAuthAuthorityHost", "TEXT"},
    {"OstrelApplications", "preAuthTenantId", "TEXT"}, {"OstrelApplications", "preAuthClientId", "TEXT"},
    {"OstrelApplications", "preAuthDirectAccess", "INTEGER"},
};

const char kDuplicateCloudRows[] =
    "DELETE FROM BusinessApplications WHERE userId IS NOT NULL AND url IS NOT NULL AND rowid NOT IN (  SELECT "
    "keepRowid FROM (    SELECT rowid AS keepRowid, MAX(isCurrent) FROM BusinessApplications     WHERE userId IS "
    "NOT NULL AND url IS NOT NULL GROUP BY userId, url  ))";

const QString kZeroId = QStringLiteral("00000000-0000-0000-0000-000000000000");

std::shared_ptr<SqliteDatabase>& connection() {
    static std::shared_ptr<SqliteDatabase> db;
    return db;
}

AppDatabase::MenuBarRefresher& menuBar() {
    static AppDatabase::MenuBarRefresher refresher;
    return refresher;
}

std::function<QCoro::Task<void>(const QString&)>& preAuthForgetter() {
    static std::function<QCoro::Task<void>(const QString&)> forget;
    return forget;
}

QString createTableSql(const Table& table) {
    QStringList columns;
    for (const Column& c : table.columns)
        columns << quoteIdentifier(QString::fromLatin1(c.name)) + QLatin1Char(' ') + QString::fromLatin1(c.declaration);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(quoteIdentifier(QString::fromLatin1(table.name)), columns.join(QStringLiteral(", ")));
}

void bindJson(SqliteStatement& stmt, int index, const Json& v) {
    if (v.is_null())
        stmt.bindNull(index);
    else if (v.is_boolean())
        stmt.bind(index, qint64(v.get<bool>() ? 1 : 0));
    else if (v.is_number_integer() || v.is_number_unsigned())
        stmt.bind(index, v.get<qint64>());
    else if (v.is_number_float())
        stmt.bind(index, v.get<double>());
    else if (v.is_string())
        stmt.bind(index, QString::fromStdString(v.get<std::string>()));
    else if (v.is_binary())
        stmt.bind(index, QByteArray(reinterpret_cast<const char*>(v.get_binary().data()), qsizetype(v.get_binary().size())));
    else
        stmt.bind(index, QString::fromStdString(v.dump()));
}

Json columnJson(const SqliteStatement& stmt, int column) {
    const objectdb::SqlValue v = stmt.value(column);
    if (const auto* i = std::get_if<qint64>(&v))
        return *i;
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* s = std::get_if<QString>(&v))
        return s->toStdString();
    if (const auto* b = std::get_if<QByteArray>(&v))
        return Json::binary(std::vector<std::uint8_t>(b->begin(), b->end()));
    return nullptr;
}

QList<Json> select(SqliteDatabase& db, const QString& sql, const QList<Json>& args = {}) {
    SqliteStatement stmt = db.prepare(sql);
    for (int i = 0; i < args.size(); ++i)
        bindJson(stmt, i + 1, args[i]);
    QList<Json> rows;
    while (stmt.step()) {
        Json row = Json::object();
        for (int c = 0; c < stmt.columnCount(); ++c)
            row[stmt.columnName(c).toStdString()] = columnJson(stmt, c);
        rows.append(std::move(row));
    }
    return rows;
}

int execute(SqliteDatabase& db, const QString& sql, const QList<Json>& args = {}) {
    SqliteStatement stmt = db.prepare(sql);
    for (int i = 0; i < args.size(); ++i)
        bindJson(stmt, i + 1, args[i]);
    stmt.step();
    return db.changes();
}

qint64 insertRow(SqliteDatabase& db, const char* table, const Json& row) {
    QStringList columns;
    QList<Json> values;
    for (const auto& [key, value] : row.items()) {
        columns << quoteIdentifier(QString::fromStdString(key));
        values << value;
    }
    execute(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(quoteIdentifier(QString::fromLatin1(table)), columns.join(QStringLiteral(", ")),
                         QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            values);
    return db.lastInsertRowId();
}

int updateRows(SqliteDatabase& db, const char* table, const Json& row, const QString& where, const QList<Json>& whereArgs) {
    QStringList sets;
    QList<Json> values;
    for (const auto& [key, value] : row.items()) {
        sets << quoteIdentifier(QString::fromStdString(key)) + QStringLiteral(" = ?");
        values << value;
    }
    values << whereArgs;
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(quoteIdentifier(QString::fromLatin1(table)), sets.join(QStringLiteral(", ")));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return execute(db, sql, values);
}

Json text(const std::optional<QString>& v) { return v ? Json(v->toStdString()) : Json(nullptr); }
Json text(const QString& v) { return v.toStdString(); }

QString orNullText(const std::optional<QString>& v) { return v.value_or(QStringLiteral("null")); }

void refreshOstrel(const OstrelApplication& app) {
    if (menuBar().setOstrelApp)
        menuBar().setOstrelApp(app);
}

void refreshBusiness(const BusinessApplication& app) {
    if (menuBar().setBusinessApp)
        menuBar().setBusinessApp(app);
}

template <typename R>
QList<R> records(const QList<Json>& rows) {
    QList<R> out;
    out.reserve(rows.size());
    for (const Json& row : rows)
        out.append(R::fromJson(row));
    return out;
}

} // namespace

// ---------------------------------------------------------------- connection and schema

QString AppDatabase::databasePath() { return QDir(AppPaths::applicationSupportDir()).filePath(kFileName); }

void AppDatabase::setupDatabase() {
    // The SQLite library is linked into the program here; there is no loader to install.
}

QCoro::Task<std::shared_ptr<SqliteDatabase>> AppDatabase::database() {
    if (connection())
        co_return std::shared_ptr<SqliteDatabase>(connection());   // a copy: co_return moves from what it is given
    setupDatabase();
    QDir().mkpath(AppPaths::applicationSupportDir());
    auto db = std::make_shared<SqliteDatabase>();
    db->open(databasePath());
    try {
        db->exec(QStringLiteral("BEGIN EXCLUSIVE"));
        const int stored = int(select(*db, QStringLiteral("PRAGMA user_version")).value(0).value("user_version", 0));
        if (stored == 0)
            onOpen(*db);
        else if (stored < kVersion)
            onUpdate(*db, stored, kVersion);
        if (stored != kVersion)
            db->exec(QStringLiteral("PRAGMA user_version = %1").arg(kVersion));
        db->exec(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            db->exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        db->close();
        throw;
    }
    connection() = db;
    co_return db;
}

void AppDatabase::close() { connection().reset(); }

void AppDatabase::onOpen(SqliteDatabase& db) {
    for (const Table& table : kTables)
        db.exec(createTableSql(table));
}

namespace {

QStringList tableColumns(SqliteDatabase& db, const QString& table) {
    QStringList names;
    for (const Json& row : select(db, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table))))
        if (row.contains("name") && row["name"].is_string())
            names << QString::fromStdString(row["name"].get<std::string>());
    return names;
}

// Adds `column` unless `known` (the table's columns, read once per table and kept up
// to date here) has it; a failure is logged and the upgrade goes on.
void addColumn(SqliteDatabase& db, const QString& table, const QString& column, const QString& sqlType,
               std::optional<QStringList>& known) {
    try {
        if (!known)
            known = tableColumns(db, table);
        if (!known->contains(column)) {
            db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(quoteIdentifier(table), quoteIdentifier(column), sqlType));
            known->append(column);
        }
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Error altering table ") + table + QStringLiteral(" (add ") + column +
                                  QStringLiteral("): ") + QString::fromUtf8(e.what()),
                              LogLevel::error);
    }
}

} // namespace

void AppDatabase::alterTable(SqliteDatabase& db, const QString& table, const QString& column, const QString& sqlType) {
    if (table.isEmpty() || column.isEmpty())
        return;
    std::optional<QStringList> known;
    addColumn(db, table, column, sqlType, known);
}

void AppDatabase::onUpdate(SqliteDatabase& db, int oldVersion, int newVersion) {
    if (newVersion <= oldVersion)
        return;
    // Each table's columns are read once, not once per column added to it.
    QHash<QString, std::optional<QStringList>> columnsByTable;
    for (const auto& [table, column, type] : kUpgradeColumns) {
        const QString name = QString::fromLatin1(table);
        addColumn(db, name, QString::fromLatin1(column), QString::fromLatin1(type), columnsByTable[name]);
    }
    db.exec(QStringLiteral("UPDATE BusinessApplications SET isPersonal = 0, migratedFromPersonal = 1, name = 'My Personal Cloud' WHERE isPersonal = 1"));
    // Tables still missing are created whole, so that the records can write every column.
    for (const Table& table : kTables)
        if (qstrcmp(table.name, "SorvaneEntries") != 0)
            db.exec(createTableSql(table));
    db.exec(QString::fromLatin1(kDuplicateCloudRows));
}

void AppDatabase::setMenuBarRefresher(MenuBarRefresher refresher) { menuBar() = std::move(refresher); }

void AppDatabase::setPreAuthForgetter(std::function<QCoro::Task<void>(const QString&)> forget) {
    preAuthForgetter() = std::move(forget);
}

// ---------------------------------------------------------------- reads

QCoro::Task<std::optional<SelectedApplicationContext>> AppDatabase::getSelectedApplicationContext() {
    auto db = co_await database();
    const QList<Json> rows = select(*db, QStringLiteral("SELECT * FROM SelectedApplicationContext"));
    if (rows.isEmpty())
        co_return std::nullopt;
    co_return SelectedApplicationContext::fromJson(rows.first());
}

QCoro::Task<std::optional<OstrelApplication>> AppDatabase::getOstrelApplication(std::optional<QString> id) {
    if (!id) {
        const auto context = co_await getSelectedApplicationContext();
        id = context ? context->id.value_or(QString()) : QString();
    }
    auto db = co_await database();
    // An id that no row has gives nothing: answering with another server's record would
    // hand out the wrong data source.
    const QList<Json> rows = select(*db, QStringLiteral("SELECT * FROM OstrelApplications WHERE id = ?"), {text(*id)});
    if (rows.isEmpty())
        co_return std::nullopt;
    co_return OstrelApplication::fromJson(rows.first());
}

QCoro::Task<std::optional<models::UserProfileEntity>> AppDatabase::getOstrelUser() {
    const auto context = co_await getSelectedApplicationContext();
    const QString serverUrl = context ? context->serverUrl.value_or(QString()) : QString();
    auto db = co_await database();
    const QList<Json> rows =
        select(*db, QStringLiteral("SELECT * FROM OstrelApplications WHERE serverUrl = ?"), {text(serverUrl)});
    if (rows.isEmpty())
        co_return std::nullopt;
    const OstrelApplication app = OstrelApplication::fromJson(rows.first());
    models::UserProfileEntity profile;
    profile.setFullName(app.fullName);
    profile.setCulture(app.culture);
    if (app.name) {
        // Split at each single space: "Ann Marie Lee" gives Ann and Lee, "Ann" both Ann.
        const QStringList parts = app.name->split(QLatin1Char(' '));
        profile.setFirstName(parts.first());
        profile.setLastName(parts.last());
    }
    profile.setGravatarEmail(app.email);
    profile.setId(app.id);
    profile.setUserID(app.userID);
    co_return profile;
}

QCoro::Task<std::optional<BusinessApplication>> AppDatabase::getBusinessApplication(std::optional<QString> id) {
    if (!id) {
        const auto context = co_await getSelectedApplicationContext();
        id = context ? context->id.value_or(QString()) : QString();
    }
    auto db = co_await database();
    const QList<Json> rows = select(*db, QStringLiteral("SELECT * FROM BusinessApplications WHERE id = ?"), {text(*id)});
    if (rows.isEmpty())
        co_return std::nullopt;
    co_return BusinessApplication::fromJson(rows.first());
}

QCoro::Task<QList<OstrelApplication>> AppDatabase::getAllOstrelApplications() {
    auto db = co_await database();
    co_return records<OstrelApplication>(select(*db, QStringLiteral("SELECT * FROM OstrelApplications")));
}

QCoro::Task<QList<BusinessApplication>> AppDatabase::getAllBusinessApplications() {
    auto db = co_await database();
    co_return records<BusinessApplication>(select(*db, QStringLiteral("SELECT * FROM BusinessApplications")));
}

QCoro::Task<QList<BusinessApplication>> AppDatabase::getAllBusinessPersonalApplications() {
    auto db = co_await database();
    co_return records<BusinessApplication>(select(*db, QStringLiteral("SELECT * FROM BusinessApplications WHERE isPersonal = 1")));
}

QCoro::Task<bool> AppDatabase::ostrelApplicationExists(const OstrelApplication& app) {
    auto db = co_await database();
    co_return !select(*db, QStringLiteral("SELECT * FROM OstrelApplications WHERE serverUrl = ? AND userID = ?"),
                      {text(app.serverUrl), text(app.userID)})
                   .isEmpty();
}

QCoro::Task<bool> AppDatabase::businessApplicationExists(const BusinessApplication& app) {
    auto db = co_await database();
    co_return !select(*db, QStringLiteral("SELECT * FROM BusinessApplications WHERE userId = ? AND url = ?"),
                      {text(app.userId), text(app.url)})
                   .isEmpty();
}

QCoro::Task<QList<OstrelRecent>> AppDatabase::getOstrelRecent() {
    auto db = co_await database();
    co_return records<OstrelRecent>(select(*db, QStringLiteral("SELECT * FROM OstrelRecentConnection")));
}

QCoro::Task<QList<BusinessRecent>> AppDatabase::getBusinessRecent() {
    auto db = co_await database();
    QList<BusinessRecent> result;
    for (const BusinessRecent& recent : records<BusinessRecent>(select(*db, QStringLiteral("SELECT * FROM BusinessRecentConnection")))) {
        const bool known = std::any_of(result.cbegin(), result.cend(), [&](const BusinessRecent& r) { return r.url == recent.url; });
        if (!known)
            result.append(recent);
    }
    co_return result;
}

// ---------------------------------------------------------------- whole-row updates

QCoro::Task<bool> AppDatabase::updateOstrelApplication(const OstrelApplication& app, bool updateFromPending) {
    auto db = co_await database();
    const int changed = updateFromPending
        ? updateRows(*db, "OstrelApplications", app.toJson(), QStringLiteral("serverUrl = ?"), {text(app.serverUrl)})
        : updateRows(*db, "OstrelApplications", app.toJson(), QStringLiteral("serverUrl = ? AND userID = ?"),
                     {text(app.serverUrl), text(app.userID)});
    if (changed > 0)
        refreshOstrel(app);
    co_return changed > 0;
}

QCoro::Task<bool> AppDatabase::updateOstrelApplicationById(const QString& id, const OstrelApplication& app) {
    auto db = co_await database();
    const int changed = updateRows(*db, "OstrelApplications", app.toJson(), QStringLiteral("id = ?"), {text(id)});
    if (changed > 0)
        refreshOstrel(app);
    co_return changed > 0;
}

QCoro::Task<bool> AppDatabase::updateOstrelApplicationByUserIdAndUrl(const OstrelApplication& app) {
    auto db = co_await database();
    const int changed = updateRows(*db, "OstrelApplications", app.toJson(), QStringLiteral("serverUrl = ? AND userID = ?"),
                                   {text(app.serverUrl), text(app.userID)});
    if (changed == 1)
        refreshOstrel(app);
    co_return changed == 1;
}

QCoro::Task<bool> AppDatabase::updateOstrelApplicationServerUrl(const OstrelApplication& app) {
    auto db = co_await database();
    const int changed = updateRows(*db, "OstrelApplications", app.toJson(), QStringLiteral("id = ? AND userID = ?"),
                                   {text(app.id), text(app.userID)});
    if (changed > 0)
        refreshOstrel(app);
    co_return changed > 0;
}

QCoro::Task<bool> AppDatabase::updateBusinessApplicationById(const QString& id, const BusinessApplication& app) {
    auto db = co_await database();
    const int changed = updateRows(*db, "BusinessApplications", app.toJson(), QStringLiteral("id = ?"), {text(id)});
    if (changed == 1)
        refreshBusiness(app);
    co_return changed == 1;
}

QCoro::Task<bool> AppDatabase::updateBusinessApplicationSettings(const BusinessApplication& app) {
    auto db = co_await database();
    const int changed = updateRows(*db, "BusinessApplications", app.toJson(), QStringLiteral("id = ?"), {text(app.id)});
    if (changed == 1)
        refreshBusiness(app);
    co_return changed == 1;
}

QCoro::Task<bool> AppDatabase::updateBusinessApplicationByUserIdAndUrl(BusinessApplication& app) {
    auto db = co_await database();
    const QList<Json> rows = select(*db, QStringLiteral("SELECT id FROM BusinessApplications WHERE userId = ? AND url = ? ORDER BY isCurrent DESC"),
                                    {text(app.userId), text(app.url)});
    if (!rows.isEmpty()) {
        app.id = registry_row::text(rows.first(), "id");
        for (int i = 1; i < rows.size(); ++i)
            execute(*db, QStringLiteral("DELETE FROM BusinessApplications WHERE id = ?"), {rows[i].value("id", Json())});
    }
    Json row = app.toJson();
    row.erase("id");
    const int changed = updateRows(*db, "BusinessApplications", row, QStringLiteral("userId = ? AND url = ?"),
                                   {text(app.userId), text(app.url)});
    if (changed > 0)
        refreshBusiness(app);
    co_return changed > 0;
}

// ---------------------------------------------------------------- partial updates, inserts, deletes

QCoro::Task<bool> AppDatabase::updateOstrelApplicationSystemMessagePref(const QString& id, qint64 skipSystemMessage,
                                                                        const QString& systemMessageHashToHide) {
    auto db = co_await database();
    co_return execute(*db, QStringLiteral("UPDATE OstrelApplications SET skipSystemMessage = ?, systemMessageHashToHide = ? WHERE id = ?"),
                      {skipSystemMessage, text(systemMessageHashToHide), text(id)}) > 0;
}

QCoro::Task<bool> AppDatabase::updateBusinessApplicationSystemMessagePref(const QString& id, qint64 skipSystemMessage,
                                                                          const QString& systemMessageHashToHide) {
    auto db = co_await database();
    co_return execute(*db, QStringLiteral("UPDATE BusinessApplications SET skipSystemMessage = ?, systemMessageHashToHide = ? WHERE id = ?"),
                      {skipSystemMessage, text(systemMessageHashToHide), text(id)}) > 0;
}

QCoro::Task<bool> AppDatabase::setAllOstrelCurrentNull() {
    const QList<OstrelApplication> apps = co_await getAllOstrelApplications();
    auto db = co_await database();
    for (const OstrelApplication& app : apps)
        execute(*db, QStringLiteral("UPDATE OstrelApplications SET isCurrent = 0 WHERE id = ?"), {text(app.id)});
    co_return true;
}

QCoro::Task<bool> AppDatabase::setAllBusinessCurrentNull() {
    const QList<BusinessApplication> apps = co_await getAllBusinessApplications();
    auto db = co_await database();
    for (const BusinessApplication& app : apps)
        execute(*db, QStringLiteral("UPDATE BusinessApplications SET isCurrent = 0 WHERE id = ?"), {text(app.id)});
    co_return true;
}

QCoro::Task<bool> AppDatabase::createOstrelApplication(OstrelApplication& app) {
    if (app.serverUrl && app.serverUrl->endsWith(QLatin1Char('/')))
        app.serverUrl->chop(1);
    auto db = co_await database();
    co_return insertRow(*db, "OstrelApplications", app.toJson()) != 0;
}

QCoro::Task<bool> AppDatabase::createBusinessApplication(const BusinessApplication& app) {
    if (!app.id || app.id->isEmpty() || *app.id == kZeroId) {
        LogHelper::writeInLog(QStringLiteral("createBusinessApplication: refused invalid atelion id \"") + orNullText(app.id) +
                                  QStringLiteral("\" for ") + orNullText(app.url),
                              LogLevel::error);
        co_return false;
    }
    if (!app.url || app.url->contains(kZeroId)) {
        LogHelper::writeInLog(QStringLiteral("createBusinessApplication: refused invalid atelion url \"") + orNullText(app.url) +
                                  QStringLiteral("\" for ") + orNullText(app.id),
                              LogLevel::error);
        co_return false;
    }
    auto db = co_await database();
    co_return insertRow(*db, "BusinessApplications", app.toJson()) != 0;
}

QCoro::Task<bool> AppDatabase::deleteOstrelApplication(const OstrelApplication& app) {
    auto db = co_await database();
    const int deleted = (app.id && !app.id->isEmpty())
        ? execute(*db, QStringLiteral("DELETE FROM OstrelApplications WHERE id = ?"), {text(app.id)})
        : execute(*db, QStringLiteral("DELETE FROM OstrelApplications WHERE serverUrl = ? AND userID = ?"),
                  {text(app.serverUrl), text(app.userID)});
    if (deleted > 0 && preAuthForgetter())
        co_await preAuthForgetter()(app.serverUrl.value_or(QString()));
    co_return deleted > 0;
}

QCoro::Task<bool> AppDatabase::deleteBusinessApplication(const BusinessApplication& app) {
    auto db = co_await database();
    const int deleted = (app.id && !app.id->isEmpty())
        ? execute(*db, QStringLiteral("DELETE FROM BusinessApplications WHERE id = ?"), {text(app.id)})
        : execute(*db, QStringLiteral("DELETE FROM BusinessApplications WHERE userId = ? AND url = ?"),
                  {text(app.userId), text(app.url)});
    co_return deleted > 0;
}

QCoro::Task<bool> AppDatabase::createOstrelRecent(const OstrelRecent& recent) {
    const QList<OstrelRecent> known = co_await getOstrelRecent();
    auto db = co_await database();
    const bool exists = std::any_of(known.cbegin(), known.cend(), [&](const OstrelRecent& r) { return r.serverUrl == recent.serverUrl; });
    if (exists)
        updateRows(*db, "OstrelRecentConnection", recent.toJson(), QStringLiteral("serverUrl = ?"), {text(recent.serverUrl)});
    else
        insertRow(*db, "OstrelRecentConnection", recent.toJson());
    co_return true;
}

QCoro::Task<bool> AppDatabase::createBusinessRecent(const BusinessRecent& recent) {
    const QList<BusinessRecent> known = co_await getBusinessRecent();
    auto db = co_await database();
    const bool exists = std::any_of(known.cbegin(), known.cend(),
                                    [&](const BusinessRecent& r) { return r.name == recent.name && r.url == recent.url; });
    if (!exists)
        insertRow(*db, "BusinessRecentConnection", recent.toJson());
    co_return true;
}

QCoro::Task<int> AppDatabase::deleteOstrelRecent(const OstrelRecent& recent) {
    auto db = co_await database();
    co_return execute(*db, QStringLiteral("DELETE FROM OstrelRecentConnection WHERE serverUrl = ?"), {text(recent.serverUrl)});
}

QCoro::Task<bool> AppDatabase::setSelectedApplicationContext(const QString& id, const QString& serverUrl,
                                                             const QString& userID, qint64 type) {
    const SelectedApplicationContext context{id, serverUrl, userID, type};
    auto db = co_await database();
    if (updateRows(*db, "SelectedApplicationContext", context.toJson(), QString(), {}) > 0)
        co_return true;
    execute(*db, QStringLiteral("DELETE FROM SelectedApplicationContext"));
    co_return insertRow(*db, "SelectedApplicationContext", context.toJson()) > 0;
}

namespace {
std::function<std::unique_ptr<TokenStorageHelper>()>& accountTokenStorageFactory() {
    static std::function<std::unique_ptr<TokenStorageHelper>()> factory;
    return factory;
}

std::unique_ptr<TokenStorageHelper> accountTokenStorage() {
    if (accountTokenStorageFactory())
        return accountTokenStorageFactory()();
    return std::make_unique<TokenStorageHelper>();
}

std::optional<QuenduvarAccount> firstAccount(const QList<Json>& rows) {
    if (rows.isEmpty())
        return std::nullopt;
    return QuenduvarAccount::fromJson(rows.first());
}

bool hasValue(const Json& map, const char* key) {
    const auto it = map.find(key);
    return it != map.end() && !it->is_null();
}
} // namespace

void AppDatabase::setAccountTokenStorage(std::function<std::unique_ptr<TokenStorageHelper>()> factory) {
    accountTokenStorageFactory() = std::move(factory);
}

QCoro::Task<std::optional<QuenduvarAccount>> AppDatabase::getQuenduvarAccountById(QString id) {
    auto db = co_await database();
    co_return firstAccount(select(*db, QStringLiteral("SELECT * FROM QuenduvarAccounts WHERE id = ?"), {text(id)}));
}

QCoro::Task<std::optional<QuenduvarAccount>> AppDatabase::getQuenduvarAccountByEmail(QString email, qint64 isStaging) {
    auto db = co_await database();
    co_return firstAccount(select(*db, QStringLiteral("SELECT * FROM QuenduvarAccounts WHERE email = ? AND isStaging = ?"),
                                  {text(email), Json(isStaging)}));
}

QCoro::Task<std::optional<QuenduvarAccount>> AppDatabase::getSelectedQuenduvarAccount() {
    auto db = co_await database();
    co_return firstAccount(select(*db, QStringLiteral("SELECT * FROM QuenduvarAccounts WHERE isSelected = 1")));
}

QCoro::Task<QList<QuenduvarAccount>> AppDatabase::getAllQuenduvarAccounts() {
    auto db = co_await database();
    QList<QuenduvarAccount> accounts;
    for (const Json& row : select(*db, QStringLiteral("SELECT * FROM QuenduvarAccounts")))
        accounts.append(QuenduvarAccount::fromJson(row));
    co_return accounts;
}

Json AppDatabase::mergeQuenduvarAccountTokens(const std::optional<Json>& stored, const Json& tokens) {
    Json map = stored && stored->is_object() ? *stored : Json::object();
    const Json incoming = tokens.is_object() ? tokens : Json::object();
    static const std::pair<const char*, const char*> kNames[] = {
        {"accessToken", "access_token"}, {"refreshToken", "refresh_token"}, {"idToken", "id_token"}};
    for (const auto& [name, wireName] : kNames) {
        if (hasValue(incoming, name))
            map[name] = incoming[name];
        else if (hasValue(incoming, wireName))
            map[name] = incoming[wireName];
    }
    for (const char* key : {"user_private_key", "keyPair"}) {
        if (hasValue(incoming, key))
            map[key] = incoming[key];
    }
    if (hasValue(incoming, "expiresAt"))
        map["expiresAt"] = incoming["expiresAt"];
    else if (!hasValue(map, "expiresAt"))
        map["expiresAt"] = DateTime::fromQDateTime(Clock::instance().nowLocal().addSecs(3600)).toIso8601String();
    map.erase("debugAccessTokenExpiry");
    map.erase("debugRefreshTokenExpiry");
    return map;
}

QCoro::Task<QuenduvarAccount> AppDatabase::saveQuenduvarAccount(QString email, qint64 isStaging,
                                                                std::optional<QString> name,
                                                                std::optional<QString> picture,
                                                                std::optional<QString> subject, Json tokens) {
    const std::optional<QuenduvarAccount> existing = co_await getQuenduvarAccountByEmail(email, isStaging);
    const QuenduvarAccount account =
        existing ? existing->copyWith(QuenduvarAccount::nowText(), name, subject, picture, isStaging)
                 : QuenduvarAccount::create(email, name, subject, picture, 1, isStaging);
    auto db = co_await database();
    execute(*db, QStringLiteral("UPDATE QuenduvarAccounts SET isSelected = 0"));
    if (existing)
        updateRows(*db, "QuenduvarAccounts", account.toJson(), QStringLiteral("id = ?"), {text(account.id)});
    else
        insertRow(*db, "QuenduvarAccounts", account.toJson());

    const QString key = account.tokenStorageKey();
    LogHelper::writeInLog(QStringLiteral("_saveQuenduvarAccountTokens - Saving tokens for ") + account.email +
                          QStringLiteral(" with key: ") + key);
    auto storage = accountTokenStorage();
    const std::optional<Json> stored = co_await storage->getTokens(key);
    const Json merged = mergeQuenduvarAccountTokens(stored, tokens);
    co_await storage->saveTokens(key, merged);
    co_return account;
}

QCoro::Task<std::optional<QuenduvarAccount>> AppDatabase::switchAccount(QString id) {
    const std::optional<QuenduvarAccount> account = co_await getQuenduvarAccountById(id);
    if (!account)
        co_return std::nullopt;
    const QString now = QuenduvarAccount::nowText();
    auto db = co_await database();
    execute(*db, QStringLiteral("UPDATE QuenduvarAccounts SET isSelected = 0"));
    execute(*db, QStringLiteral("UPDATE QuenduvarAccounts SET isSelected = 1, lastAuthenticated = ? WHERE id = ?"),
            {text(now), text(id)});
    co_return account->copyWith(now);
}

QCoro::Task<bool> AppDatabase::deleteQuenduvarAccount(QString id) {
    const std::optional<QuenduvarAccount> account = co_await getQuenduvarAccountById(id);
    if (account) {
        auto storage = accountTokenStorage();
        co_await storage->deleteTokens(account->tokenStorageKey());
    }
    auto db = co_await database();
    co_return execute(*db, QStringLiteral("DELETE FROM QuenduvarAccounts WHERE id = ?"), {text(id)}) > 0;
}

QCoro::Task<std::optional<Json>> AppDatabase::getQuenduvarAccountTokens(QString id) {
    const std::optional<QuenduvarAccount> account = co_await getQuenduvarAccountById(id);
    if (!account)
        co_return std::nullopt;
    auto storage = accountTokenStorage();
    co_return co_await storage->getTokens(account->tokenStorageKey());
}

QCoro::Task<bool> AppDatabase::setQuenduvarAccountLastAuthenticated(QString id, QString isoTime) {
    auto db = co_await database();
    co_return execute(*db, QStringLiteral("UPDATE QuenduvarAccounts SET lastAuthenticated = ? WHERE id = ?"),
                      {text(isoTime), text(id)}) > 0;
}

QCoro::Task<QList<std::optional<TwoFactorEntry>>> AppDatabase::getPushNotificationEntries() {
    auto db = co_await database();
    QList<std::optional<TwoFactorEntry>> entries;
    for (const Json& row : select(*db, QStringLiteral("SELECT * FROM SorvaneEntries WHERE push = 1 OR type = 'sso'"))) {
        try {
            entries.append(TwoFactorEntry::fromJson(row));
        } catch (const models::RecordReadError& e) {
            // The error names the column, never its value.
            LogHelper::writeInLog(QStringLiteral("Error getPushNotificationEntries: ") + e.message());
            entries.append(std::nullopt);
        }
    }
    co_return entries;
}

QCoro::Task<bool> AppDatabase::deletePushNotificationEntry(QString id) {
    auto db = co_await database();
    co_return execute(*db, QStringLiteral("DELETE FROM SorvaneEntries WHERE id = ?"), {text(id)}) == 1;
}
