#pragma once

#include "http/HttpClient.h"
#include "http/HttpPorts.h"

// The requests of a cloud data source. One authenticated client per cloud
// application; answers at once while the application is offline (418); every
// answer, also a failure, becomes a plain record with a status (500 when no
// response exists or no application can be found).
class BusinessRequests {
public:
    static QCoro::Task<PlainResponse> get(QString path, HttpHeaders headers,
                                          std::optional<CloudAppInfo> app = std::nullopt,
                                          std::optional<QString> providedBaseUrl = std::nullopt);
    static QCoro::Task<PlainResponse> post(QString path, HttpHeaders headers, QString body,
                                           std::optional<CloudAppInfo> app = std::nullopt,
                                           std::optional<QString> providedBaseUrl = std::nullopt);
    static QCoro::Task<PlainResponse> put(QString path, HttpHeaders headers, QString body,
                                          std::optional<CloudAppInfo> app = std::nullopt,
                                          std::optional<QString> providedBaseUrl = std::nullopt);
    static QCoro::Task<PlainResponse> deleteRequest(QString path, HttpHeaders headers,
                                                    std::optional<QString> body = std::nullopt,
                                                    std::optional<QString> providedBaseUrl = std::nullopt);
    static QCoro::Task<PlainResponse> getWithoutBaseUrl(QString url, HttpHeaders headers);
    // Sends a multipart PUT; every status is an answer. Failures without a
    // response propagate as the request error.
    static QCoro::Task<HttpResponse> putWithData(QString path, QList<MultipartField> form,
                                                 std::optional<CloudAppInfo> app);

    static HttpHeaders createHttpRequestHeader(bool isOctetStream = false);
    static PlainResponse handleHttpResponse(const PlainResponse& response, const QString& address);
    static QCoro::Task<QString> getAccessToken();

    static void invalidateHttpClient(const QString& applicationId);
    static bool hasCachedClient(const QString& applicationId);
    static void clearClientsForTests();

    static QCoro::Task<std::shared_ptr<HttpClient>> getHttpClient(std::optional<CloudAppInfo> app,
                                                                  std::optional<QString> providedBaseUrl = std::nullopt);

private:
    static QCoro::Task<PlainResponse> send(QString operation, QByteArray method, QString path, HttpHeaders headers,
                                           std::optional<QByteArray> body, std::optional<CloudAppInfo> app,
                                           std::optional<QString> providedBaseUrl);
};
