#pragma once

#include "fakes/FakeHttpServer.h"

#include <QHash>
#include <QStringList>

// The breached-password range service: GET <base>/range/<5 hex> answers every known
// hash suffix under that prefix as "SUFFIX:COUNT" lines (CRLF, upper case unless
// asked otherwise), padded with suffixes of no password. The journal keeps the
// prefixes asked for.
class FakeBreachedRangeService : public FakeHttpServer {
public:
    FakeBreachedRangeService();

    // The address the client is configured with ("…/range/").
    QString rangeUrl() const { return baseUrl() + QStringLiteral("/range/"); }

    void addBreached(const QString& password, int count = 1);
    void setLowerCase(bool lowerCase) { m_lowerCase = lowerCase; }
    // The prefixes in the order they were requested.
    QStringList requestedPrefixes() const;

    // Upper-case SHA-1 hex of the UTF-8 text.
    static QString sha1Hex(const QString& password);

private:
    QHash<QString, QList<QPair<QString, int>>> m_suffixes; // prefix -> (suffix, count)
    bool m_lowerCase = false;
};
