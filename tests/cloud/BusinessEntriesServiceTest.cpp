#include "CloudTestSupport.h"

#include "core/MissingBusinessContextException.h"

using models::DecryptedEntry;
using models::Entry;

namespace {

class EntriesOnTheFakeCloud : public CloudServiceFixture {
protected:
    BusinessEntriesService service;
};

class BrokenEntriesOnTheFakeCloud : public CloudServiceFixture {
protected:
    BrokenEntriesOnTheFakeCloud() : CloudServiceFixture(QStringLiteral("varnex-broken.json")) {}
    BusinessEntriesService service;
};

Json plainEntryById(const Json& fixture, const QString& id)
{
    for (const auto& vault : fixture["vaults"])
        for (const auto& entry : vault["entries"])
            if (entry.value("id", std::string()) == id.toStdString())
                return entry;
    return Json();
}

Entry entryWithData(const char* id, const QString& data, const char* name = "n")
{
    Entry entry;
    if (id)
        entry.setId(QString::fromLatin1(id));
    entry.setData(data);
    models::EntryMetaData meta;
    meta.setName(QString::fromLatin1(name));
    entry.setMetadata(meta);
    return entry;
}

QString encrypted(const QByteArray& plain, const QByteArray& key)
{
    return QString::fromLatin1(CryptoUtils::encryptDataSync(CryptoValue(plain), CryptoValue(key))->toBase64());
}

} // namespace

TEST_F(EntriesOnTheFakeCloud, LiveListLeavesOutTheRootAndBulkBuildGivesThePlaintext)
{
    const QString vault = vaultId(0);
    const EntriesFetchResult live = runTask(service.getAllResult(vault, std::nullopt, false));
    EXPECT_FALSE(live.failed);
    ASSERT_EQ(live.entries.size(), 2);
    for (const Entry& entry : live.entries)
        EXPECT_FALSE(entry.isRootEntry());
    EXPECT_EQ(cloud.count("GET", "/api/vaults/" + vault + "/entries"), 1);

    const QList<DecryptedEntry> built = runTask(service.buildDecryptedEntries(live.entries, cloud.companyKey()));
    ASSERT_EQ(built.size(), 2);
    for (const DecryptedEntry& entry : built) {
        SCOPED_TRACE(entry.id()->toStdString());
        const Json plain = plainEntryById(cloud.fixture(), *entry.id());
        EXPECT_EQ(entry.unhealthyFlags(), 0);
        EXPECT_EQ(openedConnection(entry, plain, cloud).toJson().dump(), plaintextConnection(plain).toJson().dump());
        EXPECT_EQ(entry.data(), live.entries[built.indexOf(entry)].data()) << "the stored form is kept";
        EXPECT_TRUE(entry.connectionTypeLabelKey()->startsWith(QStringLiteral("ConnectionType.")));
    }
    EXPECT_EQ(built[1].connectionTypeLabelKey(), QStringLiteral("ConnectionType.Credential"));

    const EntriesFetchResult offline = runTask(service.getOfflineEntriesResult(vault, std::nullopt));
    ASSERT_EQ(offline.entries.size(), 3);
    EXPECT_TRUE(offline.entries[0].isRootEntry());
    EXPECT_EQ(cloud.count("GET", "/api/offline/vaults/" + vault + "/entries"), 1);
    EXPECT_EQ(runTask(service.getAll(vault, app, true)).size(), 3);
}

TEST_F(EntriesOnTheFakeCloud, FailuresAreReportedAndNothingIsSentWithoutAVault)
{
    const int before = cloud.journal().size();
    const EntriesFetchResult none = runTask(service.getAllResult(std::nullopt, std::nullopt, false));
    EXPECT_FALSE(none.failed);
    EXPECT_TRUE(none.entries.isEmpty());
    EXPECT_EQ(cloud.journal().size(), before);

    const QString vault = vaultId(0);
    cloud.setOverride("GET", "/api/vaults/" + vault + "/entries", FakeOverride::answer(403));
    const EntriesFetchResult refused = runTask(service.getAllResult(vault, std::nullopt, false));
    EXPECT_TRUE(refused.failed);
    EXPECT_TRUE(refused.entries.isEmpty());
    EXPECT_TRUE(readLogFile().contains("Error getting entries for vault " + vault + ", status 403"));

    // A failed fetch is an error for the root lookup, not "no root".
    const RootEntryResult failed = runTask(service.fetchRootEntry(vault));
    EXPECT_TRUE(failed.failed);
    EXPECT_FALSE(failed.entry.has_value());
    cloud.clearOverrides();
    storeCompanyKey();
    const RootEntryResult emptyVault = runTask(service.fetchRootEntry(vaultId(1)));
    EXPECT_FALSE(emptyVault.failed);
    EXPECT_FALSE(emptyVault.entry.has_value()) << "an empty vault has no root";
    const auto root = runTask(service.fetchRootEntry(vault)).entry;
    ASSERT_TRUE(root.has_value());
    EXPECT_TRUE(root->isRoot());
    EXPECT_EQ(root->connectionTypeLabelKey(), QStringLiteral("ConnectionType.Root"));

    cloud.setOverride("GET", "/api/offline/vaults/" + vault + "/entries", FakeOverride::answer(500));
    EXPECT_TRUE(runTask(service.getOfflineEntriesResult(vault, app)).failed);
    EXPECT_TRUE(readLogFile().contains("Error getting offline entries for vault " + vault + ", status 500"));
}

TEST_F(EntriesOnTheFakeCloud, OneEntryNeedsTheCompanyKey)
{
    const QString vault = vaultId(0);
    const QString id = QStringLiteral("e0000000-0000-4000-8000-000000000001");
    try {
        runTask(service.getEntry(vault, id, app));
        FAIL() << "no company key is stored";
    } catch (const MissingBusinessContextException& error) {
        EXPECT_STREQ(error.what(), "MissingBusinessContextException(applicationId: cloud-1)");
    }
    storeCompanyKey();
    const auto entry = runTask(service.getEntry(vault, id));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->unhealthyFlags(), 0);
    EXPECT_EQ(openedConnection(*entry, plainEntryById(cloud.fixture(), id), cloud),
              plaintextConnection(plainEntryById(cloud.fixture(), id)));
    EXPECT_FALSE(runTask(service.getEntry(vault, QStringLiteral("missing"))).has_value());
}

TEST_F(BrokenEntriesOnTheFakeCloud, OneBadEntryNeverBlanksTheVault)
{
    const QString vault = vaultId(0);
    const EntriesFetchResult live = runTask(service.getAllResult(vault, std::nullopt, true));
    ASSERT_EQ(live.entries.size(), 7);
    const QList<DecryptedEntry> built = runTask(service.buildDecryptedEntries(live.entries, cloud.companyKey()));
    ASSERT_EQ(built.size(), 7);
    const QStringList broken = {QStringLiteral("f1000000-0000-4000-8000-000000000005"),
                                QStringLiteral("f1000000-0000-4000-8000-000000000006")};
    for (int i = 0; i < built.size(); ++i) {
        const DecryptedEntry& entry = built[i];
        SCOPED_TRACE(entry.metadata()->name()->toStdString());
        EXPECT_EQ(entry.data(), live.entries[i].data()) << "the raw data is kept";
        if (broken.contains(*entry.id())) {
            EXPECT_EQ(entry.unhealthyFlags(), 1);
            EXPECT_TRUE(entry.isCorrupt());
            continue;
        }
        EXPECT_EQ(entry.unhealthyFlags(), 0);
        const Json plain = plainEntryById(cloud.fixture(), *entry.id());
        EXPECT_EQ(openedConnection(entry, plain, cloud), plaintextConnection(plain));
    }
    EXPECT_TRUE(built[4].isSecureNote()) << "the clear-JSON entry is read";
    EXPECT_EQ(built[2].audit()->createdBy(), QStringLiteral("5b0e7d3c-1111-4e2a-8f00-00000000a11c"));
    EXPECT_EQ(built[2].aggregatedUserPermissions()->viewPassword(), true);

    // The single-entry path marks the same entries, and reads the clear one.
    storeCompanyKey();
    for (int i : {4, 5, 6}) {
        const DecryptedEntry one = runTask(service.buildEntryWithDecryptedData(live.entries[i], {}));
        EXPECT_EQ(one.unhealthyFlags(), i == 4 ? 0 : 1) << i;
        EXPECT_EQ(one.data(), live.entries[i].data());
        ASSERT_NE(one.connection(), nullptr);
    }
    EXPECT_TRUE(readLogFile().contains("The entry Foreign key cannot be decrypted."));

    const QHash<QString, Json> texts = runTask(service.batchDecryptToJson(live.entries, cloud.companyKey()));
    EXPECT_EQ(texts.size(), 5);
    EXPECT_FALSE(texts.contains(broken[0]));
    EXPECT_FALSE(texts.contains(broken[1]));
}

TEST_F(EntriesOnTheFakeCloud, BulkBuildSkipsEntriesWithoutIdAndTellsHowMany)
{
    const QByteArray key = cloud.companyKey();
    QList<Entry> entries = {entryWithData("a", encrypted(R"({"Name": "A", "ConnectionType": 26})", key)),
                            entryWithData(nullptr, encrypted(R"({"Name": "B"})", key)),
                            entryWithData("c", encrypted(R"({"Name": "C", "ConnectionType": 1})", key))};
    entries[0].setAttachments(models::TextList{QStringLiteral("att")});
    entries[0].setVersion(QStringLiteral("v3"));
    models::EntryState state;
    state.setEntryId(QStringLiteral("c"));
    state.setIsOpened(true);
    const QList<DecryptedEntry> built = runTask(service.buildDecryptedEntries(entries, key, {state}));
    ASSERT_EQ(built.size(), 2);
    EXPECT_EQ(built[0].id(), QStringLiteral("a"));
    EXPECT_EQ(built[1].id(), QStringLiteral("c"));
    EXPECT_FALSE(built[0].attachments().has_value());
    EXPECT_FALSE(built[0].version().has_value());
    EXPECT_EQ(built[0].resolvedState(), nullptr);
    ASSERT_NE(built[1].resolvedState(), nullptr);
    EXPECT_EQ(built[1].resolvedState()->isOpened(), true);
    EXPECT_NE(built[0].connection()->metaInformation(), nullptr);
    EXPECT_NE(built[0].connection()->events(), nullptr);
    const QString log = readLogFile();
    EXPECT_TRUE(log.contains("Warning: Entry has null ID, skipping"));
    EXPECT_TRUE(log.contains("Warning: 1 out of 3 entries failed to process"));
}

TEST_F(EntriesOnTheFakeCloud, BuildersOfSingleEntries)
{
    // Clear JSON needs no key: none is stored and no data source is current.
    port->current.reset();
    Entry plain = entryWithData("self", QStringLiteral(R"(  {"Name": "Plain", "ConnectionType": 26})"));
    plain.metadata()->setParentId(QStringLiteral("self"));
    plain.setVersion(QStringLiteral("v1"));
    const auto built = runTask(service.buildEntryWithData(plain));
    ASSERT_TRUE(built.has_value());
    EXPECT_EQ(built->connection()->name(), QStringLiteral("Plain"));
    EXPECT_FALSE(built->metadata()->parentId().has_value());
    EXPECT_FALSE(built->version().has_value());

    const QByteArray key = cloud.companyKey();
    struct Case {
        QString data;
        bool built;
    };
    const Case cases[] = {
        {encrypted(R"({"Name": "Secret", "ConnectionType": 1})", key), true},
        {encrypted("{}", key), false},
        {encrypted("[1, 2]", key), false},
        {QStringLiteral("not json, not base64"), false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runTask(service.buildEntryWithData(entryWithData("x", c.data), key)).has_value(), c.built)
            << c.data.toStdString();

    // Decrypted text that is JSON but no object: the entry is marked, never blank.
    const DecryptedEntry array = runTask(service.buildEntryWithDecryptedData(
        entryWithData("y", encrypted("[1]", key)), BusinessEntriesService::BuildOptions{{}, key, QStringLiteral("pv"),
                                                                                        QStringLiteral("Vault"), {}}));
    EXPECT_EQ(array.unhealthyFlags(), 1);
    EXPECT_EQ(array.parentVaultName(), QStringLiteral("Vault"));
    EXPECT_TRUE(readLogFile().contains("Error decoding json in decryptEntry."));

    QList<Entry> batch = {entryWithData("one", encrypted(R"({"Name": "One"})", key)),
                          entryWithData("empty", encrypted("{}", key)), entryWithData(nullptr, encrypted("{}", key))};
    const QHash<QString, Json> texts = runTask(service.batchDecryptToJson(batch, key));
    EXPECT_EQ(texts.keys(), QStringList{QStringLiteral("one")});
}
