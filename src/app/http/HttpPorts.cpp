#include "http/HttpPorts.h"

namespace {
std::function<std::shared_ptr<TokenRecordStore>()> g_tokenStoreFactory;
HttpRegistry* g_registry = nullptr;
HttpHost* g_host = nullptr;
TrustPreferences* g_trustPreferences = nullptr;
PreAuthSessions* g_preAuthSessions = nullptr;

// Without registered token storage nothing is stored and nothing can be saved.
class NoTokenStore final : public TokenRecordStore {
public:
    QCoro::Task<std::optional<Json>> getTokens(QString) override { co_return std::nullopt; }
    QCoro::Task<> saveTokens(QString, Json) override
    {
        throw std::runtime_error("token storage is not available");
        co_return;
    }
    std::optional<QDateTime> getTokenExpiration(const QString&) override { return std::nullopt; }
};
} // namespace

std::shared_ptr<TokenRecordStore> HttpPorts::newTokenStore()
{
    if (g_tokenStoreFactory) {
        return g_tokenStoreFactory();
    }
    return std::make_shared<NoTokenStore>();
}

void HttpPorts::setTokenStoreFactory(std::function<std::shared_ptr<TokenRecordStore>()> factory)
{
    g_tokenStoreFactory = std::move(factory);
}

HttpRegistry* HttpPorts::registry() { return g_registry; }
void HttpPorts::setRegistry(HttpRegistry* registry) { g_registry = registry; }
HttpHost* HttpPorts::host() { return g_host; }
void HttpPorts::setHost(HttpHost* host) { g_host = host; }
TrustPreferences* HttpPorts::trustPreferences() { return g_trustPreferences; }
void HttpPorts::setTrustPreferences(TrustPreferences* preferences) { g_trustPreferences = preferences; }
PreAuthSessions* HttpPorts::preAuthSessions() { return g_preAuthSessions; }
void HttpPorts::setPreAuthSessions(PreAuthSessions* sessions) { g_preAuthSessions = sessions; }
