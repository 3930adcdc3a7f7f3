#include "http/CertificateTrustStore.h"

#include "core/Clock.h"
#include "core/LogHelper.h"
#include "core/OutsideJson.h"
#include "http/HttpPorts.h"
#include "core/Json.h"
#include "http/LogRedaction.h"

#include <QCryptographicHash>
#include <QHash>

namespace {
const QString kPrefix = QStringLiteral("trusted_cert_");
const QString kIndexKey = QStringLiteral("trusted_cert_index");

// Host -> thumbprints in insertion order.
QList<QPair<QString, QStringList>> g_persisted;
QList<TrustedCertificate> g_metadata;
QHash<QString, QSslCertificate> g_pending;

QStringList* thumbprintsOf(const QString& host)
{
    for (auto& [h, list] : g_persisted) {
        if (h == host) {
            return &list;
        }
    }
    return nullptr;
}

QString distinguishedName(const QSslCertificate& certificate, bool subject)
{
    QStringList parts;
    const auto attributes = subject ? certificate.subjectInfoAttributes() : certificate.issuerInfoAttributes();
    for (const QByteArray& attribute : attributes) {
        const QStringList values = subject ? certificate.subjectInfo(attribute) : certificate.issuerInfo(attribute);
        for (const QString& value : values) {
            parts.append(QString::fromLatin1(attribute) + '=' + value);
        }
    }
    return parts.join(QStringLiteral(", "));
}

QString textMember(const Json& map, const char* name)
{
    auto it = map.find(name);
    if (it == map.end() || it->is_null()) {
        return {};
    }
    if (!it->is_string()) {
        throw std::runtime_error(std::string("member ") + name + " is not a text");
    }
    return QString::fromStdString(it->get<std::string>());
}
} // namespace

bool TrustedCertificate::isExpired() const
{
    return notAfter && Clock::instance().nowMs() > notAfter->toMSecsSinceEpoch();
}

TrustedCertificate TrustedCertificate::fromJson(const Json& map)
{
    TrustedCertificate c;
    c.host = textMember(map, "host");
    c.thumbprint = textMember(map, "thumbprint");
    c.subject = textMember(map, "subject");
    c.issuer = textMember(map, "issuer");
    auto it = map.find("notAfter");
    if (it != map.end() && it->is_string()) {
        const QDateTime parsed = QDateTime::fromString(QString::fromStdString(it->get<std::string>()), Qt::ISODateWithMs);
        if (parsed.isValid()) {
            c.notAfter = parsed;
        }
    }
    return c;
}

Json TrustedCertificate::toJson() const
{
    Json j = Json::object();
    j["host"] = host.toStdString();
    j["thumbprint"] = thumbprint.toStdString();
    j["subject"] = subject.toStdString();
    j["issuer"] = issuer.toStdString();
    if (notAfter) {
        j["notAfter"] = notAfter->toUTC().toString(Qt::ISODateWithMs).toStdString();
    } else {
        j["notAfter"] = nullptr;
    }
    return j;
}

QString CertificateTrustStore::thumbprintOf(const QSslCertificate& certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha1).toHex(':').toUpper());
}

QCoro::Task<> CertificateTrustStore::initialize()
{
    g_persisted.clear();
    try {
        TrustPreferences* prefs = HttpPorts::trustPreferences();
        if (prefs) {
            for (const QString& key : prefs->keys()) {
                if (!key.startsWith(kPrefix) || key == kIndexKey) {
                    continue;
                }
                const QString value = prefs->getString(key).value_or(QString());
                if (value.isEmpty()) {
                    continue;
                }
                QStringList parts;
                for (const QString& part : value.split(',')) {
                    if (!part.isEmpty() && !parts.contains(part)) {
                        parts.append(part);
                    }
                }
                g_persisted.append({key.mid(kPrefix.size()), parts});
            }
        }
        g_metadata = readIndex();
        reconcileMetadata();
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("CertificateTrustStore.initialize - ") + errorTextForLog(e));
    }
    co_return;
}

QList<TrustedCertificate> CertificateTrustStore::readIndex()
{
    QList<TrustedCertificate> list;
    try {
        TrustPreferences* prefs = HttpPorts::trustPreferences();
        const QString text = prefs ? prefs->getString(kIndexKey).value_or(QString()) : QString();
        if (text.isEmpty()) {
            return list;
        }
        const Json decoded = OutsideJson::tryParse(text.toUtf8()).value_or(Json());
        if (!decoded.is_array()) {
            return list;
        }
        for (const auto& item : decoded) {
            if (item.is_object()) {
                list.append(TrustedCertificate::fromJson(item));
            }
        }
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("CertificateTrustStore._readIndex - ") + errorTextForLog(e));
        return {};
    }
    return list;
}

void CertificateTrustStore::reconcileMetadata()
{
    for (const auto& [host, thumbprints] : g_persisted) {
        for (const QString& thumbprint : thumbprints) {
            const bool known = std::any_of(g_metadata.begin(), g_metadata.end(), [&](const TrustedCertificate& c) {
                return c.host == host && c.thumbprint == thumbprint;
            });
            if (!known) {
                g_metadata.append(TrustedCertificate{host, thumbprint, {}, {}, std::nullopt});
            }
        }
    }
}

bool CertificateTrustStore::isTrusted(const QString& host, const QSslCertificate& certificate)
{
    const QStringList* list = thumbprintsOf(host);
    return list && list->contains(thumbprintOf(certificate));
}

QSslCertificate CertificateTrustStore::storePending(const QString& host, const QSslCertificate& certificate)
{
    g_pending.insert(host, certificate);
    return certificate;
}

std::optional<QSslCertificate> CertificateTrustStore::consumePending(const QString& host)
{
    auto it = g_pending.find(host);
    if (it == g_pending.end()) {
        return std::nullopt;
    }
    QSslCertificate certificate = it.value();
    g_pending.erase(it);
    return certificate;
}

QCoro::Task<> CertificateTrustStore::trustAndRemember(QString host, QSslCertificate certificate)
{
    const QString thumbprint = thumbprintOf(certificate);
    QStringList* list = thumbprintsOf(host);
    if (!list) {
        g_persisted.append(QPair<QString, QStringList>(host, QStringList()));
        list = &g_persisted.last().second;
    }
    if (!list->contains(thumbprint)) {
        list->append(thumbprint);
    }
    g_metadata.removeIf([&](const TrustedCertificate& c) { return c.host == host && c.thumbprint == thumbprint; });
    TrustedCertificate described;
    described.host = host;
    described.thumbprint = thumbprint;
    described.subject = distinguishedName(certificate, true);
    described.issuer = distinguishedName(certificate, false);
    if (certificate.expiryDate().isValid()) {
        described.notAfter = certificate.expiryDate().toUTC();
    }
    g_metadata.append(described);
    co_await persistHost(host);
    co_await writeIndex();
}

QCoro::Task<> CertificateTrustStore::remove(QString host, QString thumbprint)
{
    if (QStringList* list = thumbprintsOf(host)) {
        list->removeAll(thumbprint);
        if (list->isEmpty()) {
            g_persisted.removeIf([&](const auto& entry) { return entry.first == host; });
        }
    }
    g_metadata.removeIf([&](const TrustedCertificate& c) { return c.host == host && c.thumbprint == thumbprint; });
    co_await persistHost(host);
    co_await writeIndex();
}

QCoro::Task<> CertificateTrustStore::clearAll()
{
    QStringList hosts;
    for (const auto& entry : g_persisted) {
        hosts.append(entry.first);
    }
    g_persisted.clear();
    g_metadata.clear();
    try {
        TrustPreferences* prefs = HttpPorts::trustPreferences();
        if (prefs) {
            for (const QString& host : hosts) {
                const QString key = kPrefix + host;
                co_await prefs->remove(key);
            }
            co_await prefs->remove(kIndexKey);
        }
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("CertificateTrustStore.clearAll - ") + errorTextForLog(e));
    }
}

QList<TrustedCertificate> CertificateTrustStore::listTrusted()
{
    return g_metadata;
}

int CertificateTrustStore::trustedCount()
{
    return int(g_metadata.size());
}

void CertificateTrustStore::resetForTests()
{
    g_persisted.clear();
    g_metadata.clear();
    g_pending.clear();
}

QCoro::Task<> CertificateTrustStore::persistHost(QString host)
{
    try {
        TrustPreferences* prefs = HttpPorts::trustPreferences();
        if (!prefs) {
            co_return;
        }
        // A host literally named "index" would share the index key: its
        // thumbprints live in memory only, never over the index.
        if (kPrefix + host == kIndexKey) {
            co_return;
        }
        const QStringList* list = thumbprintsOf(host);
        const QString joined = list ? list->join(',') : QString();
        const QString key = kPrefix + host;
        if (joined.isEmpty()) {
            co_await prefs->remove(key);
        } else {
            co_await prefs->setString(key, joined);
        }
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("CertificateTrustStore._persistHost - ") + errorTextForLog(e));
    }
}

QCoro::Task<> CertificateTrustStore::writeIndex()
{
    try {
        TrustPreferences* prefs = HttpPorts::trustPreferences();
        if (!prefs) {
            co_return;
        }
        Json array = Json::array();
        for (const auto& c : g_metadata) {
            array.push_back(c.toJson());
        }
        const QString text = QString::fromStdString(array.dump());
        co_await prefs->setString(kIndexKey, text);
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("CertificateTrustStore._writeIndex - ") + errorTextForLog(e));
    }
}
