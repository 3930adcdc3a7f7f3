#include "StoreTestHome.h"

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Json.h"
#include "core/SecureValueStore.h"
#include "http/TokenStorageHelper.h"
#include "models/QuenduvarAccount.h"
#include "models/RecordReadError.h"
#include "models/TwoFactorEntry.h"
#include "objectdb/Sqlite.h"
#include "stores/AppDatabaseHttpRegistry.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Secure storage in memory, so the test sees exactly what is kept per key.
class MemoryStore : public SecureValueStore {
public:
    explicit MemoryStore(QMap<QString, QString>* backing) : items(backing) {}
    QMap<QString, QString>* items;
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        if (items->contains(key)) {
            co_return items->value(key);
        }
        co_return std::nullopt;
    }
    QCoro::Task<> write(QString key, std::optional<QString> value) override
    {
        if (value) {
            items->insert(key, *value);
        }
        co_return;
    }
    QCoro::Task<bool> remove(QString key) override { co_return items->remove(key) > 0; }
    QCoro::Task<bool> containsKey(QString key) override { co_return items->contains(key); }
};

struct AccountsFixture : ::testing::Test {
    StoreTestHome home;
    ManualClock clock{1'700'000'000'000};
    QMap<QString, QString> secrets;
    AppDatabase db;

    void SetUp() override
    {
        Clock::setInstance(&clock);
        AppDatabase::setAccountTokenStorage(
            [this] { return std::make_unique<TokenStorageHelper>(std::make_unique<MemoryStore>(&secrets)); });
    }
    void TearDown() override
    {
        AppDatabase::setAccountTokenStorage({});
        Clock::setInstance(nullptr);
    }
    Json storedTokens(const QuenduvarAccount& account) const
    {
        return Json::parse(secrets.value(account.tokenStorageKey()).toStdString());
    }
    QList<qint64> selectedFlags()
    {
        QList<qint64> flags;
        for (const auto& a : runTask(db.getAllQuenduvarAccounts())) {
            flags << a.isSelected;
        }
        return flags;
    }
    void exec(const QString& sql)
    {
        auto connection = runTask(AppDatabase::database());
        connection->exec(sql);
    }
};

TEST_F(AccountsFixture, SavingAnEmailAgainUpdatesItsRowForTheSameService)
{
    const auto first = runTask(db.saveQuenduvarAccount(QStringLiteral("a@x.io"), 1, QStringLiteral("Ann"), std::nullopt,
                                                       QStringLiteral("sub-1"), Json::object()));
    const auto production = runTask(db.saveQuenduvarAccount(QStringLiteral("a@x.io"), 0, std::nullopt, std::nullopt,
                                                            std::nullopt, Json::object()));
    EXPECT_NE(first.id, production.id);
    clock.advanceMs(5000);
    const auto again = runTask(db.saveQuenduvarAccount(QStringLiteral("a@x.io"), 1, std::nullopt,
                                                       QStringLiteral("pic"), std::nullopt, Json::object()));
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.createdAt, first.createdAt);
    EXPECT_NE(again.lastAuthenticated, first.lastAuthenticated);
    EXPECT_EQ(again.name, std::optional<QString>(QStringLiteral("Ann"))); // a null name keeps the stored one
    EXPECT_EQ(again.picture, std::optional<QString>(QStringLiteral("pic")));
    EXPECT_EQ(runTask(db.getQuenduvarAccountById(first.id)), again);
    EXPECT_EQ(runTask(db.getSelectedQuenduvarAccount()), again);
    EXPECT_EQ(runTask(db.getAllQuenduvarAccounts()).size(), 2);
    EXPECT_EQ(runTask(db.getQuenduvarAccountByEmail(QStringLiteral("a@x.io"), 0))->isSelected, 0);
}

TEST_F(AccountsFixture, TokensMergeIntoTheStoredMap)
{
    const auto account = runTask(db.saveQuenduvarAccount(
        QStringLiteral("b@x.io"), 0, std::nullopt, std::nullopt, std::nullopt,
        Json{{"accessToken", "a1"}, {"refreshToken", "r1"}, {"expiresAt", "2030-01-01T00:00:00.000"}}));
    const QString expiresLater =
        DateTime::fromQDateTime(clock.nowLocal().addSecs(3600)).toIso8601();

    struct Case {
        const char* name;
        Json stored;
        Json incoming;
        Json expected;
    };
    const std::string inOneHour = expiresLater.toStdString();
    const Case cases[] = {
        {"wire names, stored refresh kept, debug expiry dropped, new expiry in one hour",
         Json{{"refreshToken", "r1"}},
         Json{{"access_token", "a2"}, {"debugRefreshTokenExpiry", "x"}},
         Json{{"refreshToken", "r1"}, {"accessToken", "a2"}, {"expiresAt", inOneHour}}},
        {"own name wins over the wire name; null values are absent",
         Json{{"expiresAt", "E"}},
         Json{{"idToken", "i1"}, {"id_token", "i2"}, {"refreshToken", nullptr}, {"keyPair", "kp"}},
         Json{{"expiresAt", "E"}, {"idToken", "i1"}, {"keyPair", "kp"}}},
        {"stored debug entries go too; a new expiry replaces the stored one",
         Json{{"debugAccessTokenExpiry", "d"}, {"expiresAt", "old"}},
         Json{{"user_private_key", "pk"}, {"expiresAt", "new"}},
         Json{{"expiresAt", "new"}, {"user_private_key", "pk"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppDatabase::mergeQuenduvarAccountTokens(c.stored, c.incoming), c.expected);
    }

    // Through the save: the stored refresh token survives a map with only access_token.
    runTask(db.saveQuenduvarAccount(QStringLiteral("b@x.io"), 0, std::nullopt, std::nullopt, std::nullopt,
                                    Json{{"access_token", "access-secret-2"}, {"debugRefreshTokenExpiry", "x"}}));
    const Json stored = storedTokens(account);
    EXPECT_EQ(stored.value("accessToken", ""), "access-secret-2");
    EXPECT_EQ(stored.value("refreshToken", ""), "r1");
    EXPECT_EQ(stored.value("expiresAt", ""), "2030-01-01T00:00:00.000");
    EXPECT_FALSE(stored.contains("debugRefreshTokenExpiry"));
    EXPECT_EQ(runTask(db.getQuenduvarAccountTokens(account.id)), std::optional<Json>(stored));
    // Without any expiry anywhere: one hour after the save.
    const auto fresh = runTask(db.saveQuenduvarAccount(QStringLiteral("c@x.io"), 0, std::nullopt, std::nullopt,
                                                       std::nullopt, Json{{"access_token", "a"}}));
    EXPECT_EQ(storedTokens(fresh).value("expiresAt", ""), inOneHour);
    // The log names the account and its key, never a token.
    EXPECT_TRUE(home.log().contains(QStringLiteral("_saveQuenduvarAccountTokens - Saving tokens for c@x.io with key: quenduvar_account.") + fresh.id));
    EXPECT_FALSE(home.log().contains(QStringLiteral("access-secret")));
}

TEST_F(AccountsFixture, SwitchingAndDeleting)
{
    const auto a = runTask(db.saveQuenduvarAccount(QStringLiteral("a@x.io"), 0, std::nullopt, std::nullopt,
                                                   std::nullopt, Json{{"access_token", "t"}}));
    const auto b = runTask(db.saveQuenduvarAccount(QStringLiteral("b@x.io"), 0, std::nullopt, std::nullopt,
                                                   std::nullopt, Json::object()));
    EXPECT_FALSE(runTask(db.switchAccount(QStringLiteral("nobody"))).has_value());
    EXPECT_EQ(runTask(db.getSelectedQuenduvarAccount())->id, b.id);

    clock.advanceMs(1000);
    const auto switched = runTask(db.switchAccount(a.id));
    ASSERT_TRUE(switched.has_value());
    EXPECT_EQ(switched->isSelected, 1);
    EXPECT_EQ(runTask(db.getSelectedQuenduvarAccount()), switched);
    EXPECT_EQ(selectedFlags(), (QList<qint64>{1, 0}));

    EXPECT_TRUE(runTask(db.deleteQuenduvarAccount(a.id)));
    EXPECT_FALSE(secrets.contains(a.tokenStorageKey()));
    EXPECT_FALSE(runTask(db.getSelectedQuenduvarAccount()).has_value()); // nothing selected in its place
    EXPECT_FALSE(runTask(db.deleteQuenduvarAccount(a.id)));
    EXPECT_FALSE(runTask(db.getQuenduvarAccountTokens(a.id)).has_value());
}

TEST_F(AccountsFixture, RowsWithNullsAndWrongTypes)
{
    exec(QStringLiteral("INSERT INTO QuenduvarAccounts (id, email, isSelected, isStaging) VALUES ('n', 'n@x.io', NULL, NULL)"));
    const auto nulls = runTask(db.getQuenduvarAccountById(QStringLiteral("n")));
    ASSERT_TRUE(nulls.has_value());
    EXPECT_EQ(nulls->isSelected, 0);
    EXPECT_EQ(nulls->isStaging, 0);
    EXPECT_FALSE(nulls->createdAt.isEmpty());
    EXPECT_FALSE(runTask(db.getSelectedQuenduvarAccount()).has_value());

    // A TEXT column turns numbers into text; only bytes stay something else.
    exec(QStringLiteral("INSERT INTO QuenduvarAccounts (id, email) VALUES ('w', x'41')"));
    EXPECT_THROW(runTask(db.getQuenduvarAccountById(QStringLiteral("w"))), models::RecordReadError);
    // The text form leaves the picture and the times out.
    EXPECT_EQ(nulls->toString(),
              QStringLiteral("QuenduvarAccount(id: n, email: n@x.io, name: null, subject: null, isSelected: 0, isStaging: 0)"));
}

TEST_F(AccountsFixture, PushAndSingleSignOnEntries)
{
    exec(QStringLiteral(
        "INSERT INTO SorvaneEntries (id, name, account, push, type, entryOrder, imageCustom) VALUES "
        "('p', 'Push', 'a', 1, 'totp', '2', '0a0b'),"
        "('bad', 'Bad', NULL, 1, 'other', NULL, NULL),"
        "('s', NULL, NULL, 0, 'sso', NULL, x'0a0b'),"
        "('h', 'Hotp', NULL, NULL, 'hotp', NULL, NULL)"));
    const auto entries = runTask(AppDatabase::getPushNotificationEntries());
    ASSERT_EQ(entries.size(), 3);
    ASSERT_TRUE(entries[0].has_value());
    EXPECT_EQ(entries[0]->type, TwoFactorEntryType::totp);
    EXPECT_EQ(entries[0]->imageCustom, QByteArray("\x0a\x0b", 2));
    EXPECT_FALSE(entries[1].has_value());
    ASSERT_TRUE(entries[2].has_value());
    EXPECT_EQ(entries[2]->name, QString());
    EXPECT_EQ(entries[2]->entryOrder, QStringLiteral("0"));
    EXPECT_EQ(entries[2]->imageCustom, QByteArray("\x0a\x0b", 2));
    EXPECT_EQ(entries[0]->toJson()["imageCustom"], "0A0B");
    EXPECT_EQ(entries[2]->toJson()["imageCustom"], "0A0B");
    EXPECT_EQ(home.log().count(QStringLiteral("Error getPushNotificationEntries: ")), 1);

    EXPECT_TRUE(runTask(AppDatabase::deletePushNotificationEntry(QStringLiteral("p"))));
    EXPECT_FALSE(runTask(AppDatabase::deletePushNotificationEntry(QStringLiteral("p"))));
}

TEST_F(AccountsFixture, TheHttpRegistryReadsDataSourcesByExactIdAndAccounts)
{
    BusinessApplication cloud;
    cloud.id = QStringLiteral("c-1");
    cloud.url = QStringLiteral("https://t.example");
    cloud.hash = QStringLiteral("h");
    ASSERT_TRUE(runTask(db.createBusinessApplication(cloud)));
    BusinessApplication other = cloud;
    other.id = QStringLiteral("c-10");
    other.url = QStringLiteral("https://u.example");
    ASSERT_TRUE(runTask(db.createBusinessApplication(other)));
    OstrelApplication server;
    server.id = QStringLiteral("s-1");
    server.serverUrl = QStringLiteral("https://srv.example");
    server.serverVersion = QStringLiteral("11.2");
    ASSERT_TRUE(runTask(db.createOstrelApplication(server)));

    AppDatabaseHttpRegistry registry;
    // Nothing selected yet: no data source, not the first row.
    EXPECT_FALSE(runTask(registry.businessApplication(std::nullopt)).has_value());
    ASSERT_TRUE(runTask(db.setSelectedApplicationContext(QStringLiteral("c-10"), QString(), QString(), 2)));
    const auto selected = runTask(registry.businessApplication(std::nullopt));
    ASSERT_TRUE(selected.has_value());
    EXPECT_EQ(selected->url, QStringLiteral("https://u.example"));
    EXPECT_EQ(runTask(registry.businessApplication(QStringLiteral("c-1")))->hash, QStringLiteral("h"));
    EXPECT_FALSE(runTask(registry.businessApplication(QStringLiteral("c"))).has_value());
    EXPECT_EQ(runTask(registry.allBusinessApplications()).size(), 2);
    const auto srv = runTask(registry.ostrelApplication(QStringLiteral("s-1")));
    ASSERT_TRUE(srv.has_value());
    EXPECT_EQ(srv->accessUri, QStringLiteral("https://srv.example"));
    EXPECT_EQ(srv->serverVersion, QStringLiteral("11.2"));
    EXPECT_EQ(runTask(registry.selectedApplicationContext())->id, std::optional<QString>(QStringLiteral("c-10")));

    const auto account = runTask(db.saveQuenduvarAccount(QStringLiteral("a@x.io"), 1, std::nullopt, std::nullopt,
                                                         std::nullopt, Json::object()));
    const auto info = runTask(registry.quenduvarAccount(account.id));
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->email, QStringLiteral("a@x.io"));
    EXPECT_EQ(info->isStaging, 1);
    EXPECT_EQ(info->tokenStorageKey(), account.tokenStorageKey());
    runTask(registry.setAccountLastAuthenticated(account.id, QStringLiteral("2031-02-03T04:05:06.000")));
    EXPECT_EQ(runTask(db.getQuenduvarAccountById(account.id))->lastAuthenticated,
              QStringLiteral("2031-02-03T04:05:06.000"));
}

TEST(TwoFactorEntryRecord, ReadsWritesAndOrders)
{
    const Json row{{"id", "1"}, {"name", "N"}, {"imageType", "Web"}, {"pending", 2.0}, {"type", "sso"}};
    const TwoFactorEntry entry = TwoFactorEntry::fromJson(row);
    EXPECT_EQ(entry.imageType, SorvaneImageType::Web);
    EXPECT_EQ(entry.pending, 2);
    const Json written = entry.toJson();
    EXPECT_EQ(written.size(), 25u);
    EXPECT_EQ(written.begin().key(), "id");
    EXPECT_EQ(written["type"], "sso");
    EXPECT_TRUE(written["token"].is_null());
    EXPECT_EQ(TwoFactorEntry::fromJson(written), entry);

    const std::pair<const char*, Json> bad[] = {
        {"unknown image type", Json{{"id", "1"}, {"imageType", "Big"}}},
        {"number in a text", Json{{"id", "1"}, {"issuer", 5}}},
        {"text in a number", Json{{"id", "1"}, {"push", "1"}}},
        {"odd hex", Json{{"id", "1"}, {"imageCustom", "0a0"}}},
        {"not hex", Json{{"id", "1"}, {"imageCustom", "zz"}}},
    };
    for (const auto& [name, value] : bad) {
        SCOPED_TRACE(name);
        EXPECT_THROW(TwoFactorEntry::fromJson(value), models::RecordReadError);
    }
    EXPECT_EQ(Uint8ListConverter::toJson(QByteArray("\x0a\xff", 2)), "0AFF");
    EXPECT_EQ(Uint8ListConverter::fromJson(Json::array({10, 255})), QByteArray("\x0a\xff", 2));

    TwoFactorEntry a;
    a.name = QStringLiteral("Mail");
    a.account = QStringLiteral("b");
    TwoFactorEntry b;
    b.name = QStringLiteral("mail");
    b.account = QStringLiteral("A");
    EXPECT_GT(a.compareTo(b), 0);
    EXPECT_LT(b.compareTo(a), 0);
    b.account.reset();
    EXPECT_GT(a.compareTo(b), 0);
}

} // namespace
