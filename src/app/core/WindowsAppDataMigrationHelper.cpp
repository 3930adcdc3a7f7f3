#include "core/WindowsAppDataMigrationHelper.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "core/LogHelper.h"
#include "core/WindowsAppDataPaths.h"

#include <QFile>
#include <QTextStream>

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

WindowsAppDataMigrationHelper::RenameFn& renameFn()
{
    static WindowsAppDataMigrationHelper::RenameFn fn;
    return fn;
}

void doRename(const fs::path& from, const fs::path& to)
{
    if (renameFn()) {
        renameFn()(from, to);
    } else {
        fs::rename(from, to);
    }
}

fs::path toPath(const QString& s) { return fs::path(s.toStdString()); }
QString fromPath(const fs::path& p) { return QString::fromStdString(p.string()); }

QString nowIso() { return Clock::instance().nowUtc().toString(Qt::ISODateWithMs); }

QString errorText(const std::exception& e) { return QString::fromLocal8Bit(e.what()); }

// Appends one line to the folder's pending log; any failure is ignored.
void writeLog(const QString& folder, const QString& message)
{
    std::error_code ec;
    fs::create_directories(toPath(folder), ec);
    QFile f(folder + QLatin1Char('/') + WindowsAppDataMigrationHelper::kPendingLogFileName);
    if (!f.open(QIODevice::Append | QIODevice::Text)) {
        return;
    }
    f.write((QLatin1Char('[') + nowIso() + QStringLiteral("] ") + message + QLatin1Char('\n')).toUtf8());
}

void writeMarker(const QString& current, const QString& storageName, const QString& legacy, const QString& strategy)
{
    Json marker = Json::object();
    marker["migratedAt"] = nowIso().toStdString();
    marker["storageName"] = storageName.toStdString();
    marker["sourcePath"] = legacy.toStdString();
    marker["destinationPath"] = current.toStdString();
    marker["strategy"] = strategy.toStdString();
    std::ofstream out(toPath(current) / WindowsAppDataMigrationHelper::kMarkerFileName.toStdString(),
                      std::ios::binary | std::ios::trunc);
    out << marker.dump() << '\n';
    out.flush();
    if (!out) {
        throw fs::filesystem_error("cannot write the migration marker", toPath(current),
                                   std::make_error_code(std::errc::io_error));
    }
}

void copyDirectory(const fs::path& source, const fs::path& destination)
{
    fs::create_directories(destination);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path target = destination / entry.path().filename();
        const fs::file_status st = entry.symlink_status();
        if (fs::is_directory(st)) {
            copyDirectory(entry.path(), target);
        } else if (fs::is_regular_file(st)) {
            fs::create_directories(target.parent_path());
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
        // Links and special files are skipped.
    }
}

void copyDirectoryIntoPlace(const QString& current, const QString& legacy, const QString& storageName,
                            const QString& renameError)
{
    const fs::path tmp = toPath(current + QStringLiteral(".migration_tmp"));
    try {
        if (fs::exists(tmp)) {
            fs::remove_all(tmp);
        }
        copyDirectory(toPath(legacy), tmp);
        if (fs::exists(toPath(current))) {
            if (WindowsAppDataMigrationHelper::containsUserData(current)) {
                fs::remove_all(tmp);
                writeLog(current, QStringLiteral("Migration skipped for ") + storageName
                                      + QStringLiteral(" after rename failed: current data directory became non-empty at ")
                                      + current + QStringLiteral("; legacy data left untouched at ") + legacy
                                      + QStringLiteral(". Rename error: ") + renameError);
                return;
            }
            fs::remove_all(toPath(current));
        }
        doRename(tmp, toPath(current));
        writeMarker(current, storageName, legacy, QStringLiteral("copy"));
        writeLog(current, QStringLiteral("Migration copied ") + storageName + QStringLiteral(" data from ") + legacy
                              + QStringLiteral(" after rename failed. Rename error: ") + renameError);
    } catch (const std::exception& e) {
        std::error_code ec;
        if (fs::exists(tmp, ec)) {
            fs::remove_all(tmp, ec);
        }
        writeLog(current, QStringLiteral("Migration failed for ") + storageName
                              + QStringLiteral(" during copy fallback; legacy data left untouched at ") + legacy
                              + QStringLiteral(". Rename error: ") + renameError + QStringLiteral(". Copy error: ")
                              + errorText(e));
    }
}

} // namespace

void WindowsAppDataMigrationHelper::setRenameForTests(RenameFn fn) { renameFn() = std::move(fn); }

bool WindowsAppDataMigrationHelper::containsUserData(const QString& folder)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(toPath(folder))) {
        const QString name = fromPath(entry.path().filename());
        if (name != kMarkerFileName && name != kPendingLogFileName) {
            return true;
        }
    }
    return false;
}

void WindowsAppDataMigrationHelper::migrateDirectory(const QString& current, const QString& legacy,
                                                     const QString& storageName)
{
    try {
        if (!fs::exists(toPath(legacy))) {
            return;
        }
        if (fs::exists(toPath(current))) {
            if (containsUserData(current)) {
                writeLog(current, QStringLiteral("Migration skipped for ") + storageName
                                      + QStringLiteral(": current data directory already exists at ") + current
                                      + QStringLiteral("; legacy data left untouched at ") + legacy
                                      + QLatin1Char('.'));
                return;
            }
            fs::remove_all(toPath(current));
        }
        fs::create_directories(toPath(current).parent_path());
        try {
            doRename(toPath(legacy), toPath(current));
        } catch (const fs::filesystem_error& e) {
            // Only a refused rename falls back to copying: once the rename went through
            // the legacy folder is gone and a copy would have nothing to read.
            copyDirectoryIntoPlace(current, legacy, storageName, errorText(e));
            return;
        }
        writeMarker(current, storageName, legacy, QStringLiteral("rename"));
    } catch (const std::exception& e) {
        writeLog(current, QStringLiteral("Migration failed for ") + storageName + QStringLiteral(": ") + errorText(e));
    }
}

QCoro::Task<> WindowsAppDataMigrationHelper::migrateIfNeeded()
{
    migrateDirectory(WindowsAppDataPaths::currentRoamingDirectory(), WindowsAppDataPaths::legacyRoamingDirectory(),
                     QStringLiteral("roaming"));
    migrateDirectory(WindowsAppDataPaths::currentLocalDirectory(), WindowsAppDataPaths::legacyLocalDirectory(),
                     QStringLiteral("local"));
    co_return;
}

void WindowsAppDataMigrationHelper::replayLog(const QString& folder)
{
    const QString path = folder + QLatin1Char('/') + kPendingLogFileName;
    QFile f(path);
    if (!f.exists()) {
        return;
    }
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        LogHelper::writeInLog(QStringLiteral("Windows app data migration: failed to replay pending migration log at ")
                              + path + QStringLiteral(": ") + f.errorString());
        return;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty()) {
            LogHelper::writeInLog(QStringLiteral("Windows app data migration: ") + line);
        }
    }
    if (!f.remove()) {
        LogHelper::writeInLog(QStringLiteral("Windows app data migration: failed to replay pending migration log at ")
                              + path + QStringLiteral(": ") + f.errorString());
    }
}

QCoro::Task<> WindowsAppDataMigrationHelper::replayPendingLogs()
{
    replayLog(WindowsAppDataPaths::currentRoamingDirectory());
    replayLog(WindowsAppDataPaths::currentLocalDirectory());
    co_return;
}
