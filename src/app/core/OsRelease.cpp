#include "core/OsRelease.h"

#include <QFile>

QHash<QString, QString> OsRelease::parse(const QByteArray& text)
{
    QHash<QString, QString> values;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype eq = line.indexOf('=');
        if (line.isEmpty() || line.startsWith('#') || eq <= 0) {
            continue;
        }
        QString value = QString::fromUtf8(line.mid(eq + 1)).trimmed();
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
            value = value.mid(1, value.size() - 2);
        }
        values.insert(QString::fromUtf8(line.left(eq)).trimmed(), value);
    }
    return values;
}

QHash<QString, QString> OsRelease::read()
{
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            // The file is a few hundred bytes; a bound keeps a strange one harmless.
            return parse(file.read(64 * 1024));
        }
    }
    return {};
}
