#include "http/PreAuthInterceptor.h"

#include "core/LogHelper.h"
#include "http/HttpClient.h"
#include "http/HttpPorts.h"

namespace {
const QString kInjectedBearer = QStringLiteral("ostrelPreAuthInjectedBearer");
const QString kDirectAccessProbe = QStringLiteral("ostrelPreAuthDirectAccessProbe");
const QString kRetried = QStringLiteral("ostrelPreAuthRetried");

QUrl addressOf(const HttpRequest& request)
{
    return request.resolvedUrl.isEmpty() ? QUrl(request.url) : request.resolvedUrl;
}
} // namespace

void PreAuthInterceptor::moveOstrelAuthorization(HttpRequest& request, const QString& previouslyInjectedBearer)
{
    for (const QString& name : {QStringLiteral("Authorization"), QStringLiteral("authorization")}) {
        const std::optional<QString> value = request.headers.take(name);
        if (value && *value != previouslyInjectedBearer) {
            request.headers.set(QStringLiteral("X-OSTREL-Authorization"), *value);
        }
    }
}

QString PreAuthInterceptor::challengeTarget(const HttpResponse& response)
{
    if (const auto location = response.header(QStringLiteral("location"))) {
        const QUrl target = response.finalUrl.resolved(QUrl(*location));
        if (!target.host().isEmpty()) {
            return target.host() + target.path();
        }
    }
    return response.finalUrl.host() + response.finalUrl.path();
}

QCoro::Task<InterceptorStep> PreAuthInterceptor::onRequest(HttpRequest& request)
{
    PreAuthSessions* sessions = HttpPorts::preAuthSessions();
    if (!sessions) {
        co_return InterceptorStep::next();
    }
    const QUrl address = request.resolvedUrl.isEmpty()
        ? (m_client.lock() ? m_client.lock()->resolveUrl(request.url) : QUrl(request.url))
        : request.resolvedUrl;
    std::shared_ptr<PreAuthSession> session = co_await sessions->sessionFor(address);
    if (!session) {
        co_return InterceptorStep::next();
    }
    const std::optional<QString> token = co_await session->accessToken();
    if (!token) {
        co_return InterceptorStep::reject(HttpRequestError(
            HttpErrorKind::Unknown, request, std::nullopt,
            std::make_shared<OstrelReauthRequiredException>(session->id().value_or(QString())),
            QStringLiteral("no pre-authentication token")));
    }
    const QString bearer = QStringLiteral("Bearer ") + *token;
    moveOstrelAuthorization(request, request.extra.value(kInjectedBearer).toString());
    request.headers.set(QStringLiteral("Authorization"), bearer);
    request.extra.insert(kInjectedBearer, bearer);
    const QString idToken = session->idToken();
    if (request.flag(kDirectAccessProbe) && !idToken.isEmpty()) {
        request.headers.set(QStringLiteral("X-OSTREL-DirectAccess"), QStringLiteral("true"));
        request.headers.set(QStringLiteral("X-OSTREL-Provider"), QStringLiteral("AzureAD"));
        request.headers.set(QStringLiteral("X-OSTREL-ProviderToken"), *token);
        request.headers.set(QStringLiteral("X-OSTREL-TokenId"), idToken);
    }
    co_return InterceptorStep::next();
}

QCoro::Task<InterceptorStep> PreAuthInterceptor::onResponse(HttpResponse& response)
{
    PreAuthSessions* sessions = HttpPorts::preAuthSessions();
    if (!sessions || !sessions->isChallengeResponse(response)) {
        co_return InterceptorStep::next();
    }
    const QUrl address = addressOf(response.request);
    std::shared_ptr<PreAuthSession> session = co_await sessions->sessionFor(address);
    if (!session) {
        co_return InterceptorStep::next();
    }
    auto reauth = [&]() {
        return InterceptorStep::reject(HttpRequestError(
            HttpErrorKind::BadResponse, response.request, response,
            std::make_shared<OstrelReauthRequiredException>(session->id().value_or(QString())),
            QStringLiteral("pre-authentication refused")));
    };
    if (response.request.flag(kRetried)) {
        LogHelper::writeInLog(QStringLiteral("PreAuthInterceptor - Azure App Proxy still refuses ")
                              + addressOf(response.request).path() + QStringLiteral(" after a fresh token (")
                              + session->tokenDiagnostic() + QStringLiteral("); it redirected to ")
                              + challengeTarget(response)
                              + QStringLiteral(". Check the publication's Application ID URI and that the user is "
                                               "assigned to the enterprise application."));
        co_return reauth();
    }
    session->invalidate();
    const std::optional<QString> fresh = co_await session->accessToken();
    auto client = m_client.lock();
    if (fresh && client) {
        HttpRequest retry = response.request;
        retry.extra.insert(kRetried, true);
        HttpOutcome outcome = co_await client->send(retry);
        if (outcome.ok()) {
            co_return InterceptorStep::resolve(std::move(*outcome.response));
        }
        co_return InterceptorStep::reject(std::move(*outcome.error));
    }
    co_return reauth();
}
