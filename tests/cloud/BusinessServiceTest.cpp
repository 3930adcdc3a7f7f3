#include "stores/StoreTestHome.h"

#include "cloud/BusinessService.h"
#include "core/CloudDomains.h"
#include "core/Json.h"
#include "core/PreferenceStore.h"
#include "core/StringHelper.h"
#include "http/HttpClientFactory.h"
#include "http/TokenStorageHelper.h"

#include <gtest/gtest.h>

namespace {

BusinessApplication cloudApp(const char* id, const char* url, const char* userId = nullptr)
{
    BusinessApplication app;
    if (id != nullptr) {
        app.id = QString::fromLatin1(id);
    }
    if (url != nullptr) {
        app.url = QString::fromLatin1(url);
    }
    if (userId != nullptr) {
        app.userId = QString::fromLatin1(userId);
    }
    return app;
}

struct BusinessServiceFixture : ::testing::Test {
    StoreTestHome home;
    AppDatabase db;
    void SetUp() override { CloudDomains::setCurrent(CloudDomains{}); }
    void TearDown() override { CloudDomains::setCurrent(std::nullopt); }
};

TEST_F(BusinessServiceFixture, RefusesTheEmptyIdentifierAsIdOrInTheAddress)
{
    EXPECT_FALSE(runTask(BusinessService::createOrUpdateApplication(
        cloudApp("00000000-0000-0000-0000-000000000000", "https://t.varnex.cloud"))));
    EXPECT_TRUE(home.log().contains(QStringLiteral(
        "createOrUpdateApplication: refused invalid atelion id \"00000000-0000-0000-0000-000000000000\" for https://t.varnex.cloud")));
    EXPECT_FALSE(runTask(BusinessService::createOrUpdateApplication(
        cloudApp("c-1", "https://00000000-0000-0000-0000-000000000000.varnex.cloud"))));
    EXPECT_TRUE(home.log().contains(QStringLiteral("createOrUpdateApplication: refused invalid atelion url ")));
    EXPECT_FALSE(runTask(BusinessService::createOrUpdateApplication(cloudApp("c-1", nullptr))));
    EXPECT_TRUE(runTask(db.getAllBusinessApplications()).isEmpty());
}

TEST_F(BusinessServiceFixture, CreatesThenUpdatesTheRowOfTheSameUserAndAddress)
{
    BusinessApplication app = cloudApp("c-1", "https://t.varnex.cloud", "u-1");
    app.name = QStringLiteral("Team");
    EXPECT_TRUE(runTask(BusinessService::createOrUpdateApplication(app)));
    BusinessApplication again = cloudApp("c-2", "https://t.varnex.cloud", "u-1");
    again.name = QStringLiteral("Renamed");
    EXPECT_TRUE(runTask(BusinessService::createOrUpdateApplication(again)));
    const auto rows = runTask(db.getAllBusinessApplications());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name, std::optional<QString>(QStringLiteral("Renamed")));
    // The first registration also left a recent address and autofill on for it.
    EXPECT_EQ(runTask(db.getBusinessRecent()).size(), 1);
    const Json options =
        Json::parse(PreferenceStore::instance().getString(QStringLiteral("autofillOptions"), QStringLiteral("{}")).toStdString());
    EXPECT_EQ(options["autofillEnabled"]["c-1"], true);
    EXPECT_EQ(options["autofillSyncing"]["c-1"], false);
    runTask(ObjectBoxService::closeAll());
}

TEST_F(BusinessServiceFixture, PendingApplicationsFromTheConfigurationFile)
{
    struct Case {
        const char* name;
        const char* url;
        std::optional<QString> givenName;
        QString storedUrl;
        QString storedName;
    };
    const Case cases[] = {
        {"address with scheme and path", "https://host.example/path", std::nullopt, QStringLiteral("host.example"),
         QStringLiteral("host.example")},
        {"blank name", "team", QStringLiteral("   "), QStringLiteral("team"), QStringLiteral("Quenduvar Cloud")},
        {"given name trimmed", "http://h2.example:8443/x", QStringLiteral("  Ops "), QStringLiteral("h2.example"),
         QStringLiteral("Ops")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<QString> url = QString::fromLatin1(c.url);
        ASSERT_TRUE(runTask(BusinessService::createPendingApplication(url, QStringLiteral("org"), c.givenName)));
        EXPECT_EQ(url, std::optional<QString>(c.storedUrl));
    }
    const auto rows = runTask(db.getAllBusinessApplications());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].url, std::optional<QString>(QStringLiteral("host.example")));
    EXPECT_EQ(rows[0].name, std::optional<QString>(QStringLiteral("host.example")));
    EXPECT_EQ(rows[0].status, 1);
    EXPECT_EQ(rows[0].type, std::optional<QString>(QStringLiteral("Varnex")));
    EXPECT_EQ(rows[0].version, std::optional<QString>(QStringLiteral("2020")));
    EXPECT_EQ(rows[0].organizationId, std::optional<QString>(QStringLiteral("org")));
    EXPECT_EQ(rows[1].name, std::optional<QString>(QStringLiteral("Quenduvar Cloud")));
    EXPECT_EQ(rows[2].name, std::optional<QString>(QStringLiteral("Ops")));
}

TEST_F(BusinessServiceFixture, MigrationOfShortAddresses)
{
    struct Case {
        const char* name;
        const char* url;
        bool staging;
        bool migrated;
        QString after;
    };
    const Case cases[] = {
        {"bare name", "team", false, true, QStringLiteral("https://team.varnex.cloud")},
        {"bare name, staging", "team", true, true, QStringLiteral("https://team.varnex-staging.cloud")},
        {"name with a domain", "team.varnex.quenduvar.net", false, true, QStringLiteral("https://team.varnex.quenduvar.net")},
        {"full address with path", "https://team.varnex.cloud/x", false, false, QStringLiteral("https://team.varnex.cloud/x")},
        {"full address with trailing slash", "HTTPS://Team.Varnex.Cloud/", false, false, QStringLiteral("HTTPS://Team.Varnex.Cloud/")},
        {"other host with scheme", "https://other.example/", false, true, QStringLiteral("https://other.example")},
        {"empty", "", false, false, QString()},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray id = "m-" + QByteArray::number(++n);
        BusinessApplication app = cloudApp(id.constData(), c.url);
        ASSERT_TRUE(runTask(db.createBusinessApplication(app)));
        EXPECT_EQ(runTask(BusinessService::migrateUrl(app, c.staging)), c.migrated);
        EXPECT_EQ(runTask(db.getBusinessApplication(QString::fromLatin1(id)))->url.value_or(QString()), c.after);
    }
    EXPECT_TRUE(home.log().contains(QStringLiteral("URL migration: team -> https://team.varnex.cloud")));
    // A record without id is skipped with its reason.
    EXPECT_FALSE(runTask(BusinessService::migrateUrl(cloudApp(nullptr, "team"), false)));
    EXPECT_TRUE(home.log().contains(QStringLiteral("URL migration skipped for null: ")));
}

TEST_F(BusinessServiceFixture, TheThreeReadersAgreeOnTheConfiguredDomains)
{
    CloudDomains::setCurrent(CloudDomains{QStringLiteral("prod.example"), QStringLiteral("stage.example"),
                                          QStringLiteral("alt.example")});
    EXPECT_EQ(BusinessService::toCloudUrl(QStringLiteral("acme"), false), QStringLiteral("https://acme.prod.example"));
    EXPECT_EQ(HttpClientFactory::toCloudUrl(QStringLiteral("acme"), false), QStringLiteral("https://acme.prod.example"));
    EXPECT_EQ(BusinessService::toCloudUrl(QStringLiteral("acme"), true), QStringLiteral("https://acme.stage.example"));
    // The tenant-name reduction strips what the normalisation added.
    for (bool staging : {false, true}) {
        EXPECT_EQ(StringHelper::cleanVarnexUrl(HttpClientFactory::toCloudUrl(QStringLiteral("acme"), staging)),
                  QStringLiteral("acme"));
    }
    EXPECT_TRUE(BusinessService::isFullUrl(QStringLiteral("https://acme.alt.example")));
    EXPECT_FALSE(BusinessService::isFullUrl(QStringLiteral("https://acme.varnex.cloud")));
    EXPECT_FALSE(BusinessService::isFullUrl(QStringLiteral("https://a.b.prod.example")));
}

TEST_F(BusinessServiceFixture, ConnectionSuccessfulStoresTheFourTokens)
{
    EXPECT_FALSE(runTask(BusinessService::connectionSuccessful(std::nullopt, QStringLiteral("a"), QStringLiteral("k"),
                                                               QStringLiteral("i"), QStringLiteral("r"))));
    int preLogins = 0;
    BusinessService::setPreLogin([&](std::optional<BusinessApplication>) -> QCoro::Task<PreLoginOutcome> {
        ++preLogins;
        co_return PreLoginOutcome{3, false};
    });
    EXPECT_TRUE(runTask(BusinessService::connectionSuccessful(QStringLiteral("c-9"), QStringLiteral("a"),
                                                              std::nullopt, QStringLiteral("i"), QStringLiteral("r"))));
    BusinessService::setPreLogin({});
    EXPECT_EQ(preLogins, 1);
    const auto tokens = runTask(TokenStorageHelper().getTokens(QStringLiteral("c-9")));
    ASSERT_TRUE(tokens.has_value());
    EXPECT_EQ(*tokens, (Json{{"accessToken", "a"}, {"refreshToken", "r"}, {"idToken", "i"}, {"companyKey", nullptr}}));
    EXPECT_TRUE(home.log().contains(QStringLiteral("Cloud pre-login returned forbid reason 3, server error: false")));
}

} // namespace
