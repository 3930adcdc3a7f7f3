#pragma once

#include "http/HttpClient.h"
#include "http/HttpPorts.h"

class TokenRefreshHelper;

// The maker account's requests to the maker's cloud API, over the account
// client: its bearer token goes with every request. The account's
// re-authentication error is raised as itself; every other failure
// propagates as the request error.
class CloudApiService {
public:
    explicit CloudApiService(const AccountInfo& account);
    CloudApiService(const AccountInfo& account, std::shared_ptr<TokenRecordStore> tokenStorage,
                    std::shared_ptr<TokenRefreshHelper> tokenRefresh);

    QCoro::Task<HttpResponse> get(QString address);
    QCoro::Task<HttpResponse> post(QString address, QString body);

    // The setting "cloud_base_url", or empty text.
    static QString getCloudBaseUrl();

private:
    QCoro::Task<HttpResponse> unwrapException(HttpRequest request);

    std::shared_ptr<HttpClient> m_client;
};
