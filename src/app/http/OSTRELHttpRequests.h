#pragma once

#include "core/JsonFwd.h"
#include "core/SingleFlight.h"
#include "http/HttpClient.h"
#include "http/HttpPorts.h"

// The one gateway to a server data source. One authenticated client per
// server application, identical GETs in flight share one call, every call is
// bounded in time (then 504), and every answer becomes a plain record. A
// failure is logged and answers none, except the server re-authentication
// error, which is rethrown as the request error that carries it.
class OSTRELHttpRequests {
public:
    struct FilePart {
        QByteArray data;
        QString fileName;
    };

    static QCoro::Task<std::optional<PlainResponse>> get(QString url, HttpHeaders headers = {},
                                                         std::optional<ServerAppInfo> app = std::nullopt,
                                                         bool authenticated = true,
                                                         std::shared_ptr<HttpCancelToken> cancelToken = nullptr);
    static QCoro::Task<std::optional<PlainResponse>> post(QString url, QString body, HttpHeaders headers = {},
                                                          std::optional<ServerAppInfo> app = std::nullopt,
                                                          std::shared_ptr<HttpCancelToken> cancelToken = nullptr,
                                                          bool fromAutofill = false,
                                                          std::optional<int> timeoutSeconds = std::nullopt);
    static QCoro::Task<std::optional<PlainResponse>> postWithObjectBody(QString url, Json body, HttpHeaders headers = {},
                                                                        bool authenticated = true);
    static QCoro::Task<std::optional<PlainResponse>> put(QString url, QString body, HttpHeaders headers = {});
    static QCoro::Task<std::optional<PlainResponse>> putWithMapBody(QString url, Json body, HttpHeaders headers = {});
    static QCoro::Task<std::optional<PlainResponse>> patch(QString url, QString body, HttpHeaders headers = {});
    static QCoro::Task<std::optional<PlainResponse>> deleteRequest(QString url, QString body = {},
                                                                   HttpHeaders headers = {});
    static QCoro::Task<std::optional<PlainResponse>> head(QString url);
    static QCoro::Task<std::optional<PlainResponse>> postMultipartRequest(QString url, HttpHeaders headers,
                                                                          QList<QPair<QString, QString>> fields,
                                                                          std::optional<FilePart> file = std::nullopt);

    static void invalidateHttpClient(const QString& applicationId);
    static bool hasCachedClient(const QString& applicationId);
    static void clearClientsForTests();

    static QString inFlightKey(const QString& url, const HttpHeaders& headers, const std::optional<ServerAppInfo>& app,
                               bool authenticated);
    static QCoro::Task<std::shared_ptr<HttpClient>> getHttpClient(bool authenticated = true,
                                                                  std::optional<ServerAppInfo> app = std::nullopt);

private:
    static QCoro::Task<std::optional<PlainResponse>> performGet(QString url, HttpHeaders headers,
                                                                std::optional<ServerAppInfo> app, bool authenticated,
                                                                std::shared_ptr<HttpCancelToken> cancelToken);
    static QCoro::Task<std::optional<PlainResponse>> sendJson(QString operation, QByteArray method, QString url,
                                                              QByteArray body, HttpHeaders headers, bool authenticated);
    static QCoro::Task<std::optional<PlainResponse>> send(QString operation, std::shared_ptr<HttpClient> client,
                                                          HttpRequest request, int limitMs, bool timeoutIs504);
};
