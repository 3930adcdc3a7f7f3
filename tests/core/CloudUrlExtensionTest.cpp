#include "core/CloudUrlExtension.h"

#include "core/CloudDomains.h"
#include "core/Configuration.h"
#include "core/PreferenceStore.h"
#include "core/StringHelper.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
struct CloudUrlFixture : ::testing::Test {
    TempHome home;
    PreferenceStore store{home.path() + QStringLiteral("/prefs.json")};
    void SetUp() override
    {
        CloudDomains::setCurrent(CloudDomains{QStringLiteral("vx.example"), QStringLiteral("vx-stage.example"),
                                              QStringLiteral("maker.example")});
        Configuration::setPreferences(&store);
    }
    void TearDown() override
    {
        Configuration::setPreferences(nullptr);
        CloudDomains::setCurrent(std::nullopt);
    }
};
} // namespace

TEST_F(CloudUrlFixture, Normalising)
{
    struct Case {
        const char* text;
        std::optional<bool> useStaging;
        const char* expected;
    };
    const Case cases[] = {
        {"acme", false, "https://acme.vx.example"},
        {"acme/", true, "https://acme.vx-stage.example"},
        {"HTTPS://X/", false, "HTTPS://X"},
        {"https://x.example//", false, "https://x.example/"}, // only one slash goes
        {"http://plain.example/", false, "http://plain.example"},
        {"https:/name", false, "https://name.vx.example"},
        {"https:/team.vx-stage.example", false, "https://team.vx-stage.example"},
        {"HtTp:/name", false, "https://name.vx.example"},
        {"https//name", false, "https://name.vx.example"},
        {"http:name", false, "https://http:name.vx.example"}, // a scheme needs at least one "/"
        {"http:/name///", false, "https://name.vx.example"},
        {"name/ ", false, "https://name/.vx.example"}, // trailing slashes go before the blank
        {"  acme  ", false, "https://acme.vx.example"},
        {"team.VX.example", false, "https://team.VX.example"},
        {"team.maker.example/path", true, "https://team.maker.example/path"},
        {"vx.example", false, "https://vx.example.vx.example"}, // the domain needs a "." before it
        {"", false, ""},
        {"///", false, ""},
        {"https://", false, "https:/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CloudUrlExtension::toCloudUrl(QString::fromLatin1(c.text), c.useStaging), QString::fromLatin1(c.expected))
            << c.text;
    }
}

TEST_F(CloudUrlFixture, WithoutAChoiceTheDevelopmentPreferenceDecides)
{
    EXPECT_EQ(CloudUrlExtension::toCloudUrl(QStringLiteral("acme")), QStringLiteral("https://acme.vx.example"));
    store.setBool(QStringLiteral("useDev"), true);
    EXPECT_EQ(CloudUrlExtension::toCloudUrl(QStringLiteral("acme")), QStringLiteral("https://acme.vx-stage.example"));
    EXPECT_EQ(CloudUrlExtension::toCloudUrl(QStringLiteral("acme"), false), QStringLiteral("https://acme.vx.example"));
    Configuration::setPreferences(nullptr);
    EXPECT_THROW(CloudUrlExtension::toCloudUrl(QStringLiteral("acme")), std::logic_error);
    // A full address needs no preference.
    EXPECT_EQ(CloudUrlExtension::toCloudUrl(QStringLiteral("https://a.example/")), QStringLiteral("https://a.example"));
}

TEST_F(CloudUrlFixture, SafeMigrationTargets)
{
    struct Case {
        const char* label;
        const char* target;
        const char* source;
        bool safe;
    };
    const Case cases[] = {
        {"same known apex", "https://new.vx.example", "https://old.vx.example", true},
        {"deeper host, same apex", "https://a.b.vx.example/x", "acme", true},
        {"bare names on the same apex", "beta", "alpha", true},
        {"other known apex", "https://old.vx-stage.example", "https://old.vx.example", false},
        {"known source, custom target", "https://evil.example", "https://old.vx.example", false},
        {"plain http target", "http://new.vx.example", "https://old.vx.example", false},
        {"user information", "https://u:p@new.vx.example", "https://old.vx.example", false},
        {"custom host, other path", "https://vault.corp.test/tenant2", "https://vault.corp.test/tenant1", true},
        {"custom host, explicit default port", "https://vault.corp.test:443/a", "https://vault.corp.test", true},
        {"custom host, other port", "https://vault.corp.test:8443", "https://vault.corp.test", false},
        {"custom host, other host", "https://other.corp.test", "https://vault.corp.test", false},
        {"custom host in capitals", "https://VAULT.corp.test", "https://vault.CORP.test", true},
        {"empty target", "", "https://old.vx.example", false},
        {"unparsable target", "https://exa mple.vx.example", "https://old.vx.example", false},
        {"target without host", "https:///x", "https://old.vx.example", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CloudUrlExtension::isSafeCloudMigrationTargetFrom(QString::fromLatin1(c.target),
                                                                    QString::fromLatin1(c.source), false),
                  c.safe)
            << c.label;
    }
}

TEST_F(CloudUrlFixture, EmptyTenantStagingAndApex)
{
    struct TenantCase {
        const char* text;
        bool empty;
    };
    const TenantCase tenants[] = {
        {"https://a.vx.example/00000000-0000-0000-0000-000000000000", true},
        {"https://a.vx.example/t/00000000-0000-0000-0000-000000000000/", true},
        {"https://a.vx.example/00000000-0000-0000-0000-000000000000/x", false},
        {"https://a.vx.example/", false},
        {"https://a.vx.example", false},
        {"", false},
        {"https://exa mple/00000000-0000-0000-0000-000000000000", false},
    };
    for (const TenantCase& c : tenants) {
        EXPECT_EQ(CloudUrlExtension::hasEmptyCloudTenant(QString::fromLatin1(c.text)), c.empty) << c.text;
    }
    EXPECT_TRUE(CloudUrlExtension::isStagingCloudUrl(QStringLiteral("https://A.VX-STAGE.example")));
    EXPECT_FALSE(CloudUrlExtension::isStagingCloudUrl(QStringLiteral("https://vx-stage.example")));
    EXPECT_FALSE(CloudUrlExtension::isStagingCloudUrl(QStringLiteral("https://a.vx.example")));
    EXPECT_EQ(CloudUrlExtension::apexDomain(QStringLiteral("a.b.vx.example")), QStringLiteral("vx.example"));
    EXPECT_EQ(CloudUrlExtension::apexDomain(QStringLiteral("localhost")), QStringLiteral("localhost"));
}

TEST_F(CloudUrlFixture, TheTenantNameReductionReadsTheSameDomains)
{
    for (const bool staging : {false, true}) {
        const QString full = CloudUrlExtension::toCloudUrl(QStringLiteral("acme"), staging);
        EXPECT_EQ(StringHelper::cleanVarnexUrl(full), QStringLiteral("acme")) << staging;
    }
    CloudDomains::setCurrent(CloudDomains{QStringLiteral("other.example"), QStringLiteral("other-stage.example"),
                                          QStringLiteral("maker.example")});
    EXPECT_EQ(StringHelper::cleanVarnexUrl(CloudUrlExtension::toCloudUrl(QStringLiteral("acme"), false)),
              QStringLiteral("acme"));
}
