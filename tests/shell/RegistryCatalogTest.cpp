#include "shell/RegistryDataSourceCatalog.h"
#include "stores/AppDatabase.h"

#include "support/Async.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

TEST(RegistryDataSourceCatalog, ReadsTheRegistryAndItsSelectedDataSource)
{
    TempHome home;
    AppDatabase::close();
    AppDatabase db;
    OstrelApplication first;
    first.id = QStringLiteral("s1");
    first.serverUrl = QStringLiteral("https://one.example");
    first.userID = QStringLiteral("u1");
    first.name = QStringLiteral("One");
    OstrelApplication second = first;
    second.id = QStringLiteral("s2");
    second.serverUrl = QStringLiteral("https://two.example");
    second.status = 1;
    ASSERT_TRUE(runTask(db.createOstrelApplication(first)));
    ASSERT_TRUE(runTask(db.createOstrelApplication(second)));

    RegistryDataSourceCatalog catalog;
    const auto all = runTask(catalog.getAllOstrelApplications());
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[1].status, 1);
    EXPECT_EQ(all[0].kind, ApplicationType::Ostrel);
    EXPECT_EQ(all[0].userId, QStringLiteral("u1"));

    // No selection: the first server data source.
    EXPECT_EQ(runTask(catalog.currentOstrelApplication())->id, QStringLiteral("s1"));
    ASSERT_TRUE(runTask(catalog.setSelectedApplicationContext({QStringLiteral("s2"), QStringLiteral("https://two.example"),
                                                               QStringLiteral("u1"), 3})));
    EXPECT_EQ(runTask(catalog.currentOstrelApplication())->id, QStringLiteral("s2"));
    EXPECT_EQ(runTask(catalog.getSelectedApplicationContext())->type, 3);
    EXPECT_FALSE(runTask(catalog.currentBusinessApplication()).has_value());
    AppDatabase::close();
}
