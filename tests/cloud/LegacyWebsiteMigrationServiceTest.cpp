#include "cloud/EntryPermissionPort.h"
#include "cloud/LegacyWebsiteMigrationService.h"
#include "core/FeatureEventPort.h"

#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"

#include <QCoroTimer>
#include <QTimer>

#include <gtest/gtest.h>

using models::DecryptedEntry;

namespace {

using EntryList = QList<std::shared_ptr<DecryptedEntry>>;

std::shared_ptr<DecryptedEntry> legacyEntry(const QString& id, const char* kindInfos = R"([{"DataEntryConnectionType": 11}])")
{
    auto entry = std::make_shared<DecryptedEntry>();
    entry->setId(id);
    Json settings = Json::parse(R"({"ConnectionType": 32, "DataEntry": {"Url": "https://site.example"}})");
    settings["ID"] = id.toStdString();
    settings["DataEntry"]["ConnectionTypeInfos"] = Json::parse(kindInfos);
    entry->setConnection(models::Connection::fromJson(settings));
    models::EntryMetaData metadata;
    metadata.setConnectionType(32);
    entry->setMetadata(metadata);
    return entry;
}

models::Vault vault(const QString& id = QStringLiteral("v1"))
{
    models::Vault v;
    v.setId(id);
    v.setName(QStringLiteral("Main"));
    return v;
}

// Lets every entry be edited except those listed.
struct Permissions : EntryPermissionPort {
    QSet<QString> denied;
    bool canOnEntry(models::EntryPermissionType permission, const CloudUserInfo&, const models::Vault&,
                    const DecryptedEntry& entry) override
    {
        EXPECT_EQ(permission, models::EntryPermissionType::EditEntries);
        return !denied.contains(entry.id().value_or(QString()));
    }
};

struct FeatureEvents : FeatureEventPort {
    QList<FeatureEvent> events;
    void writeFeatureEvent(const FeatureEvent& event) override { events.append(event); }
};

// A back end that answers each save after a turn of the event loop, counting how
// many saves wait at the same time, and fails those whose entry id it is told to.
struct SaveDouble {
    QSet<QString> failing;
    QStringList saved;
    int inFlight = 0;
    int maxInFlight = 0;

    LegacyWebsiteMigrationService::SaveEntry operation()
    {
        return [this](DecryptedEntry entry) -> QCoro::Task<std::optional<DecryptedEntry>> {
            ++inFlight;
            maxInFlight = std::max(maxInFlight, inFlight);
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(1);
            co_await timer;
            --inFlight;
            const QString id = entry.id().value_or(QString());
            if (failing.contains(id))
                co_return std::nullopt;
            saved.append(id);
            co_return entry;
        };
    }
};

class LegacyWebsiteMigration : public ::testing::Test {
protected:
    void SetUp() override
    {
        permissions = std::make_shared<Permissions>();
        events = std::make_shared<FeatureEvents>();
        EntryPermissionPort::set(permissions);
        FeatureEventPort::set(events);
    }
    void TearDown() override
    {
        EntryPermissionPort::set(nullptr);
        FeatureEventPort::set(nullptr);
    }

    TempHome home;
    std::shared_ptr<Permissions> permissions;
    std::shared_ptr<FeatureEvents> events;
    SaveDouble backEnd;
};

} // namespace

TEST_F(LegacyWebsiteMigration, ConvertsWhatSavesAndReportsTheRest)
{
    EntryList entries;
    for (int i = 0; i < 40; ++i)
        entries.append(legacyEntry(QStringLiteral("e%1").arg(i)));
    entries.insert(5, nullptr);
    entries.append(legacyEntry(QStringLiteral("two-infos"), R"([{"DataEntryConnectionType": 11}, {"DataEntryConnectionType": 2}])"));
    entries.append(legacyEntry(QStringLiteral("denied")));
    permissions->denied = {QStringLiteral("denied")};
    backEnd.failing = {QStringLiteral("e3"), QStringLiteral("e17"), QStringLiteral("e39")};
    const QString before = readLogFile();

    const int converted = runTask(LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo{}, entries, false,
                                                                                   backEnd.operation(), vault()));
    EXPECT_EQ(converted, 37);
    EXPECT_EQ(backEnd.saved.size(), 37);
    EXPECT_EQ(backEnd.maxInFlight, 16);
    EXPECT_TRUE(readLogFile().mid(before.size()).contains(QStringLiteral(
        "Legacy Website migration: converted 37 of 40 deprecated Website entries in vault \"Main\" (v1), 3 failed and will be retried on the next vault open")));
    ASSERT_EQ(events->events.size(), 1);
    EXPECT_EQ(events->events[0].type, QStringLiteral("WebsiteToWebBrowserMigration"));
    EXPECT_EQ(events->events[0].featureSubtype, entryCountBucketLabel(EntryCountBucket::Medium));
    EXPECT_EQ(events->events[0].featureSubtype2, QStringLiteral("cloud"));
    EXPECT_EQ(events->events[0].featureSubtype3, QStringLiteral("3"));

    // Saved entries show the converted settings at once; failed, skipped and denied ones are untouched.
    EXPECT_EQ(entries[0]->connection()->connectionType(), models::ConnectionType::WebBrowser);
    EXPECT_EQ(entries[0]->metadata()->connectionType(), 32);
    EXPECT_EQ(entries[3]->connection()->connectionType(), models::ConnectionType::DataEntry);
    EXPECT_EQ(entries.last()->connection()->connectionType(), models::ConnectionType::DataEntry);
    EXPECT_EQ(entries[entries.size() - 2]->connection()->connectionType(), models::ConnectionType::DataEntry);
    EXPECT_FALSE(LegacyWebsiteMigrationService::isInFlight(QStringLiteral("v1")));
}

TEST_F(LegacyWebsiteMigration, UsesNoMoreWorkersThanCandidates)
{
    EntryList entries;
    for (int i = 0; i < 5; ++i)
        entries.append(legacyEntry(QStringLiteral("e%1").arg(i)));
    EXPECT_EQ(runTask(LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo{}, entries, false, backEnd.operation(),
                                                                      vault())),
              5);
    EXPECT_EQ(backEnd.maxInFlight, 5);
    EXPECT_EQ(events->events[0].featureSubtype, entryCountBucketLabel(EntryCountBucket::Small));
}

TEST_F(LegacyWebsiteMigration, AllSavesFailing)
{
    EntryList entries = {legacyEntry("a"), legacyEntry("b")};
    backEnd.failing = {QStringLiteral("a"), QStringLiteral("b")};
    const QString before = readLogFile();
    EXPECT_EQ(runTask(LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo{}, entries, false, backEnd.operation(),
                                                                      vault())),
              0);
    EXPECT_TRUE(readLogFile().mid(before.size()).contains(QStringLiteral("converted 0 of 2 deprecated Website entries in vault \"Main\" (v1), 2 failed")));
    EXPECT_TRUE(events->events.isEmpty());
}

TEST_F(LegacyWebsiteMigration, OneRunPerVaultAtATime)
{
    EntryList first = {legacyEntry("a"), legacyEntry("b")};
    EntryList second = {legacyEntry("c")};
    auto running = LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo{}, first, false, backEnd.operation(), vault());
    EXPECT_TRUE(LegacyWebsiteMigrationService::isInFlight(QStringLiteral("v1")));
    EXPECT_EQ(runTask(LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo{}, second, false, backEnd.operation(),
                                                                      vault())),
              0);
    EXPECT_EQ(second[0]->connection()->connectionType(), models::ConnectionType::DataEntry);
    EXPECT_EQ(runTask(std::move(running)), 2);
    EXPECT_FALSE(backEnd.saved.contains(QStringLiteral("c")));
    EXPECT_FALSE(LegacyWebsiteMigrationService::isInFlight(QStringLiteral("v1")));
    // Another vault may run meanwhile; and once done, the vault may run again.
    EXPECT_EQ(runTask(LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo{}, second, false, backEnd.operation(),
                                                                      vault())),
              1);
}

TEST_F(LegacyWebsiteMigration, NothingToDoAndFailuresReleaseTheVault)
{
    EntryList entries = {legacyEntry("a")};
    EXPECT_EQ(runTask(LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo{}, entries, true, backEnd.operation(), vault())), 0);
    EXPECT_EQ(runTask(LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo{}, entries, false, backEnd.operation(),
                                                                      vault(QString()))),
              0);
    EXPECT_EQ(runTask(LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo{}, EntryList{}, false, backEnd.operation(),
                                                                      vault())),
              0);
    EXPECT_FALSE(LegacyWebsiteMigrationService::isInFlight(QStringLiteral("v1")));

    // Without a permission check nothing can be selected: the run fails, logged, and
    // releases the vault.
    EntryPermissionPort::set(nullptr);
    const QString before = readLogFile();
    EXPECT_EQ(runTask(LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo{}, entries, false, backEnd.operation(), vault())), 0);
    EXPECT_TRUE(readLogFile().mid(before.size()).contains(QStringLiteral("Legacy Website migration failed for vault v1: ")));
    EXPECT_FALSE(LegacyWebsiteMigrationService::isInFlight(QStringLiteral("v1")));
    EXPECT_TRUE(backEnd.saved.isEmpty());
}

TEST_F(LegacyWebsiteMigration, AFailingSaveCountsAsFailedAndTheRunGoesOn)
{
    EntryList entries = {legacyEntry("a"), legacyEntry("b")};
    auto throwing = [this](DecryptedEntry entry) -> QCoro::Task<std::optional<DecryptedEntry>> {
        if (entry.id() == QStringLiteral("a"))
            throw std::runtime_error("back end exploded");
        auto save = backEnd.operation();
        std::optional<DecryptedEntry> result = co_await save(entry);
        co_return result;
    };
    EXPECT_EQ(runTask(LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo{}, entries, false, throwing, vault())), 1);
}

TEST(EntryCountBucket, Boundaries)
{
    const std::pair<int, EntryCountBucket> cases[] = {{1, EntryCountBucket::Small},    {10, EntryCountBucket::Small},
                                                      {11, EntryCountBucket::Medium},  {100, EntryCountBucket::Medium},
                                                      {101, EntryCountBucket::Large},  {1000, EntryCountBucket::Large},
                                                      {1001, EntryCountBucket::VeryLarge}};
    for (const auto& [count, bucket] : cases)
        EXPECT_EQ(entryCountBucketOf(count), bucket) << count;
}
