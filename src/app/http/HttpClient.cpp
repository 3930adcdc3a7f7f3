#include "http/HttpClient.h"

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

    HttpOutcome sent = co_await transmit(request);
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

QCoro::Task<HttpOutcome> HttpClient::transmit(HttpRequest request)
{
    request.resolvedUrl = resolveUrl(request.url);
    if (!request.resolvedUrl.isValid() || request.resolvedUrl.scheme().isEmpty()
        || request.resolvedUrl.host().isEmpty()) {
        co_return HttpOutcome::ofError(HttpRequestError(HttpErrorKind::Unknown, request, std::nullopt,
                                                        std::make_shared<HttpInnerError>("Invalid address"),
                                                        QStringLiteral("invalid address")));
    }
    if (request.cancelToken && request.cancelToken->isCancelled()) {
        co_return HttpOutcome::ofError(HttpRequestError(HttpErrorKind::Cancel, request, std::nullopt, nullptr,
                                                        QStringLiteral("request cancelled")));
    }

    QNetworkRequest netRequest(request.resolvedUrl);
    netRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                            m_options.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                      : QNetworkRequest::ManualRedirectPolicy);
    netRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    netRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    for (const auto& [name, value] : request.headers.items()) {
        netRequest.setRawHeader(name.toUtf8(), value.toUtf8());
    }

    QNetworkReply* reply = nullptr;
    if (request.method == "HEAD") {
        reply = m_network->head(netRequest);
    } else if (request.multipart) {
        QHttpMultiPart* form = buildMultipart(*request.multipart);
        if (request.headers.contains(QStringLiteral("Content-Type"))) {
            // The form sets its own boundary.
            netRequest.setRawHeader("Content-Type", QByteArray());
        }
        reply = m_network->sendCustomRequest(netRequest, request.method, form);
        form->setParent(reply);
    } else if (request.body.isEmpty() && (request.method == "GET")) {
        reply = m_network->get(netRequest);
    } else {
        reply = m_network->sendCustomRequest(netRequest, request.method, request.body);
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
                std::make_shared<TlsHandshakeException>(QStringLiteral("HandshakeException: ") + reply->errorString()),
                QStringLiteral("TLS handshake failed")));
        }
        // No answer at all: a transport failure, never dressed up as a status.
        co_return HttpOutcome::ofError(HttpRequestError(HttpErrorKind::ConnectionError, request, std::nullopt,
                                                        std::make_shared<SocketException>(reply->errorString()),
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
    if (request.method != "HEAD" && request.responseKind != ResponseBodyKind::None) {
        response.body = reply->readAll();
    }

    const StatusRule& rule = request.validateStatus ? request.validateStatus : m_options.validateStatus;
    const bool accepted = rule ? rule(response.status) : accept2xx(response.status);
    if (!accepted) {
        co_return HttpOutcome::ofError(HttpRequestError(HttpErrorKind::BadResponse, request, response, nullptr,
                                                        QStringLiteral("refused status %1").arg(*response.status)));
    }
    co_return HttpOutcome::ofResponse(std::move(response));
}
