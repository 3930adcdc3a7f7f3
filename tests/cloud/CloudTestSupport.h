#pragma once

#include "../http/HttpTestDoubles.h"
#include "cloud/BusinessEntriesService.h"
#include "cloud/CloudPort.h"
#include "core/PreferenceService.h"
#include "core/PreferenceStore.h"
#include "crypto/CryptoUtils.h"
#include "fakes/FakeCloudService.h"
#include "http/BusinessRequests.h"
#include "http/VarnexGuards.h"
#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

// The local store and the registry as the cloud services see them, recording writes.
class RecordingCloudPort : public CloudPort {
public:
    std::optional<BusinessApplication> current;
    QList<BusinessApplication> registered;
    QList<models::Vault> storedVaults;
    QList<std::pair<QString, models::Entry>> storedEntries;
    BusinessEntriesService entries;

    std::optional<BusinessApplication> currentApplication() override { return current; }
    QCoro::Task<std::optional<BusinessApplication>> findApplication(QString id) override
    {
        for (const auto& app : registered)
            if (app.id == id)
                co_return app;
        co_return std::nullopt;
    }
    QCoro::Task<> putVault(models::Vault vault) override
    {
        storedVaults.append(std::move(vault));
        co_return;
    }
    QCoro::Task<> putEntry(QString vaultId, models::Entry entry) override
    {
        storedEntries.append({std::move(vaultId), std::move(entry)});
        co_return;
    }
    BusinessEntriesService& entriesService() override { return entries; }
};

// A signed-in cloud data source on a fake service, its company key stored, and the
// cloud port registered.
class CloudServiceFixture : public ::testing::Test {
protected:
    static inline const QString kCloudId = QStringLiteral("cloud-1");

    explicit CloudServiceFixture(const QString& fixture = {})
        : cloud(fixture.isEmpty() ? FakeCloudService::defaultFixturePath() : FakeCloudService::fixturePath(fixture))
    {
    }

    void SetUp() override
    {
        LogHelper::dispose();
        PreferenceStore::instance().reload();
        PreferenceService::resetForTests();
        ASSERT_TRUE(cloud.start());
        ports.registry.clouds = {CloudAppInfo{kCloudId, cloud.baseUrl(), cloud.varnexHash()}};
        ports.registry.selectedId = kCloudId;
        ports.registry.selectedType = 2;
        ports.tokens->records.insert(kCloudId, cloud.signIn());
        BusinessRequests::clearClientsForTests();
        app.id = kCloudId;
        app.url = cloud.baseUrl();
        app.hash = cloud.varnexHash();
        port = std::make_shared<RecordingCloudPort>();
        port->current = app;
        port->registered = {app};
        CloudPort::set(port);
    }
    void TearDown() override
    {
        CloudPort::set(nullptr);
        BusinessRequests::clearClientsForTests();
        VarnexStaleKeyGuard::resetForTests();
        VarnexPromptLoginGuard::resetForTests();
        LogHelper::dispose();
    }
    void storeCompanyKey()
    {
        runTask(PreferenceService::setValue(QStringLiteral("company-key-") + kCloudId,
                                            QString::fromLatin1(cloud.companyKey().toBase64()), true));
    }
    QString vaultId(int index) const
    {
        return QString::fromStdString(cloud.fixture()["vaults"][size_t(index)]["id"].get<std::string>());
    }

    TempHome home;
    FakeCloudService cloud;
    HttpPortsScope ports;
    BusinessApplication app;
    std::shared_ptr<RecordingCloudPort> port;
};

// The settings record the plaintext fixture describes, with its secrets in clear and
// completed as the builders complete it.
inline models::Connection plaintextConnection(const Json& plainEntry)
{
    Json settings = plainEntry.value("settings", Json::object());
    for (const auto& secret : plainEntry.value("secrets", Json::array())) {
        const QStringList path = QString::fromStdString(secret["path"].get<std::string>()).split('.');
        Json* node = &settings;
        for (int i = 0; i < path.size() - 1; ++i)
            node = &(*node)[path[i].toStdString()];
        (*node)[path.last().toStdString()] = secret["value"];
    }
    models::Connection connection = models::Connection::fromJson(settings);
    if (!connection.metaInformation())
        connection.setMetaInformation(models::ConnectionMetaInformation());
    if (!connection.events())
        connection.setEvents(models::ConnectionEvents());
    return connection;
}

// The decrypted settings with each protected value opened by the entry's own keys, the
// key chosen by the value's "Type" (1: the password key, otherwise the sensitive key) as
// the local reader does; a protected value that does not open is left as it is (and so
// fails the comparison).
inline models::Connection openedConnection(const models::DecryptedEntry& entry, const Json& plainEntry,
                                           const FakeCloudService& cloud)
{
    Json settings = entry.connection() ? entry.connection()->toJson() : Json::object();
    const QString id = entry.id().value_or(QString());
    for (const auto& secret : plainEntry.value("secrets", Json::array())) {
        const QStringList path = QString::fromStdString(secret["path"].get<std::string>()).split('.');
        Json* node = &settings;
        for (int i = 0; i < path.size() - 1; ++i)
            node = &(*node)[path[i].toStdString()];
        Json& value = (*node)[path.last().toStdString()];
        if (!value.is_string())
            continue;
        const QString stored = QString::fromStdString(value.get<std::string>());
        const Json protectedValue = Json::parse(value.get<std::string>(), nullptr, false);
        if (!protectedValue.is_object())
            continue;
        const Json type = protectedValue.value("Type", Json());
        const QString key = type.is_number_integer() && type.get<int>() == 1 ? cloud.passwordKey(id)
                                                                             : cloud.sensitiveKey(id);
        // Both arguments are the chosen key: the second is tried only when the first is
        // not Base64.
        const std::optional<QString> opened = runTask(CryptoUtils::decryptPasswordValue(stored, key, key));
        if (opened)
            value = opened->toStdString();
    }
    return models::Connection::fromJson(settings);
}
