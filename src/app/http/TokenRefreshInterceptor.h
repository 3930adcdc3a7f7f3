#pragma once

#include "core/Completer.h"
#include "http/AuthInterceptor.h"
#include "http/HttpInterceptor.h"

#include <QDateTime>

class HttpClient;

// Refreshes the client's tokens once when a request meets 401 and re-sends
// every request that met 401 meanwhile, one after the other. After a failed
// refresh, further 401s fail at once for a short back-off.
class TokenRefreshInterceptor : public HttpInterceptor {
public:
    using RefreshFunction = std::function<QCoro::Task<bool>(const QString& key)>;

    TokenRefreshInterceptor(QString tokenKey, std::shared_ptr<AuthInterceptor> auth, std::weak_ptr<HttpClient> client,
                            RefreshFunction refresh, std::optional<QString> email = std::nullopt,
                            bool isOstrel = false);

    QCoro::Task<InterceptorStep> onResponse(HttpResponse& response) override;

    bool isRefreshing() const { return m_refreshing; }
    int queueLength() const { return int(m_queue.size()); }

    // The error every waiting request gets when the refresh failed.
    HttpRequestError buildReauthError(const HttpRequest& request, const HttpResponse& response) const;

private:
public:
    struct RequestQueueItem {
        HttpRequest request;
        Completer<HttpOutcome> pending;
        HttpResponse response;
    };

private:

    QCoro::Task<bool> performRefresh();
    QCoro::Task<> retryQueuedRequests();
    QCoro::Task<> resend(std::shared_ptr<RequestQueueItem> item);
    void failQueuedRequests();
    void completeQueuedRequestWithError(RequestQueueItem& item, const HttpRequestError& error);
    void setOstrelDisconnectedIfActive(bool disconnected);

    QString m_tokenKey;
    std::shared_ptr<AuthInterceptor> m_auth;
    std::weak_ptr<HttpClient> m_client;
    RefreshFunction m_refresh;
    std::optional<QString> m_email;
    bool m_isOstrel;
    std::vector<std::shared_ptr<RequestQueueItem>> m_queue;
    bool m_refreshing = false;
    std::optional<qint64> m_backoffEndMs;
};
