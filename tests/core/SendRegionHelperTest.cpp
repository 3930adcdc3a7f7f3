#include "core/SendRegionHelper.h"

#include "core/Configuration.h"
#include "core/PolicyManager.h"
#include "core/PreferenceStore.h"
#include "core/WindowsGpoServices.h"
#include "support/Async.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
using R = QuenduvarSendRegion;

struct SendRegionFixture : ::testing::Test {
    TempHome home;
    PreferenceStore store{home.path() + QStringLiteral("/prefs.json")};
    void SetUp() override
    {
        ServiceSettings settings;
        settings.sendRegions = {{QStringLiteral("com"), QStringLiteral("https://send.example.com")},
                                {QStringLiteral("eu"), QStringLiteral("https://send.example.eu")},
                                {QStringLiteral("xyz"), QStringLiteral("https://send.example.xyz")}};
        ServiceSettings::setCurrent(settings);
        Configuration::setPreferences(&store);
        PolicyManager::instance().resetForTests();
    }
    void TearDown() override
    {
        Configuration::setPreferences(nullptr);
        ServiceSettings::setCurrent(std::nullopt);
        PolicyManager::instance().resetForTests();
    }
    void setPolicy(const char* value)
    {
        ASSERT_TRUE(writeTestFile(WindowsGpoServices::machinePolicyFile(),
                                  QByteArray("{\"forceQuenduvarSendRegion\": ") + value + "}"));
        PolicyManager::instance().resetForTests();
        runTask(PolicyManager::instance().loadAllPolicies());
    }
};
} // namespace

TEST_F(SendRegionFixture, ChoiceOfRegion)
{
    struct Case {
        const char* label;
        const char* policy; // nullptr: none
        std::optional<bool> useDev;
        std::optional<QString> stored;
        R selected;
        QList<R> selectable;
        bool forced;
    };
    const QList<R> two{R::com, R::eu};
    const QList<R> three{R::com, R::eu, R::xyz};
    const Case cases[] = {
        {"nothing set", nullptr, std::nullopt, std::nullopt, R::com, two, false},
        {"developer switch", nullptr, true, std::nullopt, R::xyz, three, false},
        {"stored staging without the switch", nullptr, false, QStringLiteral("xyz"), R::com, two, false},
        {"stored eu", nullptr, std::nullopt, QStringLiteral("eu"), R::eu, two, false},
        {"stored name in capitals", nullptr, std::nullopt, QStringLiteral("EU"), R::com, two, false},
        {"policy 2 beats a stored com", "2", std::nullopt, QStringLiteral("com"), R::eu, two, true},
        {"policy 1 beats staging", "\"1\"", true, QStringLiteral("xyz"), R::com, three, true},
        {"policy 3 forces nothing", "3", std::nullopt, QStringLiteral("eu"), R::eu, two, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        store.clear();
        if (c.policy) {
            setPolicy(c.policy);
        } else {
            PolicyManager::instance().resetForTests();
        }
        if (c.useDev) {
            store.setBool(QStringLiteral("useDev"), *c.useDev);
        }
        if (c.stored) {
            store.setString(SendRegionHelper::kRegionKey, *c.stored);
        }
        EXPECT_EQ(SendRegionHelper::selectedRegion(), c.selected);
        EXPECT_EQ(SendRegionHelper::selectableRegions(), c.selectable);
        EXPECT_EQ(SendRegionHelper::isForcedByPolicy(), c.forced);
        EXPECT_EQ(SendRegionHelper::activeSendBaseUrl(), QuenduvarSendRegionInfo::baseUrl(c.selected));
        EXPECT_EQ(SendRegionHelper::isActiveRegionStaging(), c.selected == R::xyz);
        if (c.forced) {
            EXPECT_EQ(SendRegionHelper::atelionSendBaseUrl(), QuenduvarSendRegionInfo::baseUrl(c.selected));
        }
    }
}

TEST_F(SendRegionFixture, TheInheritedAddressCountsOnlyThroughItsRegion)
{
    store.setString(SendRegionHelper::kRegionKey, QStringLiteral("com"));
    struct Case {
        std::optional<QString> inherited;
        const char* sendBase;
    };
    const Case cases[] = {
        {QStringLiteral("  HTTPS://SEND.EXAMPLE.EU/api/v1 "), "https://send.example.eu"},
        {QStringLiteral("https://send.example.xyz"), "https://send.example.xyz"},
        {QStringLiteral("https://send.example.eu.evil.test/x"), "https://send.example.com"},
        {QStringLiteral("https://other.example/"), "https://send.example.com"},
        {QString(), "https://send.example.com"},
        {std::nullopt, "https://send.example.com"},
    };
    for (const Case& c : cases) {
        SendRegionHelper::cacheInheritedSendUrl(c.inherited);
        EXPECT_EQ(SendRegionHelper::atelionSendBaseUrl(), QString::fromLatin1(c.sendBase)) << c.inherited.value_or("none").toStdString();
        EXPECT_EQ(SendRegionHelper::selectedRegion(), R::com);
    }
    EXPECT_FALSE(store.contains(SendRegionHelper::kInheritedUrlKey));
    setPolicy("1");
    SendRegionHelper::cacheInheritedSendUrl(QStringLiteral("https://send.example.eu"));
    EXPECT_EQ(SendRegionHelper::atelionSendBaseUrl(), QStringLiteral("https://send.example.com"));

    // A server's data-source setting: 0, 1, 2 name the regions, anything else removes it.
    const std::pair<std::optional<qint64>, std::optional<QString>> codes[] = {
        {0, QStringLiteral("https://send.example.com")}, {1, QStringLiteral("https://send.example.eu")},
        {2, QStringLiteral("https://send.example.xyz")}, {3, std::nullopt}, {-1, std::nullopt}, {std::nullopt, std::nullopt}};
    for (const auto& [code, stored] : codes) {
        SendRegionHelper::cacheInheritedSendRegionCode(code);
        EXPECT_EQ(SendRegionHelper::inheritedSendUrl(), stored);
    }
}

TEST_F(SendRegionFixture, NamesAddressesAndTheMissingPreferenceStore)
{
    EXPECT_EQ(QuenduvarSendRegionInfo::fromName(QStringLiteral("eu")), R::eu);
    EXPECT_EQ(QuenduvarSendRegionInfo::fromName(QStringLiteral("fr")), std::nullopt);
    EXPECT_EQ(QuenduvarSendRegionInfo::fromUrl(QStringLiteral("https://send.example.comx")), std::nullopt);
    EXPECT_EQ(QuenduvarSendRegionInfo::labelKey(R::com), QStringLiteral("lblQuenduvarSendRegionCanada"));
    SendRegionHelper::setSelectedRegion(R::eu);
    EXPECT_EQ(store.getString(SendRegionHelper::kRegionKey), QStringLiteral("eu"));
    // Without a configured address the region falls back to the maker's placeholder.
    ServiceSettings::setCurrent(ServiceSettings{});
    EXPECT_EQ(QuenduvarSendRegionInfo::baseUrl(R::eu), QStringLiteral("https://send.quenduvar.eu"));
    Configuration::setPreferences(nullptr);
    EXPECT_THROW(SendRegionHelper::selectedRegion(), std::logic_error);
}
