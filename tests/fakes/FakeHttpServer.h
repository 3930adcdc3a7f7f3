#pragma once

#include "core/Json.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <optional>

// One request as the fake saw it.
struct JournalEntry {
    QString method;
    QString path;   // without the query
    QString query;  // raw query text, empty when none
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QString pathAndQuery() const { return query.isEmpty() ? path : path + '?' + query; }
    std::optional<QString> header(const QString& name) const;
    // The form fields of an "application/x-www-form-urlencoded" body.
    QString formValue(const QString& name) const;
};

struct FakeReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;

    static FakeReply json(const Json& value, int status = 200);
    static FakeReply text(const QByteArray& body, int status = 200, QByteArray contentType = "text/plain");
    static FakeReply empty(int status);
};

// A fault put on one route: a fixed answer, a delay, a dropped connection,
// or one 401 before the route answers normally.
struct FakeOverride {
    std::optional<int> status;
    std::optional<QByteArray> body;
    int delayMs = 0;
    bool dropConnection = false;
    bool unauthorizedOnce = false;
    int remaining = -1; // how many requests it applies to; -1: until cleared

    static FakeOverride answer(int status, std::optional<QByteArray> body = std::nullopt, int delayMs = 0)
    {
        FakeOverride f;
        f.status = status;
        f.body = std::move(body);
        f.delayMs = delayMs;
        return f;
    }
    static FakeOverride delay(int ms)
    {
        FakeOverride f;
        f.delayMs = ms;
        return f;
    }
    static FakeOverride drop()
    {
        FakeOverride f;
        f.dropConnection = true;
        return f;
    }
    static FakeOverride unauthorized()
    {
        FakeOverride f;
        f.unauthorizedOnce = true;
        return f;
    }
};

// A small HTTP/HTTPS server on 127.0.0.1 with a random port, for tests and for
// the fake-backend program. Routes are (method, path pattern) pairs; "{name}"
// in a pattern matches one path segment.
class FakeHttpServer : public QAbstractHttpServer {
public:
    struct RouteRequest {
        const JournalEntry& entry;
        QHash<QString, QString> params;
        QString param(const QString& name) const { return params.value(name); }
    };
    using Handler = std::function<FakeReply(const RouteRequest&)>;

    FakeHttpServer();

    // Reads a JSON fixture; throws when it is missing or malformed.
    static Json loadFixture(const QString& path);

    // Listens on 127.0.0.1 (port 0 picks a free one). TLS uses a fresh
    // self-signed certificate for 127.0.0.1 and localhost.
    bool start(bool tls = false, quint16 port = 0);
    QString baseUrl() const;
    quint16 port() const { return m_port; }
    bool isTls() const { return m_tls; }
    const QSslCertificate& certificate() const { return m_certificate; }

    void route(const QString& method, const QString& pattern, Handler handler);
    void setOverride(const QString& method, const QString& path, FakeOverride fault);
    void clearOverrides() { m_overrides.clear(); }

    const QList<JournalEntry>& journal() const { return m_journal; }
    void clearJournal() { m_journal.clear(); }
    int count(const QString& method, const QString& path) const;
    QList<JournalEntry> entries(const QString& method, const QString& path) const;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Route {
        QString method;
        QRegularExpression pattern;
        QStringList names;
        Handler handler;
    };
    void respond(const QHttpServerRequest& request, QTcpSocket* socket, const FakeReply& reply, int delayMs);

    QList<Route> m_routes;
    QHash<QString, FakeOverride> m_overrides; // "METHOD path"
    QList<JournalEntry> m_journal;
    quint16 m_port = 0;
    bool m_tls = false;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

// A self-signed certificate made at test time, for 127.0.0.1 and localhost.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    static TestCertificate generate(const QString& commonName = QStringLiteral("127.0.0.1"));
};
