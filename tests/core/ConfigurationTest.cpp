#include "core/Configuration.h"

#include "core/CloudDomains.h"
#include "core/InstallationSettings.h"
#include "core/PreferenceStore.h"
#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
struct ConfigurationFixture : ::testing::Test {
    TempHome home;
    PreferenceStore store{home.path() + QStringLiteral("/prefs.json")};
    void SetUp() override
    {
        LogHelper::dispose(); // the log follows this home
        CloudDomains::setCurrent(CloudDomains{});
    }
    void TearDown() override
    {
        CloudDomains::setCurrent(std::nullopt);
        ServiceSettings::setCurrent(std::nullopt);
    }
};

QString answer(const Configuration& c, const char* key) { return c.text(QString::fromLatin1(key)).value_or(QStringLiteral("<none>")); }
} // namespace

TEST_F(ConfigurationFixture, BothTablesHoldTheSameSeventeenKeysAndTheFixedServerValues)
{
    ServiceSettings settings;
    settings.production[QStringLiteral("oidc_client_id")] = QStringLiteral("PRODclient0123456789abcd");
    settings.development[QStringLiteral("oidc_client_id")] = QStringLiteral("DEVclient0123456789abcde");
    const Configuration c(&store, settings);
    EXPECT_EQ(Configuration::kKeys.size(), 17);
    for (const QString& key : Configuration::kKeys) {
        EXPECT_TRUE(c.productionTable().contains(key)) << key.toStdString();
        EXPECT_TRUE(c.developmentTable().contains(key)) << key.toStdString();
        if (key.startsWith(QLatin1String("ostrel_")) || key == QLatin1String("pwned_url") ||
            key == QLatin1String("release_notes_url") || key == QLatin1String("oidc_redirect_url")) {
            EXPECT_EQ(c.productionTable().value(key), c.developmentTable().value(key)) << key.toStdString();
        }
    }
    EXPECT_EQ(answer(c, "ostrel_grant_type"), QStringLiteral("urn:ietf:params:oauth:grant-type:device_code"));
    EXPECT_EQ(answer(c, "ostrel_scopes"), QStringLiteral("openid offline_access"));
    EXPECT_TRUE(answer(c, "oidc_redirect_url").endsWith(QStringLiteral("/op/success")));
    EXPECT_TRUE(answer(c, "pwned_url").startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(answer(c, "pwned_url").endsWith(QStringLiteral("/range/")));
    EXPECT_TRUE(answer(c, "support_chat_url").endsWith(QStringLiteral("?source=atelion")));
    EXPECT_EQ(answer(c, "cloud_base_url"), QStringLiteral("https://varnex.cloud/api"));
    // The scope lists differ only in where the public-key scope stands.
    const QStringList production = c.productionTable().value(QStringLiteral("oidc_scopes")).toStringList();
    const QStringList development = c.developmentTable().value(QStringLiteral("oidc_scopes")).toStringList();
    EXPECT_EQ(production.indexOf(QStringLiteral("cendrel:user:pubkey")), 3);
    EXPECT_EQ(development.indexOf(QStringLiteral("cendrel:user:pubkey")), 5);
    EXPECT_EQ(QSet<QString>(production.begin(), production.end()), QSet<QString>(development.begin(), development.end()));
    EXPECT_EQ(production.size(), 9);
}

TEST_F(ConfigurationFixture, TheEnvironmentAndTheDevelopmentIdentityAddressChooseTheAnswer)
{
    ServiceSettings settings;
    settings.production[QStringLiteral("oidc_url")] = QStringLiteral("id.example");
    settings.development[QStringLiteral("oidc_url")] = QStringLiteral("id-staging.example");
    settings.production[QStringLiteral("oidc_client_id")] = QStringLiteral("PRODclient0123456789abcd");
    struct Case {
        const char* label;
        std::optional<bool> useDev;
        std::optional<QString> devCendrelUrl;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"production by default", std::nullopt, std::nullopt, "oidc_url", "id.example"},
        {"development table", true, std::nullopt, "oidc_url", "id-staging.example"},
        {"dev identity address wins", true, QStringLiteral("my-id.local:8443"), "oidc_url", "my-id.local:8443"},
        {"an empty dev address is not used", true, QString(), "oidc_url", "id-staging.example"},
        {"dev address only in development", false, QStringLiteral("my-id.local"), "oidc_url", "id.example"},
        {"dev address touches only oidc_url", true, QStringLiteral("my-id.local"), "cloud_base_url", "https://varnex-staging.cloud/api"},
        // A key the development table lacks comes from production.
        {"unset in development", true, std::nullopt, "oidc_client_id", "PRODclient0123456789abcd"},
        {"unknown key", true, std::nullopt, "no_such_key", "<none>"},
        {"unknown key in production", false, std::nullopt, "no_such_key", "<none>"},
    };
    for (const Case& c : cases) {
        store.clear();
        if (c.useDev) {
            store.setBool(QStringLiteral("useDev"), *c.useDev);
        }
        if (c.devCendrelUrl) {
            store.setString(QStringLiteral("devCendrelUrl"), *c.devCendrelUrl);
        }
        const Configuration configuration(&store, settings);
        EXPECT_EQ(answer(configuration, c.key), QString::fromLatin1(c.expected)) << c.label;
        const std::optional<QVariant> async = runTask(configuration.environementVariable(QString::fromLatin1(c.key)));
        EXPECT_EQ(async.has_value(), QString::fromLatin1(c.expected) != QStringLiteral("<none>")) << c.label;
    }
}

TEST_F(ConfigurationFixture, UnsetClientIdentifiersAnswerNone)
{
    const Configuration c(&store, ServiceSettings{});
    EXPECT_EQ(c.value(QStringLiteral("oidc_client_id")), std::nullopt);
    store.setBool(QStringLiteral("useDev"), true);
    EXPECT_EQ(c.value(QStringLiteral("oidc_client_id")), std::nullopt);
}

TEST_F(ConfigurationFixture, WithoutThePreferenceStoreLookupsRaise)
{
    Configuration::setPreferences(nullptr);
    const Configuration c;
    try {
        (void)c.value(QStringLiteral("oidc_url"));
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "RefHolder not initialized");
    }
    EXPECT_THROW(runTask(c.environementVariable(QStringLiteral("oidc_url"))), std::logic_error);
    Configuration::setPreferences(&store);
    EXPECT_TRUE(Configuration().value(QStringLiteral("oidc_url")).has_value());
    Configuration::setPreferences(nullptr);
}

TEST_F(ConfigurationFixture, InstallationSettingsAreCheckedBeforeUse)
{
    const QByteArray text = R"({
      "services": {
        "production": {
          "oidc_url": "id.example",
          "oidc_client_id": "PRODclient0123456789abcd",
          "oidc_scopes": ["openid", "email"],
          "pwned_url": "http://range.example/range/",
          "ostrel_token_url": "evil/token",
          "cloud_base_url": 42,
          "secret_key_typo": "x"
        },
        "development": {
          "oidc_scopes": ["openid", "has space"],
          "pwned_url": "https://range.example/range/",
          "quenduvar_send": "  "
        }
      },
      "telemetry": {"url": "https://telemetry.example/_bulk", "user": "u", "password": "p4ss-w0rd"},
      "supportMailbox": "help@example.org"
    })";
    const ServiceSettings s = ServiceSettings::fromInstallationText(text);
    EXPECT_EQ(s.production.value(QStringLiteral("oidc_url")).toString(), QStringLiteral("id.example"));
    EXPECT_EQ(s.production.value(QStringLiteral("oidc_scopes")).toStringList(),
              QStringList({QStringLiteral("openid"), QStringLiteral("email")}));
    // Not https, fixed by the protocol, not a text, unknown: all dropped.
    for (const char* key : {"pwned_url", "ostrel_token_url", "cloud_base_url", "secret_key_typo"}) {
        EXPECT_FALSE(s.production.contains(QString::fromLatin1(key))) << key;
    }
    EXPECT_EQ(s.development.value(QStringLiteral("pwned_url")).toString(), QStringLiteral("https://range.example/range/"));
    EXPECT_FALSE(s.development.contains(QStringLiteral("oidc_scopes")));
    EXPECT_FALSE(s.development.contains(QStringLiteral("quenduvar_send")));
    EXPECT_TRUE(s.telemetry.isUsable());
    EXPECT_EQ(s.telemetry.user, QStringLiteral("u"));
    EXPECT_EQ(s.supportMailbox, QStringLiteral("help@example.org"));
    // The values (a password among them) never reach the log; the offending keys do.
    const QString log = readLogFile();
    EXPECT_FALSE(log.contains(QStringLiteral("p4ss-w0rd")));
    EXPECT_FALSE(log.contains(QStringLiteral("secret_key_typo")));
    EXPECT_TRUE(log.contains(QStringLiteral("\"pwned_url\" is not an https address")));

    const Configuration c(&store, s);
    EXPECT_EQ(answer(c, "oidc_client_id"), QStringLiteral("PRODclient0123456789abcd"));
    EXPECT_EQ(answer(c, "oidc_scopes"), QStringLiteral("openid email"));
    EXPECT_TRUE(answer(c, "ostrel_token_url") == QStringLiteral("api/connect/token"));
}

TEST_F(ConfigurationFixture, TelemetryNeedsAnHttpsAddressWithoutUserInformation)
{
    struct Case {
        const char* url;
        bool usable;
    };
    const Case cases[] = {
        {"https://t.example/_bulk", true},
        {"HTTPS://t.example", true},
        {"http://t.example/_bulk", false},
        {"https://user:pw@t.example/", false},
        {"https:///nohost", false},
        {"", false},
        {"not a url", false},
    };
    for (const Case& c : cases) {
        const QByteArray doc = QByteArray(R"({"telemetry": {"url": ")") + c.url + R"(", "user": "u", "password": "p"}})";
        const ServiceSettings s = ServiceSettings::fromInstallationText(doc);
        EXPECT_EQ(s.telemetry.isUsable(), c.usable) << c.url;
        if (!c.usable) {
            // Credentials are not kept for an address they must not be sent to.
            EXPECT_TRUE(s.telemetry.password.isEmpty()) << c.url;
        }
    }
    EXPECT_FALSE(readLogFile().contains(QStringLiteral("user:pw")));
}

TEST_F(ConfigurationFixture, CurrentSettingsComeFromTheInstallationFile)
{
    ServiceSettings::setCurrent(std::nullopt);
    EXPECT_EQ(ServiceSettings::current(), ServiceSettings{});
    ServiceSettings::setCurrent(std::nullopt);
    QDir().mkpath(QFileInfo(InstallationSettings::filePath()).absolutePath());
    QFile f(InstallationSettings::filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"services": {"production": {"quenduvar_send": "https://send.example"}}})");
    f.close();
    EXPECT_EQ(Configuration(&store).text(QStringLiteral("quenduvar_send")), QStringLiteral("https://send.example"));
}
