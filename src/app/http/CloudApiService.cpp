#include "http/CloudApiService.h"

#include "core/Configuration.h"
#include "http/HttpClientFactory.h"
#include "http/TokenRefreshHelper.h"

CloudApiService::CloudApiService(const AccountInfo& account)
    : CloudApiService(account, HttpPorts::newTokenStore(), nullptr)
{
}

CloudApiService::CloudApiService(const AccountInfo& account, std::shared_ptr<TokenRecordStore> tokenStorage,
                                 std::shared_ptr<TokenRefreshHelper> tokenRefresh)
{
    if (!tokenRefresh) {
        tokenRefresh = std::make_shared<TokenRefreshHelper>(tokenStorage);
    }
    m_client = HttpClientFactory::createQuenduvarAccountClient(account, tokenStorage, tokenRefresh);
}

QString CloudApiService::getCloudBaseUrl()
{
    // Empty before start-up has installed the preferences.
    if (Configuration::preferences() == nullptr) {
        return {};
    }
    return Configuration().text(QStringLiteral("cloud_base_url")).value_or(QString());
}

QCoro::Task<HttpResponse> CloudApiService::get(QString address)
{
    HttpRequest request;
    request.url = address;
    return unwrapException(request);
}

QCoro::Task<HttpResponse> CloudApiService::post(QString address, QString body)
{
    HttpRequest request;
    request.method = "POST";
    request.url = address;
    request.body = body.toUtf8();
    return unwrapException(request);
}

QCoro::Task<HttpResponse> CloudApiService::unwrapException(HttpRequest request)
{
    auto client = m_client; // the service may go away while the request runs
    HttpOutcome outcome = co_await client->send(request);
    if (outcome.ok()) {
        co_return *outcome.response;
    }
    if (const auto* reauth = outcome.error->innerAs<QuenduvarAccountReauthRequiredException>()) {
        throw QuenduvarAccountReauthRequiredException(*reauth);
    }
    throw *outcome.error;
}
