#include "http/HttpTypes.h"

#include "http/LogRedaction.h"

HttpHeaders::HttpHeaders(std::initializer_list<QPair<QString, QString>> items) : m_items(items) {}

bool HttpHeaders::contains(const QString& name) const
{
    return value(name).has_value();
}

std::optional<QString> HttpHeaders::value(const QString& name) const
{
    for (const auto& [key, val] : m_items) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return val;
        }
    }
    return std::nullopt;
}

void HttpHeaders::set(const QString& name, const QString& value)
{
    take(name);
    m_items.append({name, value});
}

void HttpHeaders::add(const QString& name, const QString& value)
{
    m_items.append({name, value});
}

std::optional<QString> HttpHeaders::take(const QString& name)
{
    std::optional<QString> first;
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (it->first.compare(name, Qt::CaseInsensitive) == 0) {
            if (!first) {
                first = it->second;
            }
            it = m_items.erase(it);
        } else {
            ++it;
        }
    }
    return first;
}

std::optional<QString> HttpResponse::header(const QString& name) const
{
    for (const auto& [key, val] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return val;
        }
    }
    return std::nullopt;
}

QString httpErrorKindName(HttpErrorKind kind)
{
    switch (kind) {
    case HttpErrorKind::Cancel: return QStringLiteral("cancel");
    case HttpErrorKind::BadResponse: return QStringLiteral("badResponse");
    case HttpErrorKind::ConnectionTimeout: return QStringLiteral("connectionTimeout");
    case HttpErrorKind::ReceiveTimeout: return QStringLiteral("receiveTimeout");
    case HttpErrorKind::ConnectionError: return QStringLiteral("connectionError");
    case HttpErrorKind::Unknown: return QStringLiteral("unknown");
    }
    return QStringLiteral("unknown");
}

HttpRequestError::HttpRequestError(HttpErrorKind kind, HttpRequest request, std::optional<HttpResponse> response,
                                   std::shared_ptr<const std::exception> inner, QString message)
    : m_kind(kind), m_request(std::move(request)), m_response(std::move(response)), m_inner(std::move(inner)),
      m_message(std::move(message))
{
    m_what = toString().toStdString();
}

QString HttpRequestError::toString() const
{
    // The address without its query: queries may carry codes or tokens.
    const QUrl address = m_request.resolvedUrl.isEmpty() ? QUrl(m_request.url) : m_request.resolvedUrl;
    QString text = QStringLiteral("HttpRequestError [%1]").arg(httpErrorKindName(m_kind));
    if (m_response && m_response->status) {
        text += QStringLiteral(" status %1").arg(*m_response->status);
    }
    text += QStringLiteral(" %1 %2").arg(QString::fromLatin1(m_request.method),
                                         address.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
    if (!m_message.isEmpty()) {
        text += QStringLiteral(": ") + m_message;
    }
    if (m_inner) {
        text += QStringLiteral(" (") + errorTextForLog(*m_inner) + QStringLiteral(")");
    }
    return text;
}

PlainResponse PlainResponse::fromHttpResponse(const HttpResponse& response)
{
    PlainResponse plain;
    plain.status = response.status.value_or(200);
    for (const auto& [name, value] : response.headers) {
        const QString key = name.toLower();
        auto it = plain.headers.find(key);
        if (it == plain.headers.end()) {
            plain.headers.insert(key, value);
        } else {
            it.value() += QStringLiteral(", ") + value;
        }
    }
    plain.body = response.body;
    return plain;
}
