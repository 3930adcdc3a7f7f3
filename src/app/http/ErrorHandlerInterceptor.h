#pragma once

#include "http/HttpInterceptor.h"

// Reads the status of every answer. On cloud clients (key set) it feeds the
// stale-key and prompt-login guards; on all clients it logs 412 and 500.
// It never changes the outcome of a request.
class ErrorHandlerInterceptor : public HttpInterceptor {
public:
    explicit ErrorHandlerInterceptor(std::optional<QString> key = std::nullopt) : m_key(std::move(key)) {}

    QCoro::Task<InterceptorStep> onResponse(HttpResponse& response) override;
    QCoro::Task<InterceptorStep> onError(HttpRequestError& error) override;

    void handleStatusCode(const HttpResponse& response);

private:
    void handle403(const HttpResponse& response);
    void handle500(const HttpResponse& response);

    std::optional<QString> m_key;
};

// On the maker-account clients: a 401 error becomes the account's
// re-authentication error.
class QuenduvarAccountErrorInterceptor : public HttpInterceptor {
public:
    explicit QuenduvarAccountErrorInterceptor(QString tokenKey) : m_tokenKey(std::move(tokenKey)) {}
    QCoro::Task<InterceptorStep> onError(HttpRequestError& error) override;
    bool isQuenduvarAccountRequest() const;

private:
    QString m_tokenKey;
};
