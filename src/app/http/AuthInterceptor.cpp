#include "http/AuthInterceptor.h"

#include "core/AppUtils.h"
#include "core/Clock.h"
#include "core/Json.h"

AuthInterceptor::AuthInterceptor(QString tokenKey, std::shared_ptr<TokenRecordStore> tokenStorage, bool isServer,
                                 HashProvider hashProvider)
    : m_tokenKey(std::move(tokenKey)), m_tokenStorage(std::move(tokenStorage)), m_isServer(isServer),
      m_hashProvider(std::move(hashProvider))
{
}

QString AuthInterceptor::applicationVersion()
{
    // The full version text, as the log file and telemetry show it.
    return AppUtils::applicationVersionNow();
}

void AuthInterceptor::invalidateAccessToken()
{
    m_cachedToken.reset();
    m_cachedExpiry.reset();
}

bool AuthInterceptor::isCachedTokenUsable() const
{
    if (!m_cachedToken) {
        return false;
    }
    if (!m_cachedExpiry) {
        return true;
    }
    return Clock::instance().nowMs() < m_cachedExpiry->toMSecsSinceEpoch() - 30'000;
}

QCoro::Task<InterceptorStep> AuthInterceptor::onRequest(HttpRequest& request)
{
    if (!request.headers.contains(QStringLiteral("Authorization"))) {
        std::optional<QString> token;
        if (isCachedTokenUsable()) {
            token = m_cachedToken;
        } else {
            const std::optional<Json> record = co_await m_tokenStorage->getTokens(m_tokenKey);
            if (record && record->is_object()) {
                auto it = record->find("accessToken");
                if (it != record->end() && it->is_string()) {
                    token = QString::fromStdString(it->get<std::string>());
                }
                // A developer-set expiry in the past makes the token count as gone.
                try {
                    auto debug = record->find("debugAccessTokenExpiry");
                    if (debug != record->end() && debug->is_string()) {
                        const QDateTime expiry =
                            QDateTime::fromString(QString::fromStdString(debug->get<std::string>()), Qt::ISODateWithMs);
                        if (expiry.isValid() && Clock::instance().nowMs() > expiry.toMSecsSinceEpoch()) {
                            invalidateAccessToken();
                            co_return InterceptorStep::next();
                        }
                    }
                } catch (...) {
                }
            }
            m_cachedToken = token;
            m_cachedExpiry = token ? m_tokenStorage->getTokenExpiration(*token) : std::nullopt;
        }

        if (!token && m_tokenKey.startsWith(AccountInfo::kTokenKeyPrefix)) {
            co_return InterceptorStep::reject(HttpRequestError(
                HttpErrorKind::Cancel, request, std::nullopt,
                std::make_shared<QuenduvarAccountReauthRequiredException>(QString()), QStringLiteral("no token stored")));
        }
        if (token) {
            request.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
        }
    }

    if (!m_isServer) {
        const QString version = applicationVersion();
        request.headers.set(QStringLiteral("varnex-platform"), QStringLiteral("10"));
        request.headers.set(QStringLiteral("varnex-platform-version"), version);
        request.headers.set(QStringLiteral("User-Agent"), QStringLiteral("Atelion desktop/") + version);
        if (m_hashProvider) {
            if (!m_cachedHash) {
                m_cachedHash = co_await m_hashProvider();
            }
            if (m_cachedHash) {
                request.headers.set(QStringLiteral("varnex-hash"), *m_cachedHash);
            }
        }
    }
    co_return InterceptorStep::next();
}
