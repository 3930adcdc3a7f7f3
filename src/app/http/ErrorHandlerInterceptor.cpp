#include "http/ErrorHandlerInterceptor.h"

#include "core/Json.h"
#include "core/LogHelper.h"
#include "core/OutsideJson.h"
#include "http/HttpPorts.h"
#include "http/LogRedaction.h"
#include "http/VarnexGuards.h"

namespace {
QString addressOf(const HttpRequest& request)
{
    const QUrl url = request.resolvedUrl.isEmpty() ? QUrl(request.url) : request.resolvedUrl;
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
}

QString pathOf(const HttpRequest& request)
{
    const QUrl url = request.resolvedUrl.isEmpty() ? QUrl(request.url) : request.resolvedUrl;
    return url.path();
}
} // namespace

QCoro::Task<InterceptorStep> ErrorHandlerInterceptor::onResponse(HttpResponse& response)
{
    handleStatusCode(response);
    co_return InterceptorStep::next();
}

QCoro::Task<InterceptorStep> ErrorHandlerInterceptor::onError(HttpRequestError& error)
{
    if (error.response()) {
        handleStatusCode(*error.response());
    }
    co_return InterceptorStep::next();
}

void ErrorHandlerInterceptor::handleStatusCode(const HttpResponse& response)
{
    const int status = response.status.value_or(0);
    if (m_key && status >= 200 && status <= 299) {
        const bool preLogin = pathOf(response.request).contains(QLatin1String("pre-login"));
        if (response.request.method.toUpper() != "GET" && !preLogin) {
            VarnexStaleKeyGuard::markValid(*m_key);
        }
        if (!preLogin) {
            VarnexPromptLoginGuard::markSignedIn(*m_key);
        }
    } else if (status == 403) {
        handle403(response);
    } else if (status == 409) {
        if (m_key && QString::fromUtf8(response.body).contains(QLatin1String("Key Hash"))) {
            VarnexStaleKeyGuard::onInvalidVarnexHash(*m_key);
        }
    } else if (status == 412 || status == 500) {
        handle500(response);
    }
}

void ErrorHandlerInterceptor::handle403(const HttpResponse& response)
{
    // The body is a JSON number (the refusal code) or a text holding one.
    std::optional<qint64> jsonNumber;
    if (const std::optional<Json> body = OutsideJson::tryParse(response.body); body && body->is_number_integer()) {
        jsonNumber = OutsideJson::toInt64Saturated(*body);
    }
    std::optional<qint64> code = jsonNumber;
    if (!code) {
        bool ok = false;
        QString text = QString::fromUtf8(response.body).trimmed();
        if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"')) {
            text = text.mid(1, text.size() - 2).trimmed();
        }
        const qint64 value = text.toLongLong(&ok);
        if (ok) {
            code = value;
        }
    }
    if (m_key && code && (*code == 28 || *code == 2)) {
        if (pathOf(response.request).contains(QLatin1String("pre-login"))) {
            VarnexPromptLoginGuard::markPending(*m_key);
        } else {
            VarnexPromptLoginGuard::onSignInRequired(*m_key, int(*code));
        }
    }
    if (jsonNumber && *jsonNumber == 36) {
        LogHelper::writeInLog(QStringLiteral("Invalid hash, please reconnect. From: ") + addressOf(response.request));
        if (m_key) {
            VarnexStaleKeyGuard::onInvalidVarnexHash(*m_key);
        }
    }
}

void ErrorHandlerInterceptor::handle500(const HttpResponse& response)
{
    LogHelper::writeInLog(QStringLiteral("Error ") + QString::number(response.status.value_or(0)) + QStringLiteral(": ")
                          + bodyForLog(response) + QStringLiteral(" - URL: ") + addressOf(response.request));
}

bool QuenduvarAccountErrorInterceptor::isQuenduvarAccountRequest() const
{
    return m_tokenKey.startsWith(AccountInfo::kTokenKeyPrefix);
}

QCoro::Task<InterceptorStep> QuenduvarAccountErrorInterceptor::onError(HttpRequestError& error)
{
    if (error.response() && error.response()->status == 401 && isQuenduvarAccountRequest()) {
        LogHelper::writeInLog(QStringLiteral("QuenduvarAccountErrorInterceptor - 401 error after refresh failed for application ")
                              + m_tokenKey + QStringLiteral(". Re-authentication required."));
        co_return InterceptorStep::reject(HttpRequestError(HttpErrorKind::BadResponse, error.request(), error.response(),
                                                           std::make_shared<QuenduvarAccountReauthRequiredException>(QString()),
                                                           QStringLiteral("re-authentication required")));
    }
    co_return InterceptorStep::next();
}
