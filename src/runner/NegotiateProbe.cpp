#include "NegotiateProbe.h"

#include <QCoroFuture>
#include <QtConcurrent>

#include <curl/curl.h>

#include <memory>

namespace {

MethodChannelError invalidArguments(const char* message)
{
    return MethodChannelError(QStringLiteral("invalid_arguments"), QString::fromLatin1(message));
}

NegotiateProbe::Result failed(const char* code)
{
    NegotiateProbe::Result result;
    result.error = code;
    return result;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

size_t discardBody(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// Whether the failed transfer had sent its request: libcurl records the moment the
// transfer starts only after resolving, connecting and the TLS handshake.
bool requestWasSent(CURL* handle)
{
    curl_off_t started = 0;
    return curl_easy_getinfo(handle, CURLINFO_PRETRANSFER_TIME_T, &started) == CURLE_OK && started > 0;
}

void initCurlOnce()
{
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

} // namespace

NegotiateProbe::NegotiateProbe() : NegotiateProbe(Settings()) {}

NegotiateProbe::NegotiateProbe(Settings settings) : m_settings(std::move(settings)) {}

MethodChannel::Handler NegotiateProbe::handler()
{
    return [this](const QString& method, const Json& arguments) { return handle(method, arguments); };
}

QCoro::Task<Json> NegotiateProbe::handle(const QString& method, const Json& arguments)
{
    if (method != QLatin1String("negotiateGet")) {
        throw MethodChannelError(QStringLiteral("notImplemented"), method);
    }
    if (!arguments.is_object()) {
        throw invalidArguments("Expected a map with a url entry.");
    }
    const auto url = arguments.find("url");
    if (url == arguments.end() || !url->is_string() || url->get_ref<const std::string&>().empty()) {
        throw invalidArguments("Missing url.");
    }
    const std::string& utf8 = url->get_ref<const std::string&>();
    const QString address = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const Settings settings = m_settings;
    QFuture<Result> request = QtConcurrent::run([address, settings] { return negotiateGet(address, settings); });
    const Result result = co_await request;
    if (!result.error.empty()) {
        co_return Json{{"error", result.error}};
    }
    co_return Json{{"statusCode", result.statusCode}, {"location", result.location}};
}

NegotiateProbe::Result NegotiateProbe::negotiateGet(const QString& url, const Settings& settings)
{
    initCurlOnce();
    std::unique_ptr<CURLU, CurlDeleter> parts(curl_url());
    if (!parts) {
        return failed("session_failed");
    }
    const QByteArray address = url.toUtf8();
    if (address.isEmpty() || curl_url_set(parts.get(), CURLUPART_URL, address.constData(), 0) != CURLUE_OK) {
        return failed("invalid_url");
    }
    // https only: the Negotiate token never travels in clear.
    char* scheme = nullptr;
    const bool https = curl_url_get(parts.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                       scheme != nullptr && qstricmp(scheme, "https") == 0;
    curl_free(scheme);
    if (!https) {
        return failed("invalid_url");
    }

    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) {
        return failed("session_failed");
    }
    CURL* h = handle.get();
    const curl_blob ca{const_cast<char*>(settings.trustedCaPem.constData()),
                       static_cast<size_t>(settings.trustedCaPem.size()), CURL_BLOB_COPY};
    bool ok = curl_easy_setopt(h, CURLOPT_CURLU, parts.get()) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_USERAGENT, kUserAgent) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeoutMs)) == CURLE_OK &&
              // No byte of the answer for that long ends the request.
              curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME,
                               static_cast<long>((settings.answerTimeoutMs + 999) / 1000)) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_TIMEOUT_MS,
                               2L * (settings.connectTimeoutMs + settings.answerTimeoutMs)) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &discardBody) == CURLE_OK;
    if (ok && !settings.trustedCaPem.isEmpty()) {
        ok = curl_easy_setopt(h, CURLOPT_CAINFO_BLOB, &ca) == CURLE_OK;
    }
    if (!ok) {
        return failed("request_failed");
    }
    // Negotiate only, and only after the host asked for it (the first request goes
    // without credentials); the user's own Kerberos credentials, never delegated.
    if (curl_easy_setopt(h, CURLOPT_HTTPAUTH, static_cast<unsigned long>(CURLAUTH_NEGOTIATE | CURLAUTH_ONLY)) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_USERPWD, ":") != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_GSSAPI_DELEGATION, CURLGSSAPI_DELEGATION_NONE) != CURLE_OK) {
        return failed("set_credentials_failed");
    }

    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        if (code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL) {
            return failed("invalid_url");
        }
        if (code == CURLE_SEND_ERROR || !requestWasSent(h)) {
            return failed("send_failed");
        }
        return failed("receive_failed");
    }
    Result result;
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    result.statusCode = static_cast<int>(status);
    // The header as the server wrote it, of the last response only.
    curl_header* location = nullptr;
    if (curl_easy_header(h, "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK && location != nullptr) {
        result.location = location->value;
    }
    return result;
}
