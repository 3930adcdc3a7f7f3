#include "core/PreferenceService.h"
#include "core/WindowsAppDataPaths.h"
#include "shell/ConfigurationParser.h"
#include "shell/RegistryDataSourceRegistrar.h"
#include "stores/AppDatabase.h"
#include "stores/ObjectBoxService.h"

#include "support/Async.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <gtest/gtest.h>

// The pre-configuration file against a real registry database.
TEST(RegistryDataSourceRegistrar, APreConfigurationFileRegistersPendingDataSourcesOnce)
{
    TempHome home;
    AppDatabase::close();
    RegistryDataSourceRegistrar::install();
    ASSERT_TRUE(writeTestFile(WindowsAppDataPaths::currentRoamingDirectory() + QStringLiteral("/Config.cfg"), R"({
        "ostrel": ["https://vault.acme.example/", "https://vault.acme.example"],
        "clouds": [{"url": "https://Cloud.Example.com/", "organizationId": "org-1", "name": " Acme "},
                   "cloud.example.com"]
    })"));
    EXPECT_EQ(runTask(ConfigurationParser::parseConfigurationFile()), ConfigurationLoadResult::applied);

    AppDatabase db;
    const QList<OstrelApplication> servers = runTask(db.getAllOstrelApplications());
    ASSERT_EQ(servers.size(), 1);
    EXPECT_EQ(servers[0].serverUrl, QStringLiteral("https://vault.acme.example"));
    EXPECT_EQ(servers[0].name, QStringLiteral("Acme.example"));
    EXPECT_EQ(servers[0].id->size(), 36);
    EXPECT_TRUE(QFileInfo::exists(ObjectBoxService::storeDirectory(*servers[0].id)));

    const QList<BusinessApplication> clouds = runTask(db.getAllBusinessApplications());
    ASSERT_EQ(clouds.size(), 1);
    EXPECT_EQ(clouds[0].url, QStringLiteral("cloud.example.com")); // the host name
    EXPECT_EQ(clouds[0].name, QStringLiteral("Acme"));
    EXPECT_EQ(clouds[0].type, QStringLiteral("Varnex"));
    EXPECT_EQ(clouds[0].version, QStringLiteral("2020"));
    EXPECT_EQ(clouds[0].organizationId, QStringLiteral("org-1"));

    // Applying the same file again finds everything registered.
    EXPECT_EQ(runTask(ConfigurationParser::parseConfigurationFile()), ConfigurationLoadResult::applied);
    EXPECT_EQ(runTask(db.getAllOstrelApplications()).size(), 1);
    EXPECT_EQ(runTask(db.getAllBusinessApplications()).size(), 1);

    runTask(ObjectBoxService::closeAll());
    AppDatabase::close();
    ConfigurationParser::setRegistrar(nullptr);
    PreferenceService::setBusinessApplicationLookup(nullptr);
}
