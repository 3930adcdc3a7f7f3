#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString envOr(const char* name, const QString& fallback)
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? fallback : QString::fromLocal8Bit(v);
}

QString productFolderIn(const QString& root, const QString& product = AppPaths::kProductFolder)
{
    return root + QLatin1Char('/') + AppPaths::kMakerFolder + QLatin1Char('/') + product;
}
} // namespace

QString AppPaths::dataHome()
{
    return envOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
}

QString AppPaths::configHome()
{
    return envOr("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
}

QString AppPaths::cacheHome()
{
    return envOr("XDG_CACHE_HOME", QDir::homePath() + QStringLiteral("/.cache"));
}

QString AppPaths::programDataRoot()
{
    return envOr("QUENDUVAR_PROGRAMDATA_DIR", QStringLiteral("/etc"));
}

QString AppPaths::applicationSupportDir() { return productFolderIn(dataHome()); }
QString AppPaths::roamingDir() { return productFolderIn(configHome()); }
QString AppPaths::cacheDir() { return productFolderIn(cacheHome()); }
QString AppPaths::programDataDir() { return productFolderIn(programDataRoot()); }

QString AppPaths::legacyApplicationSupportDir() { return productFolderIn(dataHome(), kLegacyProductFolder); }
QString AppPaths::legacyRoamingDir() { return productFolderIn(configHome(), kLegacyProductFolder); }
QString AppPaths::legacyProgramDataDir() { return productFolderIn(programDataRoot(), kLegacyProductFolder); }

QString AppPaths::programDir()
{
    if (QCoreApplication::instance() == nullptr) {
        return {};
    }
    return QCoreApplication::applicationDirPath();
}

QStringList AppPaths::nativeLibraryCandidates(const QString& fileName)
{
    QStringList out;
    QString dir = programDir();
    if (dir.isEmpty()) {
        dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
        dir = dir.isEmpty() ? QString() : QFileInfo(dir).absolutePath();
    }
    if (!dir.isEmpty()) {
        out << QDir(dir).filePath(fileName);
    }
    const QString binDir = qEnvironmentVariable("QUENDUVAR_BIN_DIR");
    if (!binDir.isEmpty()) {
        out << QDir(binDir).filePath(fileName);
    }
    out << fileName;
    return out;
}
