#include "http/HttpPorts.h"

#include "http/SecureTokenRecordStore.h"

#include <stdexcept>

namespace {
std::function<std::shared_ptr<TokenRecordStore>()> g_tokenStoreFactory;
HttpRegistry* g_registry = nullptr;
HttpHost* g_host = nullptr;
TrustPreferences* g_trustPreferences = nullptr;
PreAuthSessions* g_preAuthSessions = nullptr;

} // namespace

std::shared_ptr<TokenRecordStore> HttpPorts::newTokenStore()
{
    if (g_tokenStoreFactory) {
        return g_tokenStoreFactory();
    }
    // A new token storage over a new secure storage, as the request layers expect.
    return std::make_shared<SecureTokenRecordStore>();
}

void HttpPorts::setTokenStoreFactory(std::function<std::shared_ptr<TokenRecordStore>()> factory)
{
    g_tokenStoreFactory = std::move(factory);
}

HttpRegistry* HttpPorts::registry() { return g_registry; }
void HttpPorts::setRegistry(HttpRegistry* registry) { g_registry = registry; }
HttpHost* HttpPorts::host() { return g_host; }
HttpHost& HttpPorts::requireHost()
{
    if (!g_host) {
        throw std::runtime_error("RefHolder not initialized");
    }
    return *g_host;
}
void HttpPorts::setHost(HttpHost* host) { g_host = host; }
TrustPreferences* HttpPorts::trustPreferences() { return g_trustPreferences; }
void HttpPorts::setTrustPreferences(TrustPreferences* preferences) { g_trustPreferences = preferences; }
PreAuthSessions* HttpPorts::preAuthSessions() { return g_preAuthSessions; }
void HttpPorts::setPreAuthSessions(PreAuthSessions* sessions) { g_preAuthSessions = sessions; }
