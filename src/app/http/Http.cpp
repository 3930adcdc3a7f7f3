#include "http/Http.h"

#include "core/AppUtils.h"
#include "core/LogHelper.h"
#include "http/LogRedaction.h"

#include <QCoroNetworkReply>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <exception>
#include <memory>
#include <stdexcept>

namespace {

QNetworkAccessManager& networkManager()
{
    // One manager per thread: a manager may only be used on the thread that made it.
    thread_local QNetworkAccessManager manager;
    return manager;
}

Http::Response responseOf(QNetworkReply& reply, const QString& method)
{
    Http::Response response;
    response.statusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.reasonPhrase = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers.insert(QString::fromLatin1(name).toLower(), QString::fromLatin1(value));
    response.body = reply.readAll();
    response.request = Http::Request{method, reply.request().url()};
    return response;
}

// Sends the request; a reply without a status (nothing came back) throws.
QCoro::Task<Http::Response> sendPost(QNetworkRequest request, QByteArray payload)
{
    std::unique_ptr<QNetworkReply> reply(networkManager().post(request, payload));
    co_await reply.get();
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        throw std::runtime_error(networkErrorForLog(reply->error()).toStdString());
    co_return responseOf(*reply, QStringLiteral("POST"));
}

} // namespace

QCoro::Task<Http::Response> Http::post(const QString& url, QMap<QString, QString>& headers, const QString& body)
{
    const QString version = co_await AppUtils::getApplicationVersion();
    headers.insert(kPlatformHeader, kPlatformCode);
    headers.insert(kPlatformVersionHeader, version);

    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme().isEmpty() || parsed.host().isEmpty())
        throw std::invalid_argument("Invalid URL");

    QNetworkRequest request(parsed);
    // Redirects are answered to the caller: a body is never re-sent to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    bool hasContentType = false;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
        hasContentType = hasContentType || it.key().compare(QLatin1String("content-type"), Qt::CaseInsensitive) == 0;
    }
    if (!hasContentType)
        request.setRawHeader("Content-Type", "text/plain; charset=utf-8");
    const QByteArray payload = body.toUtf8();

    Response response = co_await handleHttpRequest(sendPost(std::move(request), payload));
    co_return handleHttpResponse(std::move(response));
}

QCoro::Task<Http::Response> Http::handleHttpRequest(QCoro::Task<Response> pending)
{
    std::optional<Response> response;
    try {
        response = co_await pending;
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Error handleHttpRequest(). ") + errorTextForLog(e));
    }
    co_return response ? std::move(*response) : Response::empty();
}

Http::Response Http::handleHttpResponse(Response response)
{
    const int code = response.statusCode;
    if (code == 200 || code == 401)
        return response;
    LogHelper::writeInLog(QStringLiteral("Error handleHttpResponse(). Code: ") + QString::number(code));
    const QString url = response.request ? response.request->url.toString(QUrl::RemoveUserInfo) : QString();
    qDebug().noquote() << QStringLiteral("Http request has failed: (") + QString::number(code) + QStringLiteral(") ")
                              + response.reasonPhrase + QStringLiteral(" - Base request url: ") + url;
    return response;
}
