#include "StoreTestHome.h"

#include "models/LightApplication.h"
#include "models/RegistryRow.h"
#include "objectdb/Sqlite.h"
#include "core/Json.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using objectdb::SqliteDatabase;

QStringList columns(SqliteDatabase& db, const QString& table) {
    QStringList names;
    auto stmt = db.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(objectdb::quoteIdentifier(table)));
    while (stmt.step())
        names << stmt.text(1);
    return names;
}

QStringList tables(SqliteDatabase& db) {
    QStringList names;
    auto stmt = db.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (stmt.step())
        names << stmt.text(0);
    return names;
}

qint64 scalar(SqliteDatabase& db, const QString& sql) {
    auto stmt = db.prepare(sql);
    stmt.step();
    return stmt.int64(0);
}

// Writes a registry of an older version from its SQL fixture.
void loadFixture(const char* name) {
    QFile f(QStringLiteral(QUENDUVAR_FIXTURES_DIR "/registry/") + QString::fromLatin1(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QDir().mkpath(QFileInfo(AppDatabase::databasePath()).absolutePath());
    SqliteDatabase db;
    db.open(AppDatabase::databasePath());
    db.exec(QString::fromUtf8(f.readAll()));
}

// A snapshot of every table's columns and rows, to see that a second open changes nothing.
QString dump(SqliteDatabase& db) {
    QString out;
    for (const QString& t : tables(db)) {
        out += t + QLatin1Char(':') + columns(db, t).join(u',') + QLatin1Char('\n');
        auto stmt = db.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(objectdb::quoteIdentifier(t)));
        while (stmt.step()) {
            for (int c = 0; c < stmt.columnCount(); ++c)
                out += stmt.isNull(c) ? QStringLiteral("NULL|") : stmt.text(c) + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
    }
    return out + QString::number(scalar(db, QStringLiteral("PRAGMA user_version")));
}

OstrelApplication server(const QString& id, const QString& url, const QString& user) {
    OstrelApplication app;
    app.id = id;
    app.serverUrl = url;
    app.userID = user;
    app.name = QStringLiteral("Server ") + id;
    return app;
}

BusinessApplication cloud(const QString& id, const QString& url, const QString& user) {
    BusinessApplication app;
    app.id = id;
    app.url = url;
    app.userId = user;
    app.name = QStringLiteral("Cloud ") + id;
    return app;
}

} // namespace

TEST(AppDatabase, AFreshRegistryHasVersion81AndTheSevenTables) {
    StoreTestHome home;
    auto db = runTask(AppDatabase::database());
    EXPECT_EQ(scalar(*db, QStringLiteral("PRAGMA user_version")), 81);
    EXPECT_EQ(tables(*db), (QStringList{"BusinessApplications", "BusinessRecentConnection", "OstrelApplications",
                                        "OstrelRecentConnection", "QuenduvarAccounts", "SelectedApplicationContext",
                                        "SorvaneEntries"}));
    EXPECT_EQ(columns(*db, "SelectedApplicationContext"), (QStringList{"id", "serverUrl", "userID", "type"}));
    EXPECT_EQ(columns(*db, "SorvaneEntries").size(), 25);
    EXPECT_EQ(columns(*db, "OstrelApplications").size(), 39);
    EXPECT_EQ(columns(*db, "BusinessApplications").size(), 36);
    EXPECT_EQ(columns(*db, "QuenduvarAccounts").size(), 9);
    // Every key the records write has its column.
    const Json serverRow = server("s", "u", "x").toJson();
    for (const auto& [key, value] : serverRow.items())
        EXPECT_TRUE(columns(*db, "OstrelApplications").contains(QString::fromStdString(key))) << key;
    const Json cloudRow = cloud("c", "u", "x").toJson();
    for (const auto& [key, value] : cloudRow.items())
        EXPECT_TRUE(columns(*db, "BusinessApplications").contains(QString::fromStdString(key))) << key;

    const QString before = dump(*db);
    AppDatabase::close();
    auto again = runTask(AppDatabase::database());
    EXPECT_EQ(dump(*again), before);
}

TEST(AppDatabase, AnEarlyRegistryUpgradesWithoutLosingRows) {
    StoreTestHome home;
    loadFixture("atelion-v40.sql");
    auto db = runTask(AppDatabase::database());
    EXPECT_EQ(scalar(*db, QStringLiteral("PRAGMA user_version")), 81);
    EXPECT_EQ(columns(*db, "OstrelApplications").mid(0, 11).last(), QStringLiteral("name"));
    EXPECT_TRUE(columns(*db, "OstrelApplications").contains(QStringLiteral("preAuthDirectAccess")));
    EXPECT_EQ(columns(*db, "SelectedApplicationContext"),
              (QStringList{"serverUrl", "userID", "type", "id", "name"}));
    EXPECT_TRUE(tables(*db).contains(QStringLiteral("QuenduvarAccounts")));
    EXPECT_FALSE(tables(*db).contains(QStringLiteral("SorvaneEntries")));
    // The missing two-factor table is reported once per column and the upgrade goes on.
    EXPECT_EQ(home.log().count(QStringLiteral("Error altering table SorvaneEntries (add ")), 11);

    AppDatabase registry;
    const auto servers = runTask(registry.getAllOstrelApplications());
    ASSERT_EQ(servers.size(), 1);
    EXPECT_EQ(servers[0].fullName, QStringLiteral("Ann Lee"));
    EXPECT_EQ(servers[0].systemMessage, QStringLiteral(""));
    EXPECT_EQ(runTask(registry.getAllBusinessApplications()).size(), 2);   // no userId: never merged
    // Recent tables created by the upgrade take writes of the whole record.
    EXPECT_TRUE(runTask(registry.createOstrelRecent(OstrelRecent{QStringLiteral("https://srv.example"), QStringLiteral("Main"), QDateTime::currentDateTime()})));
    BusinessApplication added = cloud("c-3", "https://b.example", "u-3");
    EXPECT_TRUE(runTask(registry.createBusinessApplication(added)));

    const QString before = dump(*db);
    AppDatabase::close();
    EXPECT_EQ(dump(*runTask(AppDatabase::database())), before);
}

TEST(AppDatabase, ThePreviousVersionUpgradesMergesDuplicatesAndRetiresPersonalRows) {
    StoreTestHome home;
    loadFixture("atelion-v80.sql");
    auto db = runTask(AppDatabase::database());
    EXPECT_EQ(columns(*db, "OstrelApplications").last(), QStringLiteral("customIcon"));
    EXPECT_EQ(home.log().count(QStringLiteral("Error altering table")), 0);

    AppDatabase registry;
    QStringList ids;
    for (const BusinessApplication& app : runTask(registry.getAllBusinessApplications()))
        ids << app.id.value_or(QString());
    EXPECT_EQ(ids, (QStringList{"c-cur", "c-p", "c-n1", "c-n2"}));
    const auto personal = runTask(registry.getBusinessApplication(QStringLiteral("c-p")));
    ASSERT_TRUE(personal);
    EXPECT_EQ(personal->isPersonal, 0);
    EXPECT_EQ(personal->migratedFromPersonal, 1);
    EXPECT_EQ(personal->name, QStringLiteral("My Personal Cloud"));
    EXPECT_FALSE(personal->settings.landingVaultId);
    EXPECT_EQ(runTask(registry.getBusinessApplication(QStringLiteral("c-cur")))->settings.landingVaultId, QStringLiteral("v-2"));
    const auto server = runTask(registry.getOstrelApplication());   // the selected one
    ASSERT_TRUE(server);
    EXPECT_EQ(server->status, 2);

    const QString before = dump(*db);
    AppDatabase::close();
    EXPECT_EQ(dump(*runTask(AppDatabase::database())), before);
}

TEST(AppDatabase, ANewerRegistryOpensUnchangedAndReads81) {
    StoreTestHome home;
    {
        QDir().mkpath(QFileInfo(AppDatabase::databasePath()).absolutePath());
        SqliteDatabase db;
        db.open(AppDatabase::databasePath());
        db.exec(QStringLiteral("CREATE TABLE Future (x TEXT); PRAGMA user_version = 82;"));
    }
    auto db = runTask(AppDatabase::database());
    EXPECT_EQ(tables(*db), QStringList{"Future"});
    EXPECT_EQ(scalar(*db, QStringLiteral("PRAGMA user_version")), 81);
}

TEST(AppDatabase, AlterTableLogsAColumnSQLiteRefuses) {
    StoreTestHome home;
    auto db = runTask(AppDatabase::database());
    db->exec(QStringLiteral("CREATE TABLE Casey (Name TEXT)"));
    AppDatabase::alterTable(*db, QStringLiteral("Casey"), QStringLiteral("name"), QStringLiteral("TEXT"));
    EXPECT_TRUE(home.log().contains(QStringLiteral("Error altering table Casey (add name): ")));
    AppDatabase::alterTable(*db, QStringLiteral("Casey"), QStringLiteral("other"), QStringLiteral("TEXT"));
    AppDatabase::alterTable(*db, QStringLiteral("Casey"), QStringLiteral("other"), QStringLiteral("TEXT"));
    EXPECT_EQ(columns(*db, "Casey"), (QStringList{"Name", "other"}));
}

TEST(DataSourceRecords, ServerRowsReadTheirDefaultsAndTextNumbers) {
    struct Case { Json status; qint64 expected; };
    for (const Case& c : {Case{"2", 2}, Case{"x", 0}, Case{nullptr, 0}, Case{3, 3}}) {
        Json row = {{"serverUrl", "https://s"}, {"status", c.status}, {"isAdmin", "1"}, {"autoSyncDelay", 5}};
        const OstrelApplication app = OstrelApplication::fromJson(row);
        EXPECT_EQ(app.status, c.expected);
        EXPECT_EQ(app.isAdmin, 1);
        EXPECT_EQ(app.autoSyncDelay, std::optional<double>(5.0));
        EXPECT_EQ(app.systemMessage, QStringLiteral(""));
        EXPECT_EQ(app.toJson()["systemMessage"], "");
        EXPECT_TRUE(app.toJson()["enabledLocalNotifications"].is_null());
    }
    EXPECT_THROW(OstrelApplication::fromJson(Json{{"serverName", 5}}), models::RecordReadError);
    EXPECT_THROW(OstrelApplication::fromJson(Json{{"autoSyncDelay", "soon"}}), models::RecordReadError);

    OstrelApplication a = server("1", "https://same", "u");
    OstrelApplication b = server("2", "https://same", "v");
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ(OstrelApplication().key(), QStringLiteral("null"));
    a.autofillTimeStamp = QStringLiteral("2024-03-05T07:08:09.123");
    EXPECT_EQ(a.getAutofillTimeStamp(), QStringLiteral("2024-03-05 07:08"));
    a.autofillTimeStamp = QStringLiteral("yesterday");
    EXPECT_THROW(a.getAutofillTimeStamp(), std::invalid_argument);
}

TEST(DataSourceRecords, CloudSettingsTravelAsJsonText) {
    BusinessApplication app = cloud("c", "https://c", "u");
    const Json row = app.toJson();
    EXPECT_EQ(row["settings"], R"({"landingVaultId":null})");
    EXPECT_FALSE(BusinessApplication::fromJson(row).settings.landingVaultId);
    app.settings.landingVaultId = QStringLiteral("v");
    EXPECT_EQ(BusinessApplication::fromJson(app.toJson()).settings.landingVaultId, QStringLiteral("v"));
    EXPECT_THROW(BusinessApplication::fromJson(Json{{"settings", 7}}), models::RecordReadError);
}

TEST(DataSourceRecords, LightApplicationsAndDuplicateNames) {
    auto light = [](const char* id, const char* name) {
        LightApplication a;
        if (id)
            a.applicationId = QString::fromLatin1(id);
        a.applicationName = QString::fromLatin1(name);
        return std::optional<LightApplication>(a);
    };
    EXPECT_EQ(duplicateDatasourceNames({light("1", "A"), light("2", "A"), light("3", "B"), std::nullopt, light("4", "")}),
              QSet<QString>{QStringLiteral("A")});
    EXPECT_TRUE(duplicateDatasourceNames({light("1", "A"), light("1", "A")}).isEmpty());
    EXPECT_TRUE(duplicateDatasourceNames({light(nullptr, "A"), light("", "A")}).isEmpty());

    const Json json = {{"applicationId", "1"}, {"applicationName", "A"}, {"applicationType", "Ostrel"}, {"connectedUserDisplay", nullptr}};
    EXPECT_EQ(LightApplication::fromJson(json).toJson(), json);
    try {
        LightApplication::fromJson(Json{{"applicationType", "Local"}});
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("Local")));
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("PasswordVarnex")));
    }
}

TEST(AppDatabase, ServerOperations) {
    StoreTestHome home;
    AppDatabase registry;
    QList<OstrelApplication> refreshed;
    AppDatabase::setMenuBarRefresher({[&](const OstrelApplication& a) { refreshed << a; }, {}});
    QStringList forgotten;
    AppDatabase::setPreAuthForgetter([&](const QString& url) -> QCoro::Task<void> {
        forgotten << url;
        co_return;
    });

    OstrelApplication one = server("s-1", "https://one.example/", "u-1");
    EXPECT_TRUE(runTask(registry.createOstrelApplication(one)));
    EXPECT_EQ(one.serverUrl, QStringLiteral("https://one.example"));
    OstrelApplication two = server("s-2", "https://two.example//", "u-2");
    EXPECT_TRUE(runTask(registry.createOstrelApplication(two)));
    EXPECT_EQ(two.serverUrl, QStringLiteral("https://two.example/"));

    EXPECT_EQ(runTask(registry.getOstrelApplication(QStringLiteral("s-2")))->serverUrl, two.serverUrl);
    EXPECT_FALSE(runTask(registry.getOstrelApplication(QStringLiteral("nobody"))));
    EXPECT_FALSE(runTask(registry.getOstrelApplication()));   // nothing selected
    EXPECT_TRUE(runTask(registry.setSelectedApplicationContext(QStringLiteral("s-1"), *one.serverUrl, QStringLiteral("u-1"), 3)));
    EXPECT_EQ(runTask(registry.getOstrelApplication())->id, QStringLiteral("s-1"));
    EXPECT_TRUE(runTask(registry.ostrelApplicationExists(one)));

    one.display = QStringLiteral("Ann");
    EXPECT_TRUE(runTask(registry.updateOstrelApplication(one)));
    EXPECT_TRUE(runTask(registry.updateOstrelApplicationByUserIdAndUrl(one)));
    OstrelApplication stranger = server("s-9", "https://none.example", "u-9");
    EXPECT_FALSE(runTask(registry.updateOstrelApplication(stranger)));
    EXPECT_EQ(refreshed.size(), 2);
    EXPECT_EQ(runTask(registry.getOstrelApplication(QStringLiteral("s-1")))->display, QStringLiteral("Ann"));

    EXPECT_TRUE(runTask(registry.updateOstrelApplicationSystemMessagePref(QStringLiteral("s-1"), 1, QStringLiteral("h"))));
    EXPECT_EQ(runTask(registry.getOstrelApplication(QStringLiteral("s-1")))->systemMessageHashToHide, QStringLiteral("h"));
    EXPECT_TRUE(runTask(registry.setAllOstrelCurrentNull()));

    OstrelApplication byAddress = two;
    byAddress.id = QStringLiteral("");
    EXPECT_TRUE(runTask(registry.deleteOstrelApplication(byAddress)));
    EXPECT_EQ(forgotten, QStringList{*two.serverUrl});
    EXPECT_FALSE(runTask(registry.deleteOstrelApplication(byAddress)));
    EXPECT_EQ(forgotten.size(), 1);

    // Recents: a known address is updated in place.
    const OstrelRecent recent{one.serverUrl, QStringLiteral("One"), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))};
    runTask(registry.createOstrelRecent(recent));
    runTask(registry.createOstrelRecent(OstrelRecent{one.serverUrl, QStringLiteral("One renamed"), recent.created}));
    const auto recents = runTask(registry.getOstrelRecent());
    ASSERT_EQ(recents.size(), 1);
    EXPECT_EQ(recents[0].serverName, QStringLiteral("One renamed"));
    EXPECT_EQ(recents[0].created, recent.created);
    EXPECT_EQ(runTask(registry.deleteOstrelRecent(recent)), 1);
}

TEST(AppDatabase, CloudOperations) {
    StoreTestHome home;
    AppDatabase registry;
    int refreshes = 0;
    AppDatabase::setMenuBarRefresher({{}, [&](const BusinessApplication&) { ++refreshes; }});

    struct Refusal { const char* id; const char* url; const char* line; };
    const Refusal refusals[] = {
        {"00000000-0000-0000-0000-000000000000", "https://a", "refused invalid atelion id \"00000000-0000-0000-0000-000000000000\" for https://a"},
        {"", "https://a", "refused invalid atelion id \"\" for https://a"},
        {"c-1", "https://a/00000000-0000-0000-0000-000000000000", "refused invalid atelion url \"https://a/00000000-0000-0000-0000-000000000000\" for c-1"},
    };
    for (const Refusal& r : refusals) {
        EXPECT_FALSE(runTask(registry.createBusinessApplication(cloud(r.id, r.url, "u"))));
        EXPECT_TRUE(home.log().contains(QStringLiteral("createBusinessApplication: ") + QString::fromLatin1(r.line))) << r.line;
    }
    BusinessApplication noUrl = cloud("c-1", "", "u");
    noUrl.url.reset();
    EXPECT_FALSE(runTask(registry.createBusinessApplication(noUrl)));
    EXPECT_TRUE(home.log().contains(QStringLiteral("refused invalid atelion url \"null\" for c-1")));
    EXPECT_TRUE(runTask(registry.getAllBusinessApplications()).isEmpty());

    // Three rows of one user and address; the current one survives with its id.
    for (auto [id, current] : {std::pair{"c-a", 0}, std::pair{"c-b", 1}, std::pair{"c-c", 0}}) {
        BusinessApplication app = cloud(id, "https://t.example", "u-1");
        app.isCurrent = current;
        ASSERT_TRUE(runTask(registry.createBusinessApplication(app)));
    }
    BusinessApplication update = cloud("whatever", "https://t.example", "u-1");
    update.name = QStringLiteral("Team");
    EXPECT_TRUE(runTask(registry.updateBusinessApplicationByUserIdAndUrl(update)));
    EXPECT_EQ(update.id, QStringLiteral("c-b"));
    const auto all = runTask(registry.getAllBusinessApplications());
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].id, QStringLiteral("c-b"));
    EXPECT_EQ(all[0].name, QStringLiteral("Team"));
    EXPECT_EQ(refreshes, 1);

    // Two rows with one id: both change, and the update reports failure.
    ASSERT_TRUE(runTask(registry.createBusinessApplication(cloud("c-b", "https://other.example", "u-2"))));
    EXPECT_FALSE(runTask(registry.updateBusinessApplicationById(QStringLiteral("c-b"), update)));
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(runTask(registry.getBusinessApplication(QStringLiteral("missing"))));
    EXPECT_TRUE(runTask(registry.deleteBusinessApplication(update)));
    EXPECT_TRUE(runTask(registry.getAllBusinessApplications()).isEmpty());

    // Recents: one per address, the first row wins.
    runTask(registry.createBusinessRecent(BusinessRecent{QStringLiteral("A"), QStringLiteral("https://r"), {}}));
    runTask(registry.createBusinessRecent(BusinessRecent{QStringLiteral("A"), QStringLiteral("https://r"), {}}));
    runTask(registry.createBusinessRecent(BusinessRecent{QStringLiteral("B"), QStringLiteral("https://r"), {}}));
    auto db = runTask(AppDatabase::database());
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM BusinessRecentConnection")), 2);
    const auto recents = runTask(registry.getBusinessRecent());
    ASSERT_EQ(recents.size(), 1);
    EXPECT_EQ(recents[0].name, QStringLiteral("A"));
}

TEST(AppDatabase, SelectedContextKeepsOneRow) {
    StoreTestHome home;
    AppDatabase registry;
    EXPECT_FALSE(runTask(registry.getSelectedApplicationContext()));
    EXPECT_TRUE(runTask(registry.setSelectedApplicationContext(QStringLiteral("c"), QStringLiteral("https://c"), QStringLiteral("u"), 2)));
    EXPECT_TRUE(runTask(registry.setSelectedApplicationContext(QString(), QString(), QString(), 4)));
    auto db = runTask(AppDatabase::database());
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM SelectedApplicationContext")), 1);
    const auto context = runTask(registry.getSelectedApplicationContext());
    ASSERT_TRUE(context);
    EXPECT_EQ(context->type, 4);
    EXPECT_EQ(context->id, QStringLiteral(""));
}
