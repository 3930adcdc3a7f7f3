#include "fakes/FakeHttpServer.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

std::optional<QString> JournalEntry::header(const QString& name) const
{
    for (const auto& [key, value] : headers) {
        if (QString::fromLatin1(key).compare(name, Qt::CaseInsensitive) == 0) {
            return QString::fromUtf8(value);
        }
    }
    return std::nullopt;
}

QString JournalEntry::formValue(const QString& name) const
{
    const QUrlQuery form(QString::fromUtf8(body).replace('+', ' '));
    return form.queryItemValue(name, QUrl::FullyDecoded);
}

FakeReply FakeReply::json(const Json& value, int status)
{
    FakeReply reply;
    reply.status = status;
    reply.body = QByteArray::fromStdString(value.dump());
    return reply;
}

FakeReply FakeReply::text(const QByteArray& body, int status, QByteArray contentType)
{
    FakeReply reply;
    reply.status = status;
    reply.body = body;
    reply.contentType = std::move(contentType);
    return reply;
}

FakeReply FakeReply::empty(int status)
{
    FakeReply reply;
    reply.status = status;
    reply.contentType.clear();
    return reply;
}

FakeHttpServer::FakeHttpServer() = default;

Json FakeHttpServer::loadFixture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read fixture " + path.toStdString());
    }
    return Json::parse(file.readAll().toStdString());
}

bool FakeHttpServer::start(bool tls, quint16 port)
{
    m_tls = tls;
    if (tls) {
        const TestCertificate made = TestCertificate::generate();
        m_certificate = made.certificate;
        m_key = made.key;
        sslSetup(m_certificate, m_key);
    }
    m_port = listen(QHostAddress(QHostAddress::LocalHost), port);
    return m_port != 0;
}

QString FakeHttpServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_port);
}

void FakeHttpServer::route(const QString& method, const QString& pattern, Handler handler)
{
    Route r;
    r.method = method.toUpper();
    QString regex = QRegularExpression::escape(pattern);
    static const QRegularExpression placeholder(QStringLiteral("\\\\\\{([A-Za-z_]+)\\\\\\}"));
    auto it = placeholder.globalMatch(regex);
    while (it.hasNext()) {
        r.names.append(it.next().captured(1));
    }
    regex.replace(placeholder, QStringLiteral("([^/]+)"));
    r.pattern = QRegularExpression(QStringLiteral("^") + regex + QStringLiteral("$"));
    r.handler = std::move(handler);
    m_routes.append(std::move(r));
}

void FakeHttpServer::setOverride(const QString& method, const QString& path, FakeOverride fault)
{
    m_overrides.insert(method.toUpper() + ' ' + path, fault);
}

int FakeHttpServer::count(const QString& method, const QString& path) const
{
    return int(entries(method, path).size());
}

QList<JournalEntry> FakeHttpServer::entries(const QString& method, const QString& path) const
{
    QList<JournalEntry> out;
    for (const auto& e : m_journal) {
        if (e.method.compare(method, Qt::CaseInsensitive) == 0 && (e.path == path || e.pathAndQuery() == path)) {
            out.append(e);
        }
    }
    return out;
}

namespace {
QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    default: return QStringLiteral("OTHER");
    }
}
} // namespace

bool FakeHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    JournalEntry entry;
    entry.method = methodName(request.method());
    entry.path = request.url().path();
    entry.query = request.url().query(QUrl::FullyEncoded);
    entry.headers = request.headers();
    entry.body = request.body();
    m_journal.append(entry);

    // Faults first: they stand in for the route.
    FakeOverride* fault = nullptr;
    for (const QString& key : {entry.method + ' ' + entry.pathAndQuery(), entry.method + ' ' + entry.path}) {
        auto it = m_overrides.find(key);
        if (it != m_overrides.end() && it->remaining != 0) {
            fault = &it.value();
            break;
        }
    }
    int delayMs = 0;
    if (fault) {
        if (fault->remaining > 0) {
            --fault->remaining;
        }
        if (fault->dropConnection) {
            socket->abort();
            return true;
        }
        if (fault->unauthorizedOnce) {
            fault->unauthorizedOnce = false;
            fault->remaining = 0;
            respond(request, socket, FakeReply::json(Json{{"message", "Unauthorized"}}, 401), fault->delayMs);
            return true;
        }
        delayMs = fault->delayMs;
        if (fault->status) {
            FakeReply reply = FakeReply::text(fault->body.value_or(QByteArray()), *fault->status,
                                              fault->body ? QByteArray("application/json") : QByteArray());
            respond(request, socket, reply, delayMs);
            return true;
        }
    }

    for (const auto& r : m_routes) {
        if (r.method != entry.method) {
            continue;
        }
        const auto match = r.pattern.match(entry.path);
        if (!match.hasMatch()) {
            continue;
        }
        QHash<QString, QString> params;
        for (int i = 0; i < r.names.size(); ++i) {
            params.insert(r.names[i], QUrl::fromPercentEncoding(match.captured(i + 1).toUtf8()));
        }
        FakeReply reply = r.handler(RouteRequest{m_journal.last(), params});
        if (fault && fault->body) {
            reply.body = *fault->body;
        }
        respond(request, socket, reply, delayMs);
        return true;
    }
    respond(request, socket, FakeReply::json(Json{{"message", "Not Found"}}, 404), delayMs);
    return true;
}

void FakeHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    respond(request, socket, FakeReply::empty(404), 0);
}

void FakeHttpServer::respond(const QHttpServerRequest& request, QTcpSocket* socket, const FakeReply& reply, int delayMs)
{
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    auto write = [responder, reply]() {
        responder->writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
        if (!reply.contentType.isEmpty()) {
            responder->writeHeader("Content-Type", reply.contentType);
        }
        for (const auto& [name, value] : reply.headers) {
            responder->writeHeader(name, value);
        }
        responder->writeHeader("Content-Length", QByteArray::number(reply.body.size()));
        responder->writeBody(reply.body);
    };
    if (delayMs <= 0) {
        write();
        return;
    }
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(delayMs, this, [guard, write]() {
        if (guard && guard->state() == QAbstractSocket::ConnectedState) {
            write();
        }
    });
}

TestCertificate TestCertificate::generate(const QString& commonName)
{
    TestCertificate out;
    EVP_PKEY* pkey = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* x509 = X509_new();
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), long(QDateTime::currentSecsSinceEpoch() & 0x7fffffff));
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
    X509_set_pubkey(x509, pkey);
    X509_NAME* name = X509_get_subject_name(x509);
    const QByteArray cn = commonName.toUtf8();
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Quenduvar Test"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x509, x509, nullptr, nullptr, 0);
    if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost")) {
        X509_add_ext(x509, san, -1);
        X509_EXTENSION_free(san);
    }
    X509_sign(x509, pkey, EVP_sha256());

    BIO* certBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, x509);
    BUF_MEM* certMem = nullptr;
    BIO_get_mem_ptr(certBio, &certMem);
    out.certificate = QSslCertificate(QByteArray(certMem->data, int(certMem->length)), QSsl::Pem);

    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyBio, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    BUF_MEM* keyMem = nullptr;
    BIO_get_mem_ptr(keyBio, &keyMem);
    out.key = QSslKey(QByteArray(keyMem->data, int(keyMem->length)), QSsl::Ec, QSsl::Pem);

    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(x509);
    EVP_PKEY_free(pkey);
    return out;
}
