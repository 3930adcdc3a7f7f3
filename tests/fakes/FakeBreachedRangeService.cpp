#include "fakes/FakeBreachedRangeService.h"

#include <QCryptographicHash>

FakeBreachedRangeService::FakeBreachedRangeService()
{
    route(QStringLiteral("GET"), QStringLiteral("/range/{prefix}"), [this](const RouteRequest& request) {
        const QString prefix = request.param(QStringLiteral("prefix")).toUpper();
        static const QRegularExpression hex5(QStringLiteral("^[0-9A-F]{5}$"));
        if (!hex5.match(prefix).hasMatch()) {
            return FakeReply::text("The hash prefix was not in a valid format", 400);
        }
        QByteArray body;
        // Padding: suffixes that belong to no password of the test.
        body += "0000000000000000000000000000000000A:0\r\n";
        for (const auto& [suffix, count] : m_suffixes.value(prefix)) {
            body += (suffix + u':' + QString::number(count)).toLatin1() + "\r\n";
        }
        body += "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0:2";
        if (m_lowerCase) {
            body = body.toLower();
        }
        return FakeReply::text(body);
    });
}

QString FakeBreachedRangeService::sha1Hex(const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
}

void FakeBreachedRangeService::addBreached(const QString& password, int count)
{
    const QString hash = sha1Hex(password);
    m_suffixes[hash.left(5)].append({hash.mid(5), count});
}

QStringList FakeBreachedRangeService::requestedPrefixes() const
{
    QStringList prefixes;
    for (const JournalEntry& e : journal()) {
        if (e.method == QLatin1String("GET") && e.path.startsWith(QLatin1String("/range/"))) {
            prefixes << e.path.mid(7);
        }
    }
    return prefixes;
}
