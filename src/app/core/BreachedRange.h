#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The answer of the breached-password range service: "SUFFIX:COUNT" lines, one per
// known hash suffix under the requested prefix.
class BreachedRange {
public:
    // The body split at line feeds (a carriage return stays on its line).
    static QStringList lines(const QByteArray& body);
    // Whether a line, in upper case, starts with the (upper-case) suffix. An empty
    // suffix matches nothing.
    static bool listsSuffix(const QStringList& lines, const QString& suffix);
};
