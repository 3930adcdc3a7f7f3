#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The distribution's description file ("KEY=value" lines, values optionally quoted).
class OsRelease {
public:
    static QHash<QString, QString> parse(const QByteArray& text);
    // Read from /etc/os-release, else /usr/lib/os-release; empty when neither opens.
    static QHash<QString, QString> read();
};
