#pragma once

#include "core/JsonFwd.h"

#include <QDateTime>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <QCoroTask>

#include <optional>

// The description of one certificate the user chose to trust for a host.
struct TrustedCertificate {
    QString host;
    QString thumbprint;
    QString subject;
    QString issuer;
    std::optional<QDateTime> notAfter;

    bool isExpired() const;
    // Throws when a text member holds another kind of value.
    static TrustedCertificate fromJson(const Json& map);
    Json toJson() const;
};

// Server certificates trusted per host by thumbprint, although the platform's
// validation rejected them; kept in the preference store. The certificate last
// rejected for each host waits in memory until the user decides about it.
class CertificateTrustStore {
public:
    static QCoro::Task<> initialize();
    static bool isTrusted(const QString& host, const QSslCertificate& certificate);
    static QSslCertificate storePending(const QString& host, const QSslCertificate& certificate);
    static std::optional<QSslCertificate> consumePending(const QString& host);
    static QCoro::Task<> trustAndRemember(QString host, QSslCertificate certificate);
    static QCoro::Task<> remove(QString host, QString thumbprint);
    static QCoro::Task<> clearAll();
    static QList<TrustedCertificate> listTrusted();
    static int trustedCount();
    static QString thumbprintOf(const QSslCertificate& certificate);

    // Empties memory without touching the preferences (tests).
    static void resetForTests();

private:
    static QCoro::Task<> persistHost(QString host);
    static QCoro::Task<> writeIndex();
    static QList<TrustedCertificate> readIndex();
    static void reconcileMetadata();
};
