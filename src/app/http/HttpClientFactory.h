#pragma once

#include <optional>

#include "http/HttpClient.h"
#include "http/HttpPorts.h"

class TokenRefreshHelper;

// Builds the authenticated HTTP clients of the back ends. It keeps no state:
// every call builds a new client; the request layers keep them.
class HttpClientFactory {
public:
    static std::shared_ptr<HttpClient> createOstrelClient(const ServerAppInfo& application,
                                                          std::shared_ptr<TokenRecordStore> tokenStorage,
                                                          std::shared_ptr<TokenRefreshHelper> tokenRefresh);
    static std::shared_ptr<HttpClient> createBusinessClient(const CloudAppInfo& application,
                                                            std::shared_ptr<TokenRecordStore> tokenStorage,
                                                            std::shared_ptr<TokenRefreshHelper> tokenRefresh);
    static std::shared_ptr<HttpClient> createQuenduvarAccountClient(const AccountInfo& account,
                                                                    std::shared_ptr<TokenRecordStore> tokenStorage,
                                                                    std::shared_ptr<TokenRefreshHelper> tokenRefresh);
    static std::shared_ptr<HttpClient> createQuenduvarSendClient(const AccountInfo& account, const QString& baseUrl,
                                                                 std::shared_ptr<TokenRecordStore> tokenStorage,
                                                                 std::shared_ptr<TokenRefreshHelper> tokenRefresh);
    // No token: the refresh, probes and unauthenticated server calls use it.
    static std::shared_ptr<HttpClient> createUnauthenticatedOstrelClient();
    // Redirects are handed back, not followed.
    static std::shared_ptr<HttpClient> createOstrelRedirectProbeClient();

    static QString getOstrelBaseUrl(const ServerAppInfo& application);
    static QString getBusinessBaseUrl(const CloudAppInfo& application);

    // Certificate callback plus the trust interceptor, first in the chain.
    static void setupOstrelTrustCallback(const std::shared_ptr<HttpClient>& client);

    // The maker's account service addresses (settings).
    static QString accountProductionUrl();
    static QString accountStagingUrl();
    static void setAccountUrls(QString production, QString staging);

    // The cloud address as the user or the registry gave it, normalised
    // (CloudUrlExtension::toCloudUrl).
    static QString toCloudUrl(const QString& address, std::optional<bool> useStaging = std::nullopt);

private:
    static std::shared_ptr<HttpClient> createAccountKindClient(const AccountInfo& account, const QString& baseUrl,
                                                               std::shared_ptr<TokenRecordStore> tokenStorage,
                                                               std::shared_ptr<TokenRefreshHelper> tokenRefresh);
};
