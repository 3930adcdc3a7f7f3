#include "core/DamagedFile.h"

#include "core/Clock.h"

#include <QFile>
#include <QFileInfo>

std::optional<QString> DamagedFile::moveAside(const QString& path)
{
    const QString stamp = Clock::instance().nowUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".corrupt-") + stamp;
    for (int i = 1; QFileInfo::exists(target); ++i) {
        target = path + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(i);
    }
    if (!QFile::rename(path, target)) {
        return std::nullopt;
    }
    return target;
}
