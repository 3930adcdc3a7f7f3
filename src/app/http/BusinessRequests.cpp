#include "http/BusinessRequests.h"

#include "core/LogHelper.h"
#include "core/OutsideJson.h"
#include "http/HttpClientCache.h"
#include "http/HttpClientFactory.h"
#include "http/LogRedaction.h"
#include "http/TokenRefreshHelper.h"

#include <QDebug>

namespace {
HttpClientCache g_httpClients;

class NoBusinessAtelionException : public std::runtime_error {
public:
    NoBusinessAtelionException() : std::runtime_error("No Quenduvar Cloud atelion found for request") {}
};

PlainResponse statusOnly(int status)
{
    PlainResponse answer;
    answer.status = status;
    return answer;
}

bool isOffline()
{
    try {
        HttpHost* host = HttpPorts::host();
        return host && host->isOffline().value_or(false);
    } catch (...) {
        return false;
    }
}

bool wantsBytes(const HttpHeaders& headers)
{
    const QString accept = headers.value(QStringLiteral("accept")).value_or(QString());
    const QString type = headers.value(QStringLiteral("content-type")).value_or(QString());
    return accept.contains(QLatin1String("application/octet-stream")) || accept.contains(QLatin1String("image/"))
        || accept.contains(QLatin1String("application/pdf")) || type.contains(QLatin1String("application/octet-stream"));
}
} // namespace

HttpHeaders BusinessRequests::createHttpRequestHeader(bool isOctetStream)
{
    if (isOctetStream) {
        return {{QStringLiteral("Accept"), QStringLiteral("application/octet-stream")},
                {QStringLiteral("TokenId"), QString()},
                {QStringLiteral("content"), QStringLiteral("application/json")}};
    }
    return {{QStringLiteral("Content-Type"), QStringLiteral("application/json")},
            {QStringLiteral("Accept"), QStringLiteral("application/json, text/plain, */*")}};
}

void BusinessRequests::invalidateHttpClient(const QString& applicationId)
{
    g_httpClients.remove(applicationId);
}

bool BusinessRequests::hasCachedClient(const QString& applicationId)
{
    return g_httpClients.contains(applicationId);
}

void BusinessRequests::clearClientsForTests()
{
    g_httpClients.clear();
}

QCoro::Task<std::shared_ptr<HttpClient>> BusinessRequests::getHttpClient(std::optional<CloudAppInfo> app,
                                                                         std::optional<QString> providedBaseUrl)
{
    HttpRegistry* registry = HttpPorts::registry();
    if (!app) {
        try {
            if (HttpHost* host = HttpPorts::host()) {
                app = host->currentSearchingCloudApplication();
            }
        } catch (...) {
        }
    }
    if (!app && registry) {
        app = co_await registry->businessApplication(std::nullopt);
    }
    if (!app || app->id.isEmpty()) {
        throw NoBusinessAtelionException();
    }
    if (providedBaseUrl && *providedBaseUrl != app->url && registry) {
        const QList<CloudAppInfo> all = co_await registry->allBusinessApplications();
        for (const auto& candidate : all) {
            if (candidate.url == *providedBaseUrl) {
                app = candidate;
                break;
            }
        }
    }
    co_return g_httpClients.getOrCreate(app->id, [&] {
        auto tokens = HttpPorts::newTokenStore();
        return HttpClientFactory::createBusinessClient(*app, tokens, std::make_shared<TokenRefreshHelper>(tokens));
    });
}

QCoro::Task<PlainResponse> BusinessRequests::send(QString operation, QByteArray method, QString path,
                                                  HttpHeaders headers, std::optional<QByteArray> body,
                                                  std::optional<CloudAppInfo> app, std::optional<QString> providedBaseUrl)
{
    if (isOffline()) {
        co_return statusOnly(418);
    }
    try {
        auto client = co_await getHttpClient(app, providedBaseUrl);
        HttpRequest request;
        request.method = method;
        request.url = path;
        request.headers = headers;
        if (body) {
            request.body = *body;
        }
        request.responseKind = (method == "GET" && wantsBytes(headers)) ? ResponseBodyKind::Bytes : ResponseBodyKind::Text;
        HttpOutcome outcome = co_await client->send(request);
        if (outcome.ok()) {
            co_return PlainResponse::fromHttpResponse(*outcome.response);
        }
        LogHelper::writeInLog(QStringLiteral("BusinessRequests.") + operation + QStringLiteral(" error: ")
                              + outcome.error->toString());
        if (outcome.error->response()) {
            co_return PlainResponse::fromHttpResponse(*outcome.error->response());
        }
        co_return statusOnly(500);
    } catch (const NoBusinessAtelionException&) {
        co_return statusOnly(500);
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("BusinessRequests.") + operation + QStringLiteral(" error: ")
                              + errorTextForLog(e) + QStringLiteral(" (url=") + path + QStringLiteral(")"));
        co_return statusOnly(500);
    }
}

QCoro::Task<PlainResponse> BusinessRequests::get(QString path, HttpHeaders headers, std::optional<CloudAppInfo> app,
                                                 std::optional<QString> providedBaseUrl)
{
    return send(QStringLiteral("get"), "GET", path, headers, std::nullopt, app, providedBaseUrl);
}

QCoro::Task<PlainResponse> BusinessRequests::post(QString path, HttpHeaders headers, QString body,
                                                  std::optional<CloudAppInfo> app, std::optional<QString> providedBaseUrl)
{
    return send(QStringLiteral("post"), "POST", path, headers, body.toUtf8(), app, providedBaseUrl);
}

QCoro::Task<PlainResponse> BusinessRequests::put(QString path, HttpHeaders headers, QString body,
                                                 std::optional<CloudAppInfo> app, std::optional<QString> providedBaseUrl)
{
    return send(QStringLiteral("put"), "PUT", path, headers, body.toUtf8(), app, providedBaseUrl);
}

QCoro::Task<PlainResponse> BusinessRequests::deleteRequest(QString path, HttpHeaders headers,
                                                           std::optional<QString> body,
                                                           std::optional<QString> providedBaseUrl)
{
    return send(QStringLiteral("delete"), "DELETE", path, headers,
                body ? std::optional<QByteArray>(body->toUtf8()) : std::nullopt, std::nullopt, providedBaseUrl);
}

QCoro::Task<PlainResponse> BusinessRequests::getWithoutBaseUrl(QString url, HttpHeaders headers)
{
    if (isOffline()) {
        co_return statusOnly(418);
    }
    try {
        auto client = HttpClient::create({QString(), 0, 0, true, &HttpClient::accept2xx});
        HttpRequest request;
        request.url = url;
        request.headers = headers;
        HttpOutcome outcome = co_await client->send(request);
        if (outcome.ok()) {
            co_return PlainResponse::fromHttpResponse(*outcome.response);
        }
        LogHelper::writeInLog(QStringLiteral("BusinessRequests.getWithoutBaseUrl error: ") + outcome.error->toString());
        if (outcome.error->response()) {
            co_return PlainResponse::fromHttpResponse(*outcome.error->response());
        }
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("BusinessRequests.getWithoutBaseUrl error: ") + errorTextForLog(e));
    }
    co_return statusOnly(500);
}

QCoro::Task<HttpResponse> BusinessRequests::putWithData(QString path, QList<MultipartField> form,
                                                        std::optional<CloudAppInfo> app)
{
    auto client = co_await getHttpClient(app);
    HttpRequest request;
    request.method = "PUT";
    request.url = path;
    request.headers.set(QStringLiteral("Accept"), QStringLiteral("application/octet-stream"));
    request.multipart = form;
    request.validateStatus = &HttpClient::acceptAll;
    HttpOutcome outcome = co_await client->send(request);
    if (outcome.ok()) {
        co_return *outcome.response;
    }
    LogHelper::writeInLog(QStringLiteral("BusinessRequests.putWithData error: ") + outcome.error->toString());
    if (outcome.error->response()) {
        co_return *outcome.error->response();
    }
    throw *outcome.error;
}

PlainResponse BusinessRequests::handleHttpResponse(const PlainResponse& response, const QString& address)
{
    const int status = response.status;
    if (status == 200 || status == 401) {
        return response;
    }
    const QString body = bodyForLog(response);
    if (status == 403) {
        if (!response.body.isEmpty()) {
            const Json decoded = OutsideJson::tryParse(response.body).value_or(Json());
            if (decoded.is_number_integer() && OutsideJson::toInt64Saturated(decoded) == 36) {
                LogHelper::writeInLog(QStringLiteral("Invalid hash, please reconnect. Body: ") + body
                                      + QStringLiteral(", From this url: ") + address);
            }
        }
        return response;
    }
    LogHelper::writeInLog(QStringLiteral("Error handleHttpResponse(). Code: ") + QString::number(status)
                          + QStringLiteral(" - message: ") + body);
    QString console = QStringLiteral("Http request has failed: (%1) - Base request url: %2").arg(status).arg(address);
    if (status != 412 && status != 500) {
        console += QStringLiteral(" - message: ") + body;
    }
    qDebug().noquote() << console;
    return response;
}

QCoro::Task<QString> BusinessRequests::getAccessToken()
{
    std::optional<CloudAppInfo> app;
    app = HttpPorts::requireHost().currentSearchingCloudApplication();
    if (!app) {
        if (HttpRegistry* registry = HttpPorts::registry()) {
            app = co_await registry->businessApplication(std::nullopt);
        }
    }
    if (!app) {
        co_return QString();
    }
    const std::shared_ptr<TokenRecordStore> tokens = HttpPorts::newTokenStore();
    const std::optional<Json> record = co_await tokens->getTokens(app->id);
    if (record && record->contains("accessToken") && (*record)["accessToken"].is_string()) {
        co_return QString::fromStdString((*record)["accessToken"].get<std::string>());
    }
    co_return QString();
}
