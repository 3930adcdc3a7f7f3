#include "http/OSTRELHttpRequests.h"

#include "core/LogHelper.h"
#include "core/TimeLimit.h"
#include "http/HttpClientCache.h"
#include "http/HttpClientFactory.h"
#include "http/HttpTimeLimits.h"
#include "http/LogRedaction.h"
#include "http/TokenRefreshHelper.h"
#include "core/Json.h"


namespace {
HttpClientCache g_httpClients;
SingleFlight<QString, std::optional<PlainResponse>> g_inFlightGets;

void applyContentType(HttpRequest& request, const HttpHeaders& headers)
{
    request.headers = headers;
    if (!headers.contains(QStringLiteral("content-type"))) {
        request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    }
}

bool wantsBytes(const HttpHeaders& headers)
{
    const QString accept = headers.value(QStringLiteral("accept")).value_or(QString());
    return accept.contains(QLatin1String("application/octet-stream")) || accept.contains(QLatin1String("image/"))
        || accept.contains(QLatin1String("application/pdf"));
}

PlainResponse timeoutAnswer()
{
    PlainResponse answer;
    answer.status = 504;
    return answer;
}
} // namespace

QString OSTRELHttpRequests::inFlightKey(const QString& url, const HttpHeaders& headers,
                                        const std::optional<ServerAppInfo>& app, bool authenticated)
{
    QStringList parts;
    for (const auto& [name, value] : headers.items()) {
        parts.append(name.toLower() + '=' + value);
    }
    parts.sort();
    return (app ? app->id : QString()) + '|' + (authenticated ? QStringLiteral("true") : QStringLiteral("false")) + '|'
        + url + '|' + parts.join(',');
}

QCoro::Task<std::shared_ptr<HttpClient>> OSTRELHttpRequests::getHttpClient(bool authenticated,
                                                                           std::optional<ServerAppInfo> app)
{
    if (authenticated) {
        if (!app) {
            if (HttpRegistry* registry = HttpPorts::registry()) {
                app = co_await registry->ostrelApplication(std::nullopt);
            }
        }
        if (app && !app->id.isEmpty()) {
            co_return g_httpClients.getOrCreate(app->id, [&] {
                auto tokens = HttpPorts::newTokenStore();
                return HttpClientFactory::createOstrelClient(*app, tokens, std::make_shared<TokenRefreshHelper>(tokens));
            });
        }
    }
    co_return HttpClientFactory::createUnauthenticatedOstrelClient();
}

void OSTRELHttpRequests::invalidateHttpClient(const QString& applicationId)
{
    g_httpClients.remove(applicationId);
}

bool OSTRELHttpRequests::hasCachedClient(const QString& applicationId)
{
    return g_httpClients.contains(applicationId);
}

void OSTRELHttpRequests::clearClientsForTests()
{
    g_httpClients.clear();
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::send(QString operation, std::shared_ptr<HttpClient> client,
                                                                   HttpRequest request, int limitMs, bool timeoutIs504)
{
    std::optional<HttpOutcome> outcome = co_await withTimeLimit(client->send(request), limitMs);
    if (!outcome) {
        if (timeoutIs504) {
            co_return timeoutAnswer();
        }
        LogHelper::writeInLog(QStringLiteral("OSTRELHttpRequests.") + operation
                              + QStringLiteral(" error: time limit of %1 ms reached").arg(limitMs));
        co_return std::nullopt;
    }
    if (outcome->ok()) {
        co_return PlainResponse::fromHttpResponse(*outcome->response);
    }
    const HttpRequestError& error = *outcome->error;
    const bool cancellable = operation == QLatin1String("get") || operation == QLatin1String("post");
    if (error.kind() == HttpErrorKind::Cancel && cancellable) {
        co_return std::nullopt;
    }
    if (error.innerAs<OstrelReauthRequiredException>()) {
        throw error; // callers fall back to cached data
    }
    if (operation == QLatin1String("post") && error.response()) {
        const PlainResponse answer = PlainResponse::fromHttpResponse(*error.response());
        LogHelper::writeInLog(QStringLiteral("OSTRELHttpRequests.post non-2xx: status=") + QString::number(answer.status)
                              + QStringLiteral(", body=") + bodyForLog(answer));
        co_return answer;
    }
    LogHelper::writeInLog(QStringLiteral("OSTRELHttpRequests.") + operation + QStringLiteral(" error: ") + error.toString());
    co_return std::nullopt;
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::get(QString url, HttpHeaders headers,
                                                                  std::optional<ServerAppInfo> app, bool authenticated,
                                                                  std::shared_ptr<HttpCancelToken> cancelToken)
{
    if (cancelToken) {
        co_return co_await performGet(url, headers, app, authenticated, cancelToken);
    }
    const QString key = inFlightKey(url, headers, app, authenticated);
    // Built outside the co_await expression: g++ 12 destroys class temporaries
    // made there twice.
    const std::function<QCoro::Task<std::optional<PlainResponse>>()> operation = [=]() {
        return performGet(url, headers, app, authenticated, nullptr);
    };
    co_return co_await g_inFlightGets.run(key, operation);
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::performGet(QString url, HttpHeaders headers,
                                                                         std::optional<ServerAppInfo> app,
                                                                         bool authenticated,
                                                                         std::shared_ptr<HttpCancelToken> cancelToken)
{
    auto client = co_await getHttpClient(authenticated, app);
    HttpRequest request;
    request.url = url;
    request.headers = headers;
    request.responseKind = wantsBytes(headers) ? ResponseBodyKind::Bytes : ResponseBodyKind::Text;
    request.cancelToken = cancelToken;
    co_return co_await send(QStringLiteral("get"), client, request, HttpTimeLimits::current().serverCallMs, true);
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::post(QString url, QString body, HttpHeaders headers,
                                                                   std::optional<ServerAppInfo> app,
                                                                   std::shared_ptr<HttpCancelToken> cancelToken,
                                                                   bool fromAutofill, std::optional<int> timeoutSeconds)
{
    const auto& limits = HttpTimeLimits::current();
    const int limitMs = timeoutSeconds ? *timeoutSeconds * 1000
                                       : (fromAutofill ? limits.serverAutofillPostMs : limits.serverPostMs);
    auto client = co_await getHttpClient(true, app);
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    applyContentType(request, headers);
    request.body = body.toUtf8();
    request.cancelToken = cancelToken;
    // The same limit bounds the client's receive wait; a second's margin lets
    // the 504 answer win the race instead of a receive failure.
    request.receiveTimeoutMs = limitMs + 1000;
    co_return co_await send(QStringLiteral("post"), client, request, limitMs, true);
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::sendJson(QString operation, QByteArray method, QString url,
                                                                       QByteArray body, HttpHeaders headers,
                                                                       bool authenticated)
{
    auto client = co_await getHttpClient(authenticated);
    HttpRequest request;
    request.method = method;
    request.url = url;
    applyContentType(request, headers);
    request.body = body;
    co_return co_await send(operation, client, request, HttpTimeLimits::current().serverCallMs, true);
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::postWithObjectBody(QString url, Json body,
                                                                                 HttpHeaders headers, bool authenticated)
{
    return sendJson(QStringLiteral("postWithObjectBody"), "POST", url, QByteArray::fromStdString(body.dump()), headers,
                    authenticated);
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::put(QString url, QString body, HttpHeaders headers)
{
    return sendJson(QStringLiteral("put"), "PUT", url, body.toUtf8(), headers, true);
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::putWithMapBody(QString url, Json body, HttpHeaders headers)
{
    return sendJson(QStringLiteral("putWithMapBody"), "PUT", url, QByteArray::fromStdString(body.dump()), headers, true);
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::patch(QString url, QString body, HttpHeaders headers)
{
    return sendJson(QStringLiteral("patch"), "PATCH", url, body.toUtf8(), headers, true);
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::deleteRequest(QString url, QString body,
                                                                            HttpHeaders headers)
{
    return sendJson(QStringLiteral("delete"), "DELETE", url, body.toUtf8(), headers, true);
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::head(QString url)
{
    auto client = co_await getHttpClient(false);
    HttpRequest request;
    request.method = "HEAD";
    request.url = url;
    request.responseKind = ResponseBodyKind::None;
    co_return co_await send(QStringLiteral("head"), client, request, HttpTimeLimits::current().serverCallMs, true);
}

QCoro::Task<std::optional<PlainResponse>> OSTRELHttpRequests::postMultipartRequest(QString url, HttpHeaders headers,
                                                                                   QList<QPair<QString, QString>> fields,
                                                                                   std::optional<FilePart> file)
{
    auto client = co_await getHttpClient(true);
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = headers;
    QList<MultipartField> parts;
    for (const auto& [name, value] : fields) {
        parts.append(MultipartField{name, value.toUtf8(), {}, {}});
    }
    if (file) {
        parts.append(MultipartField{QStringLiteral("Attachment"), file->data, file->fileName, {}});
    }
    request.multipart = parts;
    co_return co_await send(QStringLiteral("postMultipartRequest"), client, request,
                            HttpTimeLimits::current().serverCallMs, false);
}
