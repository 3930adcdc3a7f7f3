#include "http/HttpClientFactory.h"

#include "core/CloudUrlExtension.h"
#include "http/AuthInterceptor.h"
#include "http/CertificateTrustInterceptor.h"
#include "http/CertificateTrustStore.h"
#include "http/ErrorHandlerInterceptor.h"
#include "http/HttpTimeLimits.h"
#include "http/PreAuthInterceptor.h"
#include "http/TokenRefreshHelper.h"
#include "http/TokenRefreshInterceptor.h"

namespace {
QString g_accountProduction = QStringLiteral("https://account.quenduvar.net");
QString g_accountStaging = QStringLiteral("https://account-staging.quenduvar.net");

TokenRefreshInterceptor::RefreshFunction refreshVia(std::shared_ptr<TokenRefreshHelper> helper)
{
    return [helper](const QString& key) { return helper->refreshTokenForApplication(key); };
}
} // namespace

QString HttpClientFactory::accountProductionUrl() { return g_accountProduction; }
QString HttpClientFactory::accountStagingUrl() { return g_accountStaging; }
void HttpClientFactory::setAccountUrls(QString production, QString staging)
{
    g_accountProduction = std::move(production);
    g_accountStaging = std::move(staging);
}

QString HttpClientFactory::toCloudUrl(const QString& address, std::optional<bool> useStaging)
{
    return CloudUrlExtension::toCloudUrl(address, useStaging);
}

QString HttpClientFactory::getOstrelBaseUrl(const ServerAppInfo& application)
{
    return application.accessUri + QStringLiteral("/api");
}

QString HttpClientFactory::getBusinessBaseUrl(const CloudAppInfo& application)
{
    return toCloudUrl(application.url) + QStringLiteral("/api");
}

void HttpClientFactory::setupOstrelTrustCallback(const std::shared_ptr<HttpClient>& client)
{
    client->setBadCertificateCallback([](const QSslCertificate& certificate, const QString& host, int) {
        if (CertificateTrustStore::isTrusted(host, certificate)) {
            return true;
        }
        CertificateTrustStore::storePending(host, certificate);
        return false;
    });
    client->addInterceptor(std::make_shared<CertificateTrustInterceptor>(client));
}

std::shared_ptr<HttpClient> HttpClientFactory::createOstrelClient(const ServerAppInfo& application,
                                                                  std::shared_ptr<TokenRecordStore> tokenStorage,
                                                                  std::shared_ptr<TokenRefreshHelper> tokenRefresh)
{
    const auto& limits = HttpTimeLimits::current();
    auto client = HttpClient::create({getOstrelBaseUrl(application), limits.connectMs, limits.serverReceiveMs, true,
                                      &HttpClient::accept2xxOr401});
    setupOstrelTrustCallback(client);
    auto auth = std::make_shared<AuthInterceptor>(application.id, tokenStorage, true);
    client->addInterceptor(auth);
    client->addInterceptor(std::make_shared<PreAuthInterceptor>(client));
    client->addInterceptor(std::make_shared<TokenRefreshInterceptor>(application.id, auth, client,
                                                                     refreshVia(tokenRefresh), std::nullopt, true));
    client->addInterceptor(std::make_shared<ErrorHandlerInterceptor>());
    return client;
}

std::shared_ptr<HttpClient> HttpClientFactory::createBusinessClient(const CloudAppInfo& application,
                                                                    std::shared_ptr<TokenRecordStore> tokenStorage,
                                                                    std::shared_ptr<TokenRefreshHelper> tokenRefresh)
{
    const auto& limits = HttpTimeLimits::current();
    auto client = HttpClient::create({getBusinessBaseUrl(application), limits.connectMs, limits.cloudReceiveMs, true,
                                      &HttpClient::accept2xxOr401});
    const QString id = application.id;
    // The key hash of the data source, read from the registry row.
    AuthInterceptor::HashProvider hash = [id]() -> QCoro::Task<std::optional<QString>> {
        HttpRegistry* registry = HttpPorts::registry();
        if (!registry) {
            co_return std::nullopt;
        }
        const std::optional<CloudAppInfo> row = co_await registry->businessApplication(id);
        if (!row || row->hash.isEmpty()) {
            co_return std::nullopt;
        }
        co_return row->hash;
    };
    auto auth = std::make_shared<AuthInterceptor>(id, tokenStorage, false, hash);
    client->addInterceptor(auth);
    client->addInterceptor(std::make_shared<TokenRefreshInterceptor>(id, auth, client, refreshVia(tokenRefresh)));
    client->addInterceptor(std::make_shared<ErrorHandlerInterceptor>(id));
    return client;
}

std::shared_ptr<HttpClient> HttpClientFactory::createAccountKindClient(const AccountInfo& account, const QString& baseUrl,
                                                                       std::shared_ptr<TokenRecordStore> tokenStorage,
                                                                       std::shared_ptr<TokenRefreshHelper> tokenRefresh)
{
    const auto& limits = HttpTimeLimits::current();
    auto client =
        HttpClient::create({baseUrl, limits.connectMs, limits.cloudReceiveMs, true, &HttpClient::accept2xxOr401});
    const QString key = account.tokenStorageKey();
    auto auth = std::make_shared<AuthInterceptor>(key, tokenStorage, false);
    client->addInterceptor(auth);
    client->addInterceptor(
        std::make_shared<TokenRefreshInterceptor>(key, auth, client, refreshVia(tokenRefresh), account.email));
    client->addInterceptor(std::make_shared<ErrorHandlerInterceptor>());
    client->addInterceptor(std::make_shared<QuenduvarAccountErrorInterceptor>(key));
    return client;
}

std::shared_ptr<HttpClient> HttpClientFactory::createQuenduvarAccountClient(const AccountInfo& account,
                                                                            std::shared_ptr<TokenRecordStore> tokenStorage,
                                                                            std::shared_ptr<TokenRefreshHelper> tokenRefresh)
{
    const QString base = account.isStaging == 1 ? g_accountStaging : g_accountProduction;
    return createAccountKindClient(account, base, std::move(tokenStorage), std::move(tokenRefresh));
}

std::shared_ptr<HttpClient> HttpClientFactory::createQuenduvarSendClient(const AccountInfo& account,
                                                                         const QString& baseUrl,
                                                                         std::shared_ptr<TokenRecordStore> tokenStorage,
                                                                         std::shared_ptr<TokenRefreshHelper> tokenRefresh)
{
    return createAccountKindClient(account, baseUrl, std::move(tokenStorage), std::move(tokenRefresh));
}

std::shared_ptr<HttpClient> HttpClientFactory::createUnauthenticatedOstrelClient()
{
    const auto& limits = HttpTimeLimits::current();
    auto client = HttpClient::create({QString(), limits.connectMs, limits.serverReceiveMs, true, &HttpClient::acceptAll});
    setupOstrelTrustCallback(client);
    client->addInterceptor(std::make_shared<PreAuthInterceptor>(client));
    return client;
}

std::shared_ptr<HttpClient> HttpClientFactory::createOstrelRedirectProbeClient()
{
    const auto& limits = HttpTimeLimits::current();
    auto client = HttpClient::create({QString(), limits.probeMs, limits.probeMs, false, &HttpClient::acceptAll});
    setupOstrelTrustCallback(client);
    return client;
}
