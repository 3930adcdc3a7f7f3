#pragma once

#include "http/HttpInterceptor.h"

#include <QObject>
#include <QSslCertificate>

#include <QCoroTask>

#include <memory>
#include <vector>

class QNetworkAccessManager;

struct HttpClientOptions {
    QString baseUrl;
    int connectTimeoutMs = 30'000;
    int receiveTimeoutMs = 30'000; // 0: no limit
    bool followRedirects = true;
    StatusRule validateStatus; // unset: 2xx only
};

// Called when a server certificate fails ordinary validation; true lets the
// connection go on. It answers at once, inside the handshake.
using BadCertificateCallback = std::function<bool(const QSslCertificate& certificate, const QString& host, int port)>;

// The HTTP client with an ordered chain of interceptors. Clients are shared:
// a request keeps its client alive until it completes, and interceptors hold
// a weak reference to re-send through it.
class HttpClient : public QObject, public std::enable_shared_from_this<HttpClient> {
    Q_OBJECT
public:
    static std::shared_ptr<HttpClient> create(HttpClientOptions options);
    ~HttpClient() override;

    const HttpClientOptions& options() const { return m_options; }
    void addInterceptor(std::shared_ptr<HttpInterceptor> interceptor);
    const std::vector<std::shared_ptr<HttpInterceptor>>& interceptors() const { return m_interceptors; }
    void setBadCertificateCallback(BadCertificateCallback callback) { m_badCertificate = std::move(callback); }
    bool hasBadCertificateCallback() const { return bool(m_badCertificate); }

    // Runs the request through the whole chain. Never throws: the outcome holds
    // either the response or the request error.
    QCoro::Task<HttpOutcome> send(HttpRequest request);

    QUrl resolveUrl(const QString& url) const;

    static bool accept2xx(std::optional<int> status);
    static bool accept2xxOr401(std::optional<int> status);
    static bool acceptAll(std::optional<int> status);

private:
    explicit HttpClient(HttpClientOptions options);
    // Sends the request and follows its redirects; the status is not judged yet.
    QCoro::Task<HttpOutcome> transmit(HttpRequest request);
    // One exchange on the wire: `hop` is what is sent, `request` what the caller asked for.
    QCoro::Task<HttpOutcome> exchange(HttpRequest request, HttpRequest hop);
    // The request a redirect answer asks for, or nothing to stop there (with `refusal`
    // set when the redirect is refused rather than absent).
    static std::optional<HttpRequest> redirectedRequest(const HttpRequest& hop, const HttpResponse& response,
                                                        QString& refusal);
    // A response turns into a BadResponse error when the status rule refuses it.
    HttpOutcome validated(HttpOutcome outcome) const;
    QCoro::Task<HttpOutcome> runErrorSteps(HttpRequestError error);

    HttpClientOptions m_options;
    std::vector<std::shared_ptr<HttpInterceptor>> m_interceptors;
    BadCertificateCallback m_badCertificate;
    QNetworkAccessManager* m_network = nullptr;
};
