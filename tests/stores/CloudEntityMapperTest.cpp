#include "StoreTestHome.h"

#include "stores/CloudEntityMapper.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxModel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace models;
using objectdb::Object;
using objectdb::PropertyType;

namespace {

const DateTime kWhen(2024, 5, 1, 10, 20, 30, 123);

// A record with every field the table maps set to a value unlike any substitute: texts
// named after their key, numbers 7, flags true, the last member of an enumeration, and
// two keyed members in each list.
std::unique_ptr<Record> fullRecord(const cloudmap::Table& table)
{
    std::unique_ptr<Record> record = table.recordType().create();
    for (const cloudmap::Row& row : table.rows) {
        std::string key = row.key;
        Record* target = record.get();
        if (const size_t dot = key.find('.'); dot != std::string::npos) {
            const std::string outer = key.substr(0, dot);
            if (!target->fieldValue(outer)) {
                const int index = target->recordType().indexOfKey(outer);
                target->setFieldValue(outer, FieldValue(RecordBox(target->recordType().field(index).recordType().create())));
            }
            target = std::get<RecordBox>(*target->fieldValue(outer)).get();
            key = key.substr(dot + 1);
        }
        const FieldDef& field = target->recordType().field(target->recordType().indexOfKey(key));
        std::optional<FieldValue> value;
        switch (row.rule) {
        case cloudmap::Rule::ToOne:
            value = FieldValue(RecordBox(fullRecord(row.target())));
            break;
        case cloudmap::Rule::ToMany: {
            RecordList list;
            for (const char* k : {"k1", "k2"}) {
                std::unique_ptr<Record> item = fullRecord(row.target());
                // Members differ by their map key, or by their id (which is unique in its box).
                const char* distinct = item->recordType().indexOfKey("key") >= 0 ? "key" : "id";
                item->setFieldValue(distinct, FieldValue(QString::fromLatin1(k)));
                list.append(RecordBox(std::move(item)));
            }
            value = FieldValue(std::move(list));
            break;
        }
        case cloudmap::Rule::EnumPosition: {
            const auto members = field.enumType().members();
            value = FieldValue(members[members.size() - 1].code);
            break;
        }
        case cloudmap::Rule::Value:
            switch (row.property.type) {
            case PropertyType::String:
                value = FieldValue(QStringLiteral("text of ") + QString::fromStdString(key));
                break;
            case PropertyType::Long:
                value = FieldValue(qint64(7));
                break;
            case PropertyType::Bool:
                value = FieldValue(true);
                break;
            case PropertyType::Date:
                value = FieldValue(kWhen);
                break;
            case PropertyType::StringVector:
                value = FieldValue(TextList{QStringLiteral("a"), QStringLiteral("b")});
                break;
            default:
                break;
            }
            break;
        }
        target->setFieldValue(key, std::move(value));
    }
    return record;
}

struct MapperFixture : ::testing::Test {
    StoreTestHome home;
    ObjectBoxService::StorePtr store;
    std::shared_ptr<const objectdb::ModelDef> model = getObjectBoxModel();

    void SetUp() override
    {
        runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("m")));
        store = runTask(ObjectBoxService::getObjectBoxInstance(QStringLiteral("m")));
        ASSERT_TRUE(store);
    }

    // Stored and read back through a fresh object of the store.
    std::unique_ptr<Record> roundTrip(const cloudmap::Table& table, const Record* record)
    {
        cloudmap::Graph graph = cloudmap::toOB(*model, table, record);
        const qint64 id = cloudmap::put(*store, graph);
        std::optional<Object> stored = store->get(table.entityId, id);
        return cloudmap::fromOB(*stored, table);
    }
};

} // namespace

TEST_F(MapperFixture, EveryEntityKeepsAFullRecord)
{
    for (const cloudmap::Table* table : cloudmap::allTables()) {
        SCOPED_TRACE(table->recordType().name());
        const std::unique_ptr<Record> full = fullRecord(*table);
        const std::unique_ptr<Record> back = roundTrip(*table, full.get());
        EXPECT_EQ(back->toJson().dump(), full->toJson().dump());
        EXPECT_TRUE(*back == *full);
    }
}

TEST_F(MapperFixture, NullsBecomeTheStoredSubstitutes)
{
    // An entry cannot be cached without its audit and metadata.
    Entry bare;
    EXPECT_THROW(CloudEntityMapper::from(*model, bare), std::invalid_argument);
    bare.setAudit(Audit());
    EXPECT_THROW(CloudEntityMapper::from(*model, bare), std::invalid_argument);

    // Entry: never-null texts come back empty, nullable ones null; a container always.
    Entry entry = bare;
    entry.setMetadata(EntryMetaData());
    const auto entryBack = roundTrip(cloudmap::entry(), &entry);
    const Entry& e = static_cast<const Entry&>(*entryBack);
    EXPECT_EQ(e.id(), QString());
    EXPECT_EQ(e.data(), QString());
    EXPECT_EQ(e.version(), QString());
    EXPECT_EQ(e.attachments(), TextList());
    EXPECT_EQ(e.metadata()->parentId(), std::nullopt);
    EXPECT_EQ(e.metadata()->name(), QString());
    ASSERT_TRUE(e.metadata()->permissions());
    EXPECT_EQ(e.offlineCreationDate(), DateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(0).toLocalTime()));
    EXPECT_FALSE(e.aggregatedUserPermissions());
    EXPECT_FALSE(e.aggregatedUserTemporaryPermissions());

    // System settings: secure send counts as enabled, offline copies last a week, the
    // heartbeat is one of zeros, and every sub-record comes back.
    const auto settingsBack = roundTrip(cloudmap::systemSettings(), nullptr);
    const SystemSettings& s = static_cast<const SystemSettings&>(*settingsBack);
    EXPECT_EQ(s.quenduvarSendEnabled(), true);
    EXPECT_EQ(s.debug(), false);
    EXPECT_EQ(s.id(), QString());
    EXPECT_EQ(s.defaultCheckoutMode(), std::nullopt);
    EXPECT_EQ(s.tagConfigurationMode(), TagConfigurationMode::Default);
    ASSERT_TRUE(s.offlineSettings());
    EXPECT_EQ(s.offlineSettings()->expirationDays(), 7);
    ASSERT_TRUE(s.pamConfigurations() && s.pamConfigurations()->heartbeat());
    EXPECT_EQ(s.pamConfigurations()->heartbeat()->mode(), 0);
    EXPECT_EQ(s.pamConfigurations()->heartbeat()->scheduleAtDateTime(), std::nullopt);
    ASSERT_TRUE(s.atelionSettings() && s.atelionSettings()->clipboardSettings());
    EXPECT_EQ(s.atelionSettings()->forceAutoLockDuration(), 30);
    EXPECT_EQ(s.atelionSettings()->clipboardSettings()->forceClearClipboardDelay(), 30);
    ASSERT_TRUE(s.varnexNotification());
    EXPECT_EQ(s.varnexNotification()->nextEmergencyKeyNotification(),
              DateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(0).toLocalTime()));
    EXPECT_TRUE(s.audit() && s.defaultStatus() && s.systemPermissions() && s.systemVaultPermissions() &&
                s.maxMindSettings());
    EXPECT_FALSE(s.networkFilters());
    EXPECT_FALSE(s.webhooks());

    // A stored 0 stays 0.
    SystemSettings zero;
    OfflineSettings offline;
    offline.setExpirationDays(0);
    zero.setOfflineSettings(offline);
    const auto zeroBack = roundTrip(cloudmap::systemSettings(), &zero);
    EXPECT_EQ(static_cast<const SystemSettings&>(*zeroBack).offlineSettings()->expirationDays(), 0);

    // A vault: type and version 1, everything linked; the user: nothing linked.
    const auto vaultBack = roundTrip(cloudmap::vault(), nullptr);
    const Vault& v = static_cast<const Vault&>(*vaultBack);
    EXPECT_EQ(v.type(), 1);
    EXPECT_EQ(v.version(), 1);
    EXPECT_EQ(v.isAllowedOffline(), std::nullopt);
    EXPECT_TRUE(v.aggregatedUserPermissions() && v.audit() && v.pamConfigurations() && v.vaultTransactionStates());
    const auto userBack = roundTrip(cloudmap::authenticatedUser(), nullptr);
    const AuthenticatedUser& u = static_cast<const AuthenticatedUser&>(*userBack);
    EXPECT_FALSE(u.audit() || u.settings() || u.systemPermission());
    EXPECT_EQ(u.groupList().size(), 0);
}

TEST_F(MapperFixture, StoredFormsOfEnumerationsGrantsAndPermissions)
{
    SystemSettings settings;
    settings.setDefaultCheckoutMode(CheckOutMode::AutomaticWhenAvailable);
    SystemPermissions permissions = SystemPermissions::fromJson(
        Json::parse(R"({"users": {"same": {"addVaults": true}}, "groups": {"same": {"releaseLock": true}}})"));
    settings.setSystemPermissions(permissions);
    cloudmap::Graph graph = CloudEntityMapper::from(*model, settings);
    const qint64 id = cloudmap::put(*store, graph);
    std::optional<Object> stored = store->get(OBSystemSettings_::kEntityId, id);
    EXPECT_EQ(stored->integer(OBSystemSettings_::defaultCheckoutMode), 6);
    const SystemSettings back = CloudEntityMapper::systemSettingsFromOB(*stored);
    EXPECT_EQ(back.defaultCheckoutMode(), CheckOutMode::AutomaticWhenAvailable);
    // One key in both maps fills both.
    const SystemPermissions* p = back.systemPermissions();
    ASSERT_TRUE(p);
    EXPECT_EQ(SystemPermissions::find(p->users(), QStringLiteral("same"))->permission()->addVaults(), true);
    EXPECT_EQ(SystemPermissions::find(p->groups(), QStringLiteral("same"))->permission()->releaseLock(), true);

    // A stored position outside the enumeration fails the read, naming the field.
    stored->setInteger(OBSystemSettings_::defaultCheckoutMode.propertyId, 40);
    EXPECT_THROW(CloudEntityMapper::systemSettingsFromOB(*stored), RecordReadError);

    // Only one grant given: all nineteen are stored, and only that one is live.
    Entry entry;
    entry.setAudit(Audit());
    entry.setMetadata(EntryMetaData());
    EntryTemporaryPermission grants;
    ExpireBool viewPassword;
    viewPassword.setExpireInMinutes(5);
    viewPassword.setValue(true);
    grants.setViewPassword(viewPassword);
    entry.setAggregatedUserTemporaryPermissions(grants);
    const qint64 before = store->count(OBExpireBool_::kEntityId);
    cloudmap::Graph entryGraph = CloudEntityMapper::from(*model, entry);
    const qint64 entryId = cloudmap::put(*store, entryGraph);
    EXPECT_EQ(store->count(OBExpireBool_::kEntityId) - before, 19);
    std::optional<Object> storedEntry = store->get(OBEntry_::kEntityId, entryId);
    const Entry read = CloudEntityMapper::entryFromOB(*storedEntry);
    const EntryTemporaryPermission* back19 = read.aggregatedUserTemporaryPermissions();
    ASSERT_TRUE(back19);
    int live = 0;
    for (int i = 0; i < EntryTemporaryPermission::kFlagCount; ++i)
        live += back19->grantAt(i) && back19->grantAt(i)->isLive();
    EXPECT_EQ(live, 1);
    EXPECT_TRUE(back19->viewPassword()->isLive());
    EXPECT_TRUE(back19->editSessionRecordingConfiguration());

    // The list members link back to their container.
    std::optional<Object> container = store->get(OBSystemPermissions_::kEntityId,
                                                 stored->targetId(OBSystemSettings_::systemPermissions.propertyId));
    for (const auto& member : container->related(QStringLiteral("users")))
        EXPECT_EQ(member->targetId(OBSystemPermissionAssignment_::permissionsUser.propertyId), container->id());
}

TEST_F(MapperFixture, TheMaxMindLicenceKeyNeverReachesTheStoreFile)
{
    const SystemSettings settings = SystemSettings::fromJson(Json::parse(
        R"({"id": "s", "maxMindSettings": {"accountId": "acc", "licenseKey": "LK-never-on-disk-42", "enabled": true},
            "webhooks": [{"id": "w", "secret": "hook-secret-77"}]})"));
    runTask(ObjectBoxService::putSystemSettings(settings, QStringLiteral("m")));
    const auto back = runTask(ObjectBoxService::getSystemSettings(QStringLiteral("m")));
    ASSERT_TRUE(back && back->maxMindSettings());
    EXPECT_EQ(back->maxMindSettings()->accountId(), QStringLiteral("acc"));
    EXPECT_EQ(back->maxMindSettings()->enabled(), true);
    EXPECT_EQ(back->maxMindSettings()->licenseKey(), std::nullopt);
    EXPECT_FALSE(back->webhooks());
    const QString directory = store->directoryPath();
    runTask(ObjectBoxService::closeAll());
    for (const QString& name : QDir(directory).entryList(QDir::Files)) {
        QFile file(directory + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("LK-never-on-disk-42")) << name.toStdString();
        EXPECT_FALSE(bytes.contains("hook-secret-77")) << name.toStdString();
    }
}
