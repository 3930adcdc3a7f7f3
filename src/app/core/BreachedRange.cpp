#include "core/BreachedRange.h"

QStringList BreachedRange::lines(const QByteArray& body)
{
    return QString::fromUtf8(body).split(u'\n');
}

bool BreachedRange::listsSuffix(const QStringList& lines, const QString& suffix)
{
    if (suffix.isEmpty()) {
        return false;
    }
    for (const QString& line : lines) {
        // Only the start of the line counts; the count after the colon is ignored.
        if (line.toUpper().startsWith(suffix)) {
            return true;
        }
    }
    return false;
}
