#pragma once

#include "http/HttpInterceptor.h"
#include "http/HttpPorts.h"

#include <QDateTime>

// Puts the stored bearer token on outgoing requests (cached in memory) and,
// on clients of the cloud and the maker's services, the platform headers.
class AuthInterceptor : public HttpInterceptor {
public:
    using HashProvider = std::function<QCoro::Task<std::optional<QString>>()>;

    AuthInterceptor(QString tokenKey, std::shared_ptr<TokenRecordStore> tokenStorage, bool isServer,
                    HashProvider hashProvider = {});

    QCoro::Task<InterceptorStep> onRequest(HttpRequest& request) override;

    void invalidateAccessToken();
    bool isCachedTokenUsable() const;

    const QString& tokenKey() const { return m_tokenKey; }

    static QString applicationVersion();

private:
    QString m_tokenKey;
    std::shared_ptr<TokenRecordStore> m_tokenStorage;
    bool m_isServer;
    HashProvider m_hashProvider;
    std::optional<QString> m_cachedToken;
    std::optional<QDateTime> m_cachedExpiry;
    std::optional<QString> m_cachedHash;
};
