#pragma once

// What the HTTP layer needs of the layers above it. Each port is a small
// interface that start-up registers (registry, state container, preference
// store, token storage); tests register doubles. An unregistered port behaves
// as "nothing there": no data source, no window context, nothing stored.

#include "core/JsonFwd.h"
#include "models/SelectedApplicationContext.h"

#include <QDateTime>
#include <QSslCertificate>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// The fields of a server data source that the HTTP layer reads.
struct ServerAppInfo {
    QString id;
    QString accessUri;
    QString serverVersion;
};

// The fields of a cloud data source that the HTTP layer reads.
struct CloudAppInfo {
    QString id;
    QString url;
    QString hash;
};

// The fields of a maker account that the HTTP layer reads.
struct AccountInfo {
    QString id;
    QString email;
    int isStaging = 0;

    // Token records of maker accounts are kept under this prefix and the account id.
    static inline const QString kTokenKeyPrefix = QStringLiteral("quenduvar_account.");
    QString tokenStorageKey() const { return kTokenKeyPrefix + id; }
};

// Token records in secure storage, keyed by data source id or account key.
class TokenRecordStore {
public:
    virtual ~TokenRecordStore() = default;
    virtual QCoro::Task<std::optional<Json>> getTokens(QString key) = 0;
    // Fails loudly: a failed save is a failed sign-in or refresh.
    virtual QCoro::Task<> saveTokens(QString key, Json record) = 0;
    // The "exp" claim of a JWT as UTC time, or none.
    virtual std::optional<QDateTime> getTokenExpiration(const QString& token) = 0;
};

// The registry of data sources and accounts.
class HttpRegistry {
public:
    virtual ~HttpRegistry() = default;
    // By id; without an id the selected one. Only an exact id match counts.
    virtual QCoro::Task<std::optional<ServerAppInfo>> ostrelApplication(std::optional<QString> id) = 0;
    virtual QCoro::Task<std::optional<CloudAppInfo>> businessApplication(std::optional<QString> id) = 0;
    virtual QCoro::Task<QList<CloudAppInfo>> allBusinessApplications() = 0;
    virtual QCoro::Task<std::optional<AccountInfo>> quenduvarAccount(QString id) = 0;
    virtual QCoro::Task<> setAccountLastAuthenticated(QString id, QString isoTime) = 0;
    virtual QCoro::Task<std::optional<SelectedApplicationContext>> selectedApplicationContext() = 0;
};

// The running application as the HTTP layer sees it: the main window's state,
// the dialog host, the view loader and secure preferences (the service settings are
// the Configuration's).
class HttpHost {
public:
    virtual ~HttpHost() = default;
    // Offline flag of the connectivity state; none without a window context.
    virtual std::optional<bool> isOffline() = 0;
    // The id of the current data source of the desktop menu bar; none without one.
    virtual std::optional<QString> currentApplicationId() = 0;
    virtual void setDisconnected(bool disconnected) = 0;
    // The cloud data source the global search is querying, when there is one.
    virtual std::optional<CloudAppInfo> currentSearchingCloudApplication() = 0;
    // Shows the trust dialog; none when no window can host it.
    virtual std::optional<QCoro::Task<bool>> showCertificateTrustDialog(const QString& host,
                                                                        const QSslCertificate& certificate) = 0;
    // Reloads the current cloud data source; throws when the state container is missing.
    virtual void reloadCloudView(std::optional<int> forbidReason) = 0;
    virtual QCoro::Task<> setSecureValue(QString key, QString value) = 0;
};

// The plain key-value preferences that keep the trusted certificates.
class TrustPreferences {
public:
    virtual ~TrustPreferences() = default;
    virtual QStringList keys() = 0;
    virtual std::optional<QString> getString(const QString& key) = 0;
    virtual QCoro::Task<> setString(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};

// One Entra pre-authentication session of a server host.
class PreAuthSession {
public:
    virtual ~PreAuthSession() = default;
    virtual std::optional<QString> id() const = 0;
    virtual QCoro::Task<std::optional<QString>> accessToken() = 0;
    virtual void invalidate() = 0;
    virtual QString idToken() const = 0;
    virtual QString tokenDiagnostic() const = 0;
};

struct HttpResponse;

class PreAuthSessions {
public:
    virtual ~PreAuthSessions() = default;
    virtual QCoro::Task<std::shared_ptr<PreAuthSession>> sessionFor(QUrl address) = 0;
    virtual bool isChallengeResponse(const HttpResponse& response) = 0;
};

// Where the ports are registered. Token storage defaults to the protected
// secure storage; tests install their own.
class HttpPorts {
public:
    static std::shared_ptr<TokenRecordStore> newTokenStore();
    static void setTokenStoreFactory(std::function<std::shared_ptr<TokenRecordStore>()> factory);

    static HttpRegistry* registry();
    static void setRegistry(HttpRegistry* registry);
    static HttpHost* host();
    // The host; throws when none is registered yet.
    static HttpHost& requireHost();
    static void setHost(HttpHost* host);
    static TrustPreferences* trustPreferences();
    static void setTrustPreferences(TrustPreferences* preferences);
    static PreAuthSessions* preAuthSessions();
    static void setPreAuthSessions(PreAuthSessions* sessions);
};
