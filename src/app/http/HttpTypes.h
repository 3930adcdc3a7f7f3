#pragma once

#include "core/AppExceptions.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// Header list of a request or a response: names keep the caller's spelling and
// order; look-ups ignore letter case, as HTTP does.
class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<QPair<QString, QString>> items);

    bool contains(const QString& name) const;
    // The first value under the name (any letter case), or none.
    std::optional<QString> value(const QString& name) const;
    // Replaces every value under the name (any letter case) by one value.
    void set(const QString& name, const QString& value);
    void add(const QString& name, const QString& value);
    // Removes every value under the name (any letter case); answers the first one.
    std::optional<QString> take(const QString& name);
    void remove(const QString& name) { take(name); }

    const QList<QPair<QString, QString>>& items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    int size() const { return int(m_items.size()); }

private:
    QList<QPair<QString, QString>> m_items;
};

// What the caller wants the body as. Bytes and text both arrive as raw bytes;
// the kind only tells the request layers how to hand them on.
enum class ResponseBodyKind { Text, Bytes, None };

// One part of a multipart form.
struct MultipartField {
    QString name;
    QByteArray value;
    QString fileName;     // set for a file part
    QString contentType;  // optional
};

class HttpCancelToken : public QObject {
    Q_OBJECT
public:
    void cancel()
    {
        if (!m_cancelled) {
            m_cancelled = true;
            emit cancelled();
        }
    }
    bool isCancelled() const { return m_cancelled; }
signals:
    void cancelled();

private:
    bool m_cancelled = false;
};

using StatusRule = std::function<bool(std::optional<int>)>;

struct HttpRequest {
    QByteArray method = "GET";
    // An absolute address, or a path joined to the client's base address.
    QString url;
    HttpHeaders headers;
    QByteArray body;
    std::optional<QList<MultipartField>> multipart;
    ResponseBodyKind responseKind = ResponseBodyKind::Text;
    // Flags that ride with the request and survive a re-send.
    QVariantMap extra;
    std::optional<int> receiveTimeoutMs;
    StatusRule validateStatus; // overrides the client's rule when set
    std::shared_ptr<HttpCancelToken> cancelToken;
    // Filled by the client: the address actually requested.
    QUrl resolvedUrl;

    bool flag(const QString& name) const { return extra.value(name).toBool(); }
};

struct HttpResponse {
    HttpRequest request;
    std::optional<int> status;
    QList<QPair<QString, QString>> headers;
    QByteArray body;
    QString reasonPhrase;
    QUrl finalUrl;

    std::optional<QString> header(const QString& name) const;
};

// The base of the typed errors that travel inside a request error.
class HttpInnerError : public std::exception {
public:
    explicit HttpInnerError(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}
    const char* what() const noexcept override { return m_utf8.c_str(); }
    const QString& message() const { return m_message; }

private:
    QString m_message;
    std::string m_utf8;
};

// The maker account must be signed in to again.
class QuenduvarAccountReauthRequiredException : public HttpInnerError {
public:
    explicit QuenduvarAccountReauthRequiredException(QString email)
        : HttpInnerError("QuenduvarAccountReauthRequiredException(email: " + email + ")"), m_email(std::move(email))
    {
    }
    const QString& email() const { return m_email; }

private:
    QString m_email;
};

class TlsHandshakeException : public HttpInnerError {
public:
    using HttpInnerError::HttpInnerError;
};

class SocketException : public HttpInnerError {
public:
    using HttpInnerError::HttpInnerError;
};

enum class HttpErrorKind { Cancel, BadResponse, ConnectionTimeout, ReceiveTimeout, ConnectionError, Unknown };

QString httpErrorKindName(HttpErrorKind kind);

// The client's report of a failed request.
class HttpRequestError : public std::exception {
public:
    HttpRequestError(HttpErrorKind kind, HttpRequest request, std::optional<HttpResponse> response = std::nullopt,
                     std::shared_ptr<const std::exception> inner = nullptr, QString message = {});

    HttpErrorKind kind() const { return m_kind; }
    const HttpRequest& request() const { return m_request; }
    const std::optional<HttpResponse>& response() const { return m_response; }
    const std::shared_ptr<const std::exception>& inner() const { return m_inner; }
    const QString& message() const { return m_message; }

    template <typename E>
    const E* innerAs() const
    {
        return dynamic_cast<const E*>(m_inner.get());
    }

    // Never carries a body or a header value: those may hold secrets.
    QString toString() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    HttpErrorKind m_kind;
    HttpRequest m_request;
    std::optional<HttpResponse> m_response;
    std::shared_ptr<const std::exception> m_inner;
    QString m_message;
    std::string m_what;
};

// Either a response or a request error.
struct HttpOutcome {
    std::optional<HttpResponse> response;
    std::optional<HttpRequestError> error;

    static HttpOutcome ofResponse(HttpResponse r)
    {
        HttpOutcome o;
        o.response = std::move(r);
        return o;
    }
    static HttpOutcome ofError(HttpRequestError e)
    {
        HttpOutcome o;
        o.error = std::move(e);
        return o;
    }
    bool ok() const { return response.has_value(); }
};

// The plain answer record that the request layers hand to their callers.
struct PlainResponse {
    int status = 200;
    QMap<QString, QString> headers;
    QByteArray body;

    QString bodyText() const { return QString::fromUtf8(body); }
    // Client response -> plain record: repeated header values joined with ", ".
    static PlainResponse fromHttpResponse(const HttpResponse& response);
};
