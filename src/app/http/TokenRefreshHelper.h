#pragma once

#include "core/SingleFlight.h"
#include "http/HttpPorts.h"
#include "core/Json.h"

#include <QUrl>

class HttpClient;

// Renews access tokens with the OAuth refresh-token grant and stores the new
// tokens back into the token record. One refresh per record at a time within
// one helper; the answer is a plain yes or no, never an exception.
class TokenRefreshHelper {
public:
    explicit TokenRefreshHelper(std::shared_ptr<TokenRecordStore> tokenStorage);
    virtual ~TokenRefreshHelper() = default;

    virtual QCoro::Task<bool> refreshTokenForApplication(QString key);
    QCoro::Task<bool> refreshQuenduvarAccountToken(AccountInfo account);
    QCoro::Task<bool> refreshBusinessToken(CloudAppInfo application);
    QCoro::Task<bool> refreshOstrelToken(ServerAppInfo application);

    // The server's token endpoint: the access address with one "/" and the path.
    static std::optional<QUrl> cleanUrl(const QString& base, const QString& path);

private:
    enum class Kind { Account, Business, Ostrel };
    QCoro::Task<bool> singleFlight(QString key, Kind kind, std::function<QCoro::Task<bool>()> refresh);
    QCoro::Task<bool> performQuenduvarAccountRefresh(AccountInfo account);
    // The record of a cloud or server data source when it can be refreshed.
    QCoro::Task<std::optional<Json>> dataSourceRecord(QString key, QString prefix, QString subject);
    QCoro::Task<bool> performBusinessRefresh(CloudAppInfo application);
    QCoro::Task<bool> performOstrelRefresh(ServerAppInfo application);
    // Posts the grant and stores the new record; shared by the three kinds.
    struct RefreshCall {
        QString prefix;
        QString subject;
        Kind kind = Kind::Business;
        QString key;
        Json record;
        std::shared_ptr<HttpClient> client;
        QUrl endpoint;
        QList<QPair<QString, QString>> form;
    };
    // Taken by reference: the caller awaits it at once, and g++ 12 mishandles
    // class-type arguments built inside a co_await expression.
    QCoro::Task<bool> postRefresh(const RefreshCall& call);

    std::shared_ptr<TokenRecordStore> m_tokenStorage;
    SingleFlight<QString, bool> m_inFlight;
};
