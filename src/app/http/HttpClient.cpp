#include "http/HttpClient.h"

#include "http/LogRedaction.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

#include <QCoroSignal>

namespace {

bool isAbsolute(const QString& url)
{
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QHttpMultiPart* buildMultipart(const QList<MultipartField>& fields)
{
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& field : fields) {
        QHttpPart part;
        QString disposition = QStringLiteral("form-data; name=\"%1\"").arg(field.name);
        if (!field.fileName.isEmpty()) {
            disposition += QStringLiteral("; filename=\"%1\"").arg(field.fileName);
            part.setRawHeader("Content-Length", QByteArray::number(field.value.size()));
        }
        part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        if (!field.contentType.isEmpty()) {
            part.setHeader(QNetworkRequest::ContentTypeHeader, field.contentType);
        } else if (!field.fileName.isEmpty()) {
            part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        }
        part.setBody(field.value);
        form->append(part);
    }
    return form;
}

} // namespace

std::shared_ptr<HttpClient> HttpClient::create(HttpClientOptions options)
{
    return std::shared_ptr<HttpClient>(new HttpClient(std::move(options)));
}

HttpClient::HttpClient(HttpClientOptions options) : m_options(std::move(options))
{
    m_network = new QNetworkAccessManager(this);
    m_network->setAutoDeleteReplies(false);
}

HttpClient::~HttpClient() = default;

void HttpClient::addInterceptor(std::shared_ptr<HttpInterceptor> interceptor)
{
    m_interceptors.push_back(std::move(interceptor));
}

bool HttpClient::accept2xx(std::optional<int> status)
{
    return status && *status >= 200 && *status <= 299;
}

bool HttpClient::accept2xxOr401(std::optional<int> status)
{
    return accept2xx(status) || (status && *status == 401);
}

bool HttpClient::acceptAll(std::optional<int>)
{
    return true;
}

QUrl HttpClient::resolveUrl(const QString& url) const
{
    if (isAbsolute(url) || m_options.baseUrl.isEmpty()) {
        return QUrl(url);
    }
    QString base = m_options.baseUrl;
    if (base.endsWith('/') && url.startsWith('/')) {
        base.chop(1);
    } else if (!base.endsWith('/') && !url.startsWith('/') && !url.isEmpty()) {
        base += '/';
    }
    return QUrl(base + url);
}

QCoro::Task<HttpOutcome> HttpClient::send(HttpRequest request)
{
    auto self = shared_from_this(); // a running request keeps its client alive
    const auto chain = m_interceptors;

    for (const auto& interceptor : chain) {
        InterceptorStep step = co_await interceptor->onRequest(request);
        if (step.action == InterceptorStep::Action::Resolve) {
            co_return HttpOutcome::ofResponse(std::move(*step.response));
        }
        if (step.action == InterceptorStep::Action::Reject) {
            // Only a cancellation still runs through the error steps.
            if (step.error->kind() == HttpErrorKind::Cancel) {
                co_return co_await runErrorSteps(std::move(*step.error));
            }
            co_return HttpOutcome::ofError(std::move(*step.error));
        }
    }

    HttpOutcome transmitted = co_await transmit(request);
    HttpOutcome sent = validated(std::move(transmitted));
    if (!sent.ok()) {
        co_return co_await runErrorSteps(std::move(*sent.error));
    }

    HttpResponse response = std::move(*sent.response);
    for (const auto& interceptor : chain) {
        InterceptorStep step = co_await interceptor->onResponse(response);
        if (step.action == InterceptorStep::Action::Resolve) {
            co_return HttpOutcome::ofResponse(std::move(*step.response));
        }
        if (step.action == InterceptorStep::Action::Reject) {
            if (step.error->kind() == HttpErrorKind::Cancel) {
                co_return co_await runErrorSteps(std::move(*step.error));
            }
            co_return HttpOutcome::ofError(std::move(*step.error));
        }
    }
    co_return HttpOutcome::ofResponse(std::move(response));
}

QCoro::Task<HttpOutcome> HttpClient::runErrorSteps(HttpRequestError error)
{
    auto self = shared_from_this();
    const auto chain = m_interceptors;
    for (const auto& interceptor : chain) {
        InterceptorStep step = co_await interceptor->onError(error);
        if (step.action == InterceptorStep::Action::Resolve) {
            co_return HttpOutcome::ofResponse(std::move(*step.response));
        }
        if (step.action == InterceptorStep::Action::Reject) {
            co_return HttpOutcome::ofError(std::move(*step.error));
        }
    }
    co_return HttpOutcome::ofError(std::move(error));
}

std::optional<HttpRequest> HttpClient::redirectedRequest(const HttpRequest& hop, const HttpResponse& response,
                                                        QString& refusal)
{
    const int status = response.status.value_or(0);
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) {
        return std::nullopt;
    }
    const std::optional<QString> location = response.header(QStringLiteral("Location"));
    if (!location || location->trimmed().isEmpty()) {
        return std::nullopt;
    }
    const QUrl from = hop.resolvedUrl;
    const QUrl to = from.resolved(QUrl(location->trimmed()));
    const QString scheme = to.scheme().toLower();
    if (!to.isValid() || to.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        refusal = QStringLiteral("redirect to an invalid address refused");
        return std::nullopt;
    }
    if (from.scheme().toLower() == QLatin1String("https") && scheme != QLatin1String("https")) {
        refusal = QStringLiteral("redirect from https to http refused");
        return std::nullopt;
    }
    HttpRequest next = hop;
    next.url = to.toString();
    next.resolvedUrl = to;
    // 303 always, and 301/302 after anything but GET and HEAD, continue as a GET
    // without the body, as browsers do; 307 and 308 repeat the request as it was.
    const bool keepsMethod = status == 307 || status == 308 || hop.method == "GET" || hop.method == "HEAD";
    if (!keepsMethod || (status == 303 && hop.method != "HEAD")) {
        next.method = "GET";
        next.body.clear();
        next.multipart.reset();
        next.headers.remove(QStringLiteral("Content-Type"));
        next.headers.remove(QStringLiteral("Content-Length"));
    }
    const bool sameOrigin = scheme == from.scheme().toLower() && to.host().compare(from.host(), Qt::CaseInsensitive) == 0
                         && to.port(scheme == QLatin1String("https") ? 443 : 80)
                                == from.port(from.scheme().toLower() == QLatin1String("https") ? 443 : 80);
    if (sameOrigin) {
        return next;
    }
    // Another origin never receives what was meant for this one: no credentials of any
    // kind (only the plain descriptive headers go on) and no body.
    if (!next.body.isEmpty() || next.multipart) {
        refusal = QStringLiteral("redirect of a request with a body to another origin refused");
        return std::nullopt;
    }
    HttpHeaders kept;
    for (const auto& [name, value] : next.headers.items()) {
        const QString lower = name.toLower();
        if (lower == QLatin1String("accept") || lower == QLatin1String("accept-language")
            || lower == QLatin1String("user-agent")) {
            kept.add(name, value);
        }
    }
    next.headers = kept;
    return next;
}

QCoro::Task<HttpOutcome> HttpClient::transmit(HttpRequest request)
{
    request.resolvedUrl = resolveUrl(request.url);
    if (!request.resolvedUrl.isValid() || request.resolvedUrl.scheme().isEmpty()
        || request.resolvedUrl.host().isEmpty()) {
        co_return HttpOutcome::ofError(HttpRequestError(HttpErrorKind::Unknown, request, std::nullopt,
                                                        std::make_shared<HttpInnerError>("Invalid address"),
                                                        QStringLiteral("invalid address")));
    }
    // Redirects are followed here rather than by the network layer, which would carry
    // every header (credentials included) and a re-sent body to whatever host it is sent to.
    constexpr int kMaxRedirects = 10;
    HttpRequest hop = request;
    for (int redirects = 0;; ++redirects) {
        HttpOutcome outcome = co_await exchange(request, hop);
        if (!outcome.ok() || !m_options.followRedirects) {
            co_return outcome;
        }
        QString refusal;
        std::optional<HttpRequest> next = redirectedRequest(hop, *outcome.response, refusal);
        if (!next) {
            if (!refusal.isEmpty()) {
                co_return HttpOutcome::ofError(
                    HttpRequestError(HttpErrorKind::Unknown, request, outcome.response, nullptr, refusal));
            }
            co_return outcome;
        }
        if (redirects == kMaxRedirects) {
            co_return HttpOutcome::ofError(HttpRequestError(HttpErrorKind::Unknown, request, outcome.response, nullptr,
                                                            QStringLiteral("too many redirects")));
        }
        hop = std::move(*next);
    }
}

QCoro::Task<HttpOutcome> HttpClient::exchange(HttpRequest request, HttpRequest hop)
{
    // Failures name the caller's request (re-sends start from it), at the address tried.
    request.resolvedUrl = hop.resolvedUrl;
    if (request.cancelToken && request.cancelToken->isCancelled()) {
        co_return HttpOutcome::ofError(HttpRequestError(HttpErrorKind::Cancel, request, std::nullopt, nullptr,
                                                        QStringLiteral("request cancelled")));
    }

    QNetworkRequest netRequest(hop.resolvedUrl);
    netRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    netRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    netRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    for (const auto& [name, value] : hop.headers.items()) {
        netRequest.setRawHeader(name.toUtf8(), value.toUtf8());
    }

    QNetworkReply* reply = nullptr;
    if (hop.method == "HEAD") {
        reply = m_network->head(netRequest);
    } else if (hop.multipart) {
        QHttpMultiPart* form = buildMultipart(*hop.multipart);
        if (hop.headers.contains(QStringLiteral("Content-Type"))) {
            // The form sets its own boundary.
            netRequest.setRawHeader("Content-Type", QByteArray());
        }
        reply = m_network->sendCustomRequest(netRequest, hop.method, form);
        form->setParent(reply);
    } else if (hop.body.isEmpty() && (hop.method == "GET")) {
        reply = m_network->get(netRequest);
    } else {
        reply = m_network->sendCustomRequest(netRequest, hop.method, hop.body);
    }

    enum class Ended { Normally, ConnectTimeout, ReceiveTimeout, Cancelled };
    auto ended = std::make_shared<Ended>(Ended::Normally);
    auto certificateRefused = std::make_shared<bool>(false);

    const int receiveMs = request.receiveTimeoutMs.value_or(m_options.receiveTimeoutMs);
    auto* connectTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    auto* receiveTimer = new QTimer(reply);
    receiveTimer->setSingleShot(true);
    QPointer<QNetworkReply> guard(reply);
    connect(connectTimer, &QTimer::timeout, reply, [guard, ended]() {
        if (guard && guard->isRunning()) {
            *ended = Ended::ConnectTimeout;
            guard->abort();
        }
    });
    connect(receiveTimer, &QTimer::timeout, reply, [guard, ended]() {
        if (guard && guard->isRunning()) {
            *ended = Ended::ReceiveTimeout;
            guard->abort();
        }
    });
    // Connected once the request went out; from then on the receive limit
    // counts the silence between two pieces of the answer.
    auto connected = [connectTimer, receiveTimer, receiveMs]() {
        connectTimer->stop();
        if (receiveMs > 0) {
            receiveTimer->start(receiveMs);
        }
    };
    connect(reply, &QNetworkReply::requestSent, reply, connected);
    connect(reply, &QNetworkReply::metaDataChanged, reply, connected);
    connect(reply, &QNetworkReply::readyRead, reply, connected);
    if (m_options.connectTimeoutMs > 0) {
        connectTimer->start(m_options.connectTimeoutMs);
    }
    if (request.cancelToken) {
        connect(request.cancelToken.get(), &HttpCancelToken::cancelled, reply, [guard, ended]() {
            if (guard && guard->isRunning()) {
                *ended = Ended::Cancelled;
                guard->abort();
            }
        });
    }

    const BadCertificateCallback callback = m_badCertificate;
    connect(reply, &QNetworkReply::sslErrors, reply,
            [guard, callback, certificateRefused](const QList<QSslError>& errors) {
                if (!guard) {
                    return;
                }
                QSslCertificate certificate = guard->sslConfiguration().peerCertificate();
                if (certificate.isNull() && !errors.isEmpty()) {
                    certificate = errors.first().certificate();
                }
                const QUrl url = guard->url();
                if (callback && callback(certificate, url.host(), url.port(443))) {
                    guard->ignoreSslErrors(errors);
                } else {
                    *certificateRefused = true;
                }
            });

    if (!reply->isFinished()) {
        co_await qCoro(reply, &QNetworkReply::finished);
    }
    connectTimer->stop();
    receiveTimer->stop();

    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });

    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError netError = reply->error();

    if (*ended == Ended::Cancelled) {
        co_return HttpOutcome::ofError(
            HttpRequestError(HttpErrorKind::Cancel, request, std::nullopt, nullptr, QStringLiteral("request cancelled")));
    }
    if (*ended == Ended::ConnectTimeout) {
        co_return HttpOutcome::ofError(HttpRequestError(
            HttpErrorKind::ConnectionTimeout, request, std::nullopt, nullptr,
            QStringLiteral("connection took longer than %1 ms").arg(m_options.connectTimeoutMs)));
    }
    if (*ended == Ended::ReceiveTimeout) {
        co_return HttpOutcome::ofError(HttpRequestError(HttpErrorKind::ReceiveTimeout, request, std::nullopt, nullptr,
                                                        QStringLiteral("receive took longer than %1 ms").arg(receiveMs)));
    }

    if (!statusAttr.isValid()) {
        if (*certificateRefused || netError == QNetworkReply::SslHandshakeFailedError) {
            co_return HttpOutcome::ofError(HttpRequestError(
                HttpErrorKind::Unknown, request, std::nullopt,
                std::make_shared<TlsHandshakeException>(QStringLiteral("HandshakeException: ") + networkErrorForLog(netError)),
                QStringLiteral("TLS handshake failed")));
        }
        // No answer at all: a transport failure, never dressed up as a status.
        co_return HttpOutcome::ofError(HttpRequestError(HttpErrorKind::ConnectionError, request, std::nullopt,
                                                        std::make_shared<SocketException>(networkErrorForLog(netError)),
                                                        QStringLiteral("no response")));
    }

    HttpResponse response;
    response.request = request;
    response.status = statusAttr.toInt();
    response.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    response.finalUrl = reply->url();
    for (const auto& [name, value] : reply->rawHeaderPairs()) {
        response.headers.append({QString::fromLatin1(name), QString::fromUtf8(value)});
    }
    if (hop.method != "HEAD" && request.responseKind != ResponseBodyKind::None) {
        response.body = reply->readAll();
    }
    co_return HttpOutcome::ofResponse(std::move(response));
}

HttpOutcome HttpClient::validated(HttpOutcome outcome) const
{
    if (!outcome.ok()) {
        return outcome;
    }
    HttpResponse& response = *outcome.response;
    const HttpRequest& request = response.request;
    const StatusRule& rule = request.validateStatus ? request.validateStatus : m_options.validateStatus;
    const bool accepted = rule ? rule(response.status) : accept2xx(response.status);
    if (!accepted) {
        return HttpOutcome::ofError(HttpRequestError(HttpErrorKind::BadResponse, request, response, nullptr,
                                                     QStringLiteral("refused status %1").arg(*response.status)));
    }
    return outcome;
}
