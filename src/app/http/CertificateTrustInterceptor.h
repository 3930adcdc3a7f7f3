#pragma once

#include "http/HttpInterceptor.h"

class HttpClient;

// Turns a refused server certificate into the trust dialog; when the user
// trusts it, remembers it and re-sends the request.
class CertificateTrustInterceptor : public HttpInterceptor {
public:
    explicit CertificateTrustInterceptor(std::weak_ptr<HttpClient> client) : m_client(std::move(client)) {}

    QCoro::Task<InterceptorStep> onError(HttpRequestError& error) override;

    static bool isCertError(const HttpRequestError& error);
    static bool isDialogOpen();

private:
    std::weak_ptr<HttpClient> m_client;
};
