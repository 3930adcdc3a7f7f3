#pragma once

#include "http/HttpPorts.h"
#include "http/HttpTypes.h"
#include "core/Configuration.h"
#include "core/Json.h"
#include "core/PreferenceStore.h"

#include <QHash>
#include <QTemporaryDir>
#include <QMap>

// In-memory token records. Expiry is read from the JWT "exp" claim.
class MemoryTokenStore : public TokenRecordStore {
public:
    QHash<QString, Json> records;
    int reads = 0;
    bool failSaves = false;

    QCoro::Task<std::optional<Json>> getTokens(QString key) override
    {
        ++reads;
        auto it = records.find(key);
        if (it == records.end()) {
            co_return std::nullopt;
        }
        Json copy = it.value();
        co_return copy;
    }
    QCoro::Task<> saveTokens(QString key, Json record) override
    {
        if (failSaves) {
            throw std::runtime_error("secure storage cannot be written");
        }
        records.insert(key, record);
        co_return;
    }
    std::optional<QDateTime> getTokenExpiration(const QString& token) override
    {
        const QStringList parts = token.split('.');
        if (parts.size() != 3) {
            return std::nullopt;
        }
        const QByteArray payload =
            QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        const Json claims = Json::parse(payload.toStdString(), nullptr, false);
        if (!claims.is_object() || !claims.contains("exp") || !claims["exp"].is_number_integer()) {
            return std::nullopt;
        }
        return QDateTime::fromMSecsSinceEpoch(claims["exp"].get<qint64>() * 1000, Qt::UTC);
    }
};

class MemoryRegistry : public HttpRegistry {
public:
    QList<ServerAppInfo> servers;
    QList<CloudAppInfo> clouds;
    QList<AccountInfo> accounts;
    std::optional<QString> selectedId;
    int selectedType = 0;
    QHash<QString, QString> lastAuthenticated;

    QCoro::Task<std::optional<ServerAppInfo>> ostrelApplication(std::optional<QString> id) override
    {
        const QString wanted = id.value_or(selectedId.value_or(QString()));
        for (const auto& s : servers) {
            if (s.id == wanted) {
                co_return s;
            }
        }
        if (!id && !servers.isEmpty()) {
            ServerAppInfo first = servers.first();
            co_return first;
        }
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<CloudAppInfo>> businessApplication(std::optional<QString> id) override
    {
        const QString wanted = id.value_or(selectedId.value_or(QString()));
        for (const auto& c : clouds) {
            if (c.id == wanted) {
                co_return c;
            }
        }
        co_return std::nullopt;
    }
    QCoro::Task<QList<CloudAppInfo>> allBusinessApplications() override
    {
        QList<CloudAppInfo> copy = clouds;
        co_return copy;
    }
    QCoro::Task<std::optional<AccountInfo>> quenduvarAccount(QString id) override
    {
        for (const auto& a : accounts) {
            if (a.id == id) {
                co_return a;
            }
        }
        co_return std::nullopt;
    }
    QCoro::Task<> setAccountLastAuthenticated(QString id, QString isoTime) override
    {
        lastAuthenticated.insert(id, isoTime);
        co_return;
    }
    QCoro::Task<std::optional<SelectedApplicationContext>> selectedApplicationContext() override
    {
        if (!selectedId) {
            co_return std::nullopt;
        }
        SelectedApplicationContext context;
        context.id = *selectedId;
        context.type = selectedType;
        co_return context;
    }
};

class RecordingHost : public HttpHost {
public:
    std::optional<bool> offline = false;
    std::optional<QString> currentId;
    QList<bool> disconnectedCalls;
    std::optional<CloudAppInfo> searching;
    // The trust dialog's answer; none: no window can host it.
    std::optional<bool> trustAnswer;
    QStringList trustDialogsShown;
    QList<std::optional<int>> reloads;
    bool failReload = false;
    QMap<QString, QString> secureValues;

    std::optional<bool> isOffline() override { return offline; }
    std::optional<QString> currentApplicationId() override { return currentId; }
    void setDisconnected(bool disconnected) override { disconnectedCalls.append(disconnected); }
    std::optional<CloudAppInfo> currentSearchingCloudApplication() override { return searching; }
    std::optional<QCoro::Task<bool>> showCertificateTrustDialog(const QString& host, const QSslCertificate&) override
    {
        if (!trustAnswer) {
            return std::nullopt;
        }
        trustDialogsShown.append(host);
        const bool answer = *trustAnswer;
        return [](bool a) -> QCoro::Task<bool> { co_return a; }(answer);
    }
    void reloadCloudView(std::optional<int> forbidReason) override
    {
        if (failReload) {
            throw std::runtime_error("RefHolder not initialized");
        }
        reloads.append(forbidReason);
    }
    QCoro::Task<> setSecureValue(QString key, QString value) override
    {
        secureValues.insert(key, value);
        co_return;
    }
};

// Registers the doubles for one test and removes them afterwards.
struct HttpPortsScope {
    std::shared_ptr<MemoryTokenStore> tokens = std::make_shared<MemoryTokenStore>();
    MemoryRegistry registry;
    RecordingHost host;
    // The service settings the HTTP layer reads ("oidc_url", "oidc_client_id"...), on a
    // preference store of its own.
    QTemporaryDir preferenceDir;
    PreferenceStore preferences{preferenceDir.path() + QStringLiteral("/prefs.json")};
    ServiceSettings serviceSettings;

    void setSetting(const QString& key, const QString& value)
    {
        serviceSettings.production[key] = value;
        ServiceSettings::setCurrent(serviceSettings);
    }

    HttpPortsScope()
    {
        ServiceSettings::setCurrent(serviceSettings);
        Configuration::setPreferences(&preferences);
        HttpPorts::setTokenStoreFactory([t = tokens]() { return t; });
        HttpPorts::setRegistry(&registry);
        HttpPorts::setHost(&host);
    }
    ~HttpPortsScope()
    {
        HttpPorts::setTokenStoreFactory(nullptr);
        HttpPorts::setRegistry(nullptr);
        HttpPorts::setHost(nullptr);
        Configuration::setPreferences(nullptr);
        ServiceSettings::setCurrent(std::nullopt);
    }
};
