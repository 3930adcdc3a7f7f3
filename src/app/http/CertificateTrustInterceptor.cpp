#include "http/CertificateTrustInterceptor.h"

#include "http/CertificateTrustStore.h"
#include "http/HttpClient.h"
#include "http/HttpPorts.h"

namespace {
bool g_dialogOpen = false;
}

bool CertificateTrustInterceptor::isDialogOpen()
{
    return g_dialogOpen;
}

bool CertificateTrustInterceptor::isCertError(const HttpRequestError& error)
{
    if (error.kind() != HttpErrorKind::Unknown || !error.inner()) {
        return false;
    }
    if (error.innerAs<TlsHandshakeException>()) {
        return true;
    }
    if (const auto* socket = error.innerAs<SocketException>()) {
        const QString upper = socket->message().toUpper();
        return upper.contains(QLatin1String("CERTIFICATE")) || upper.contains(QLatin1String("HANDSHAKE"))
            || upper.contains(QLatin1String("TLS"));
    }
    return false;
}

QCoro::Task<InterceptorStep> CertificateTrustInterceptor::onError(HttpRequestError& error)
{
    if (!isCertError(error)) {
        co_return InterceptorStep::next();
    }
    const QUrl address = error.request().resolvedUrl.isEmpty() ? QUrl(error.request().url) : error.request().resolvedUrl;
    const QString host = address.host();
    const std::optional<QSslCertificate> certificate = CertificateTrustStore::consumePending(host);
    HttpHost* appHost = HttpPorts::host();
    if (!certificate || g_dialogOpen || !appHost) {
        co_return InterceptorStep::next();
    }
    std::optional<QCoro::Task<bool>> dialog = appHost->showCertificateTrustDialog(host, *certificate);
    if (!dialog) {
        co_return InterceptorStep::next();
    }
    g_dialogOpen = true;
    bool trusted = false;
    try {
        trusted = co_await std::move(*dialog);
        if (trusted) {
            co_await CertificateTrustStore::trustAndRemember(host, *certificate);
        }
    } catch (...) {
        g_dialogOpen = false;
        throw;
    }
    if (trusted) {
        if (auto client = m_client.lock()) {
            HttpOutcome again = co_await client->send(error.request());
            if (again.ok()) {
                g_dialogOpen = false;
                co_return InterceptorStep::resolve(std::move(*again.response));
            }
        }
    }
    g_dialogOpen = false;
    co_return InterceptorStep::next();
}
