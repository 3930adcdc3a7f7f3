#include "http/TokenRefreshInterceptor.h"

#include "core/Clock.h"
#include "core/LogHelper.h"
#include "http/HttpClient.h"
#include "http/HttpPorts.h"
#include "http/HttpTimeLimits.h"
#include "http/LogRedaction.h"

namespace {
const QString kRetryFlag = QStringLiteral("isRetryAfterRefresh");

QString addressOf(const HttpRequest& request)
{
    const QUrl url = request.resolvedUrl.isEmpty() ? QUrl(request.url) : request.resolvedUrl;
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}
} // namespace

TokenRefreshInterceptor::TokenRefreshInterceptor(QString tokenKey, std::shared_ptr<AuthInterceptor> auth,
                                                 std::weak_ptr<HttpClient> client, RefreshFunction refresh,
                                                 std::optional<QString> email, bool isOstrel)
    : m_tokenKey(std::move(tokenKey)), m_auth(std::move(auth)), m_client(std::move(client)),
      m_refresh(std::move(refresh)), m_email(std::move(email)), m_isOstrel(isOstrel)
{
}

HttpRequestError TokenRefreshInterceptor::buildReauthError(const HttpRequest& request,
                                                           const HttpResponse& response) const
{
    std::shared_ptr<const std::exception> inner;
    if (m_tokenKey.startsWith(AccountInfo::kTokenKeyPrefix)) {
        inner = std::make_shared<QuenduvarAccountReauthRequiredException>(m_email.value_or(QString()));
    } else if (m_isOstrel) {
        inner = std::make_shared<OstrelReauthRequiredException>(m_tokenKey);
    }
    return HttpRequestError(HttpErrorKind::BadResponse, request, response, inner,
                            QStringLiteral("re-authentication required"));
}

QCoro::Task<InterceptorStep> TokenRefreshInterceptor::onResponse(HttpResponse& response)
{
    if (response.status != 401) {
        co_return InterceptorStep::next();
    }
    const HttpRequest& request = response.request;
    if (request.flag(kRetryFlag)) {
        LogHelper::writeInLog(QStringLiteral("[Auth] 401 persists after a successful token refresh (app=") + m_tokenKey
                              + QStringLiteral(", ostrel=") + (m_isOstrel ? QStringLiteral("true") : QStringLiteral("false"))
                              + QStringLiteral(") on ") + addressOf(request)
                              + QStringLiteral(" — likely a non-token authorization issue (e.g. vault/session not established)."));
        co_return InterceptorStep::reject(HttpRequestError(HttpErrorKind::BadResponse, request, response, nullptr,
                                                           QStringLiteral("401 after refresh")));
    }
    if (m_backoffEndMs && Clock::instance().nowMs() < *m_backoffEndMs) {
        co_return InterceptorStep::reject(buildReauthError(request, response));
    }

    // Filled member by member: g++ 12 mishandles temporaries in aggregate
    // initialisers inside coroutines.
    auto item = std::make_shared<RequestQueueItem>();
    item->request = request;
    item->response = response;
    Completer<HttpOutcome> pending = item->pending;
    m_queue.push_back(item);

    if (!m_refreshing) {
        m_refreshing = true;
        bool refreshed = false;
        try {
            refreshed = co_await performRefresh();
        } catch (const std::exception& e) {
            LogHelper::writeAdvanced(QStringLiteral("Token refresh failed with exception for application ") + m_tokenKey
                                     + QStringLiteral(": ") + errorTextForLog(e));
        }
        if (refreshed) {
            m_auth->invalidateAccessToken();
            m_backoffEndMs.reset();
            setOstrelDisconnectedIfActive(false);
            co_await retryQueuedRequests();
        } else {
            m_backoffEndMs = Clock::instance().nowMs() + HttpTimeLimits::current().refreshBackoffMs;
            failQueuedRequests();
        }
        m_refreshing = false;
    }

    HttpOutcome outcome = co_await pending.future();
    if (outcome.ok()) {
        co_return InterceptorStep::resolve(std::move(*outcome.response));
    }
    co_return InterceptorStep::reject(std::move(*outcome.error));
}

QCoro::Task<bool> TokenRefreshInterceptor::performRefresh()
{
    try {
        co_return co_await m_refresh(m_tokenKey);
    } catch (const std::exception& e) {
        LogHelper::writeAdvanced(QStringLiteral("Token refresh exception for application ") + m_tokenKey
                                 + QStringLiteral(": ") + errorTextForLog(e));
    }
    co_return false;
}

QCoro::Task<> TokenRefreshInterceptor::retryQueuedRequests()
{
    // Requests that meet 401 while the re-sends run join the queue; they are
    // re-sent with the new token before the cycle ends, so none is left waiting.
    while (!m_queue.empty()) {
        const std::vector<std::shared_ptr<RequestQueueItem>> items = std::exchange(m_queue, {});
        for (std::size_t i = 0; i < items.size(); ++i) {
            co_await resend(items[i]);
        }
    }
}

QCoro::Task<> TokenRefreshInterceptor::resend(std::shared_ptr<RequestQueueItem> item)
{
    if (item->pending.isCompleted()) {
        co_return;
    }
    auto client = m_client.lock();
    if (!client) {
        item->pending.complete(HttpOutcome::ofError(buildReauthError(item->request, item->response)));
        co_return;
    }
    HttpRequest retry = item->request;
    retry.extra.insert(kRetryFlag, true);
    retry.headers.remove(QStringLiteral("Authorization"));
    HttpOutcome outcome = co_await client->send(retry);
    item->pending.complete(std::move(outcome));
}

void TokenRefreshInterceptor::failQueuedRequests()
{
    setOstrelDisconnectedIfActive(true);
    const std::vector<std::shared_ptr<RequestQueueItem>> items = std::exchange(m_queue, {});
    for (const auto& item : items) {
        if (item->pending.isCompleted()) {
            continue;
        }
        if (m_tokenKey.startsWith(AccountInfo::kTokenKeyPrefix)) {
            LogHelper::writeInLog(QStringLiteral("TokenRefreshInterceptor - Refresh failed for Quenduvar Account (")
                                  + m_email.value_or(QStringLiteral("unknown"))
                                  + QStringLiteral("), throwing re-auth exception"));
        } else if (m_isOstrel) {
            LogHelper::writeInLog(QStringLiteral("TokenRefreshInterceptor - Refresh failed for OSTREL application ")
                                  + m_tokenKey + QStringLiteral(", throwing re-auth exception"));
        }
        completeQueuedRequestWithError(*item, buildReauthError(item->request, item->response));
    }
}

void TokenRefreshInterceptor::completeQueuedRequestWithError(RequestQueueItem& item, const HttpRequestError& error)
{
    if (item.pending.isCompleted()) {
        return;
    }
    // One event loop: nothing completes it between the check above and here.
    item.pending.complete(HttpOutcome::ofError(error));
}

void TokenRefreshInterceptor::setOstrelDisconnectedIfActive(bool disconnected)
{
    if (!m_isOstrel) {
        return;
    }
    try {
        HttpHost* host = HttpPorts::host();
        if (!host) {
            return;
        }
        const std::optional<QString> current = host->currentApplicationId();
        if (current && *current == m_tokenKey) {
            host->setDisconnected(disconnected);
        }
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("TokenRefreshInterceptor - Unexpected error in _setOstrelDisconnectedIfActive: ")
                              + errorTextForLog(e));
    }
}
