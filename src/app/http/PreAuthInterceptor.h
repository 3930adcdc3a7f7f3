#pragma once

#include "http/HttpInterceptor.h"

class HttpClient;

// For a server published behind Entra application-proxy pre-authentication:
// puts the Entra bearer into "Authorization", moves the server's own token to
// "X-OSTREL-Authorization", and answers an Entra challenge by one retry with
// a fresh Entra token.
class PreAuthInterceptor : public HttpInterceptor {
public:
    explicit PreAuthInterceptor(std::weak_ptr<HttpClient> client) : m_client(std::move(client)) {}

    QCoro::Task<InterceptorStep> onRequest(HttpRequest& request) override;
    QCoro::Task<InterceptorStep> onResponse(HttpResponse& response) override;

    static void moveOstrelAuthorization(HttpRequest& request, const QString& previouslyInjectedBearer);
    static QString challengeTarget(const HttpResponse& response);

private:
    std::weak_ptr<HttpClient> m_client;
};
