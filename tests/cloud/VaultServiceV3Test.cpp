#include "CloudTestSupport.h"

#include "cloud/VaultServiceV3.h"
#include "fakes/CloudVaultGenerator.h"

using models::Vault;

namespace {

class VaultsOnTheFakeCloud : public CloudServiceFixture {
protected:
    VaultsOnTheFakeCloud() : CloudServiceFixture(QStringLiteral("varnex-broken.json")) {}
    VaultServiceV3 service;
};

Vault vaultOf(const char* json)
{
    return Vault::fromJson(Json::parse(json));
}

} // namespace

TEST(VaultSelector, OffersActiveVaultsTheUsersOwnVaultAndTheSystemVaultToAdministrators)
{
    const QList<Vault> vaults = {
        vaultOf(R"({"id": "shared", "type": 1})"),
        vaultOf(R"({"id": "deleted", "type": 1, "state": 2})"),
        vaultOf(R"({"id": "inactive-own", "type": 0, "state": 1})"),
        vaultOf(R"({"id": "own", "type": 0})"),
        vaultOf(R"({"id": "someone-else", "type": 0})"),
        vaultOf(R"({"id": "00000000-0000-0000-0000-000000910ba1", "type": 3})"),
        vaultOf(R"({"id": "restricted", "type": 2})"),
    };
    auto ids = [&](std::optional<CloudUserInfo> user, bool exclude) {
        QStringList out;
        for (const Vault& v : VaultServiceV3::selectorVaults(vaults, user, exclude))
            out << *v.id();
        return out;
    };
    const QString system = Vault::kSystemVaultId;
    const CloudUserInfo admin{QStringLiteral("own"), true};
    const CloudUserInfo user{QStringLiteral("own"), false};
    EXPECT_EQ(ids(admin, false), (QStringList{"shared", "own", system, "restricted"}));
    EXPECT_EQ(ids(admin, true), (QStringList{"shared", "own", "restricted"}));
    EXPECT_EQ(ids(user, false), (QStringList{"shared", "own", "restricted"}));
    EXPECT_EQ(ids(std::nullopt, false), (QStringList{"shared", "restricted"}));
}

TEST_F(VaultsOnTheFakeCloud, OneVaultIsStoredOnlyWhenItMayBeKeptOffline)
{
    const int before = cloud.journal().size();
    EXPECT_FALSE(runTask(service.getOne(std::nullopt)).has_value());
    EXPECT_EQ(cloud.journal().size(), before) << "nothing is sent without an id";

    const auto shared = runTask(service.getOne(vaultId(0)));
    ASSERT_TRUE(shared.has_value());
    ASSERT_NE(shared->vaultPermissions(), nullptr);
    ASSERT_NE(shared->vaultPermissions()->users(), nullptr) << "a missing map comes back empty";
    EXPECT_TRUE(shared->vaultPermissions()->users()->isEmpty());
    EXPECT_EQ(shared->vaultPermissions()->groups()->size(), 1);

    const auto restricted = runTask(service.getOne(vaultId(1)));
    ASSERT_TRUE(restricted.has_value());
    EXPECT_EQ(restricted->type(), 2);
    const auto privileged = runTask(service.getOne(vaultId(2)));
    ASSERT_TRUE(privileged.has_value());
    ASSERT_EQ(port->storedVaults.size(), 2);
    EXPECT_EQ(port->storedVaults[0].id(), vaultId(0));
    EXPECT_EQ(port->storedVaults[1].id(), vaultId(2));

    EXPECT_FALSE(runTask(service.getOne(QStringLiteral("unknown"))).has_value());
    EXPECT_EQ(port->storedVaults.size(), 2);
}

TEST_F(VaultsOnTheFakeCloud, ListsCountersAndGlobalEntries)
{
    const QList<Vault> all = runTask(service.getAll(app));
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].name(), QStringLiteral("Operations"));
    EXPECT_EQ(runTask(service.getPublicVaults()).size(), 1);
    const CloudUserInfo user{QStringLiteral("u0000000-0000-4000-8000-00000000a11c"), false};
    EXPECT_EQ(runTask(service.getSelectorVaultsByApplication(app, user)).size(), 3);

    const auto states = runTask(service.getTransactionStates(kCloudId));
    ASSERT_TRUE(states.has_value());
    EXPECT_EQ(states->vault(vaultId(0))->tick(), 17);
    EXPECT_EQ(states->vault(vaultId(1))->tick(), 1);
    EXPECT_EQ(states->system()->tick(), 5);
    EXPECT_EQ(cloud.count("GET", "/api/transaction-states"), 1);

    cloud.setOverride("GET", "/api/vaults", FakeOverride::answer(200, QByteArray("{\"not\": \"a list\"}")));
    EXPECT_TRUE(runTask(service.getAll(app)).isEmpty());
    EXPECT_TRUE(readLogFile().contains("Error VaultServiceV3.getAll: "));
    cloud.setOverride("GET", "/api/transaction-states", FakeOverride::answer(404));
    EXPECT_FALSE(runTask(service.getTransactionStates(kCloudId)).has_value());

    storeCompanyKey();
    const QList<models::DecryptedEntry> globals = runTask(service.getGlobalEntries(app));
    ASSERT_EQ(globals.size(), 1);
    EXPECT_EQ(globals[0].connection()->name(), QStringLiteral("Company logo"));
    EXPECT_EQ(cloud.count("GET", "/api/vaults/00000000-0000-0000-0000-000000910BA1/global-entries"), 1);
}

TEST_F(VaultsOnTheFakeCloud, CopyAndMoveSendNoEntryKeysAndStoreWhatTheServiceCreated)
{
    auto request = models::CopyRequest::fromJson(Json::parse(R"({
        "destinationVaultId": "c1000000-0000-4000-8000-000000000002",
        "sourceVaultId": "c1000000-0000-4000-8000-000000000001",
        "mainEntryRequest": {"originalId": "f1000000-0000-4000-8000-000000000003",
            "entry": {"id": "new-1", "data": "x", "metadata": {"name": "Copy", "passwordKey": "pk", "sensitiveKey": "sk"}}}})"));
    cloud.setOverride("POST", "/api/vault-operations/copy", FakeOverride::answer(200, QByteArray("[]")));
    const auto none = runTask(service.copyEntryBusiness(request));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty());
    EXPECT_TRUE(port->storedEntries.isEmpty());
    EXPECT_FALSE(request.mainEntryRequest()->entry()->metadata()->passwordKey().has_value())
        << "the caller's request lost its keys";
    const Json sent = Json::parse(cloud.entries("POST", "/api/vault-operations/copy").last().body.toStdString());
    EXPECT_TRUE(sent.at("destinationEntryRequests").is_null());
    EXPECT_EQ(sent.dump().find("passwordKey"), std::string::npos);

    cloud.clearOverrides();
    const auto copied = runTask(service.copyEntryBusiness(request));
    ASSERT_TRUE(copied.has_value());
    ASSERT_EQ(copied->size(), 1);
    ASSERT_EQ(port->storedEntries.size(), 1);
    EXPECT_EQ(port->storedEntries[0].first, QStringLiteral("c1000000-0000-4000-8000-000000000002"));
    EXPECT_EQ(port->storedEntries[0].second.id(), QStringLiteral("new-1"));

    auto move = models::MoveRequest::fromJson(request.toJson());
    cloud.setOverride("POST", "/api/vault-operations/move", FakeOverride::answer(500));
    EXPECT_FALSE(runTask(service.moveEntryBusiness(move)).has_value());
    EXPECT_EQ(port->storedEntries.size(), 1) << "a failed move stores nothing";
    cloud.clearOverrides();
    ASSERT_TRUE(runTask(service.moveEntryBusiness(move)).has_value());
    EXPECT_EQ(port->storedEntries.size(), 2);
}

TEST(GeneratedVault, ServedEncryptedOfRealisticSizeAndDecryptedToItsPlaintext)
{
    CloudVaultGenerator::Options options;
    options.entryCount = 300;
    options.seed = 7;
    const Json fixture = CloudVaultGenerator::generate(options);
    EXPECT_EQ(fixture.dump(), CloudVaultGenerator::generate(options).dump()) << "the same seed, the same vault";
    options.seed = 8;
    EXPECT_NE(fixture.dump(), CloudVaultGenerator::generate(options).dump());

    const Json& plainEntries = fixture["vaults"][0]["entries"];
    ASSERT_EQ(plainEntries.size(), 301u);
    size_t total = 0;
    for (size_t i = 1; i < plainEntries.size(); ++i)
        total += plainEntries[i]["settings"].dump().size();
    const double average = double(total) / 300.0;
    EXPECT_GE(average, 2000.0);
    EXPECT_LE(average, 3000.0);

    TempHome home;
    FakeCloudService cloud(fixture);
    HttpPortsScope ports;
    ASSERT_TRUE(cloud.start());
    ports.registry.clouds = {CloudAppInfo{QStringLiteral("gen"), cloud.baseUrl(), cloud.varnexHash()}};
    ports.registry.selectedId = QStringLiteral("gen");
    ports.registry.selectedType = 2;
    ports.tokens->records.insert(QStringLiteral("gen"), cloud.signIn());
    BusinessRequests::clearClientsForTests();

    BusinessEntriesService service;
    const QString vault = QString::fromStdString(fixture["vaults"][0]["id"].get<std::string>());
    const EntriesFetchResult live = runTask(service.getAllResult(vault, std::nullopt, false));
    ASSERT_EQ(live.entries.size(), 300);
    EXPECT_FALSE(live.entries[5].data()->contains(QStringLiteral("Description"))) << "served encrypted";
    const QList<models::DecryptedEntry> built = runTask(service.buildDecryptedEntries(live.entries, cloud.companyKey()));
    ASSERT_EQ(built.size(), 300);
    int kinds[4] = {};
    for (int i = 0; i < 300; ++i) {
        const Json& plain = plainEntries[size_t(i + 1)];
        ASSERT_EQ(built[i].id()->toStdString(), plain["id"].get<std::string>());
        EXPECT_EQ(openedConnection(built[i], plain, cloud), plaintextConnection(plain)) << i;
        EXPECT_EQ(built[i].unhealthyFlags(), 0);
        kinds[built[i].isFolder() ? 0 : built[i].isSession() ? 1 : built[i].isSecureNote() ? 2 : 3]++;
    }
    EXPECT_GT(kinds[0], 5);
    EXPECT_GT(kinds[1], 50);
    EXPECT_GT(kinds[2], 50);
    EXPECT_GT(kinds[3], 50);
    BusinessRequests::clearClientsForTests();
}
