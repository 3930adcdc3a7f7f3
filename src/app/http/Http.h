#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

// The module's plain HTTP operations, outside the API clients: the account look-up of
// the sign-in views and the upload of the secure-send service.
class Http {
public:
    static inline const QString kPlatformHeader = QStringLiteral("varnex-platform");
    static inline const QString kPlatformVersionHeader = QStringLiteral("varnex-platform-version");
    // The platform code the receiving services know this program by.
    static inline const QString kPlatformCode = QStringLiteral("10");

    struct Request {
        QString method;
        QUrl url;
        bool operator==(const Request&) const = default;
    };

    struct Response {
        int statusCode = 0;
        QString reasonPhrase;
        QMap<QString, QString> headers; // names in lower case
        QByteArray body;
        std::optional<Request> request;

        // What a failed transport turns into: status 500, nothing else.
        static Response empty() { return Response{500, {}, {}, {}, std::nullopt}; }
        QString bodyText() const { return QString::fromUtf8(body); }
    };

    // POSTs `body` (as UTF-8) to `url` with `headers`, to which the two platform headers
    // are added first (in the caller's map: a header of the same name is replaced).
    // A URL that does not parse throws std::invalid_argument before anything is sent; a
    // transport failure gives Response::empty(); no status code makes it fail.
    static QCoro::Task<Response> post(const QString& url, QMap<QString, QString>& headers, const QString& body);

    // Awaits a request under way; a failure to send or receive is logged and becomes
    // Response::empty().
    static QCoro::Task<Response> handleHttpRequest(QCoro::Task<Response> pending);
    // Logs a failed status (every code but 200 and 401) and returns the response.
    // Bodies are never logged: requests and answers of these calls may carry secrets.
    static Response handleHttpResponse(Response response);
};
