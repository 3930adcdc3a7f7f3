#include "core/Json.h"
#include "core/WindowsAppDataMigrationHelper.h"
#include "core/WindowsAppDataPaths.h"

#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

void writeFile(const QString& path, const QByteArray& content) { ASSERT_TRUE(writeTestFile(path, content)); }
QString readFile(const QString& path) { return QString::fromUtf8(readTestFile(path)); }

Json marker(const QString& folder)
{
    return Json::parse(readFile(folder + QLatin1Char('/') + WindowsAppDataMigrationHelper::kMarkerFileName).toStdString(),
                       nullptr, false);
}

QString pendingLog(const QString& folder)
{
    return readFile(folder + QLatin1Char('/') + WindowsAppDataMigrationHelper::kPendingLogFileName);
}

class AppDataMigration : public ::testing::Test {
protected:
    void TearDown() override { WindowsAppDataMigrationHelper::setRenameForTests(nullptr); }
    TempHome home;
    const QString legacy = WindowsAppDataPaths::legacyRoamingDirectory();
    const QString current = WindowsAppDataPaths::currentRoamingDirectory();
};

} // namespace

TEST(AppDataPaths, FoldersFollowTheEnvironment)
{
    TempHome home;
    const QString p = home.path();
    EXPECT_EQ(WindowsAppDataPaths::legacyRoamingDirectory(), p + "/.config/net.quenduvar/Atelion");
    EXPECT_EQ(WindowsAppDataPaths::currentRoamingDirectory(), p + "/.config/net.quenduvar/Quenduvar Password Manager");
    EXPECT_EQ(WindowsAppDataPaths::legacyLocalDirectory(), p + "/.local/share/net.quenduvar/Atelion");
    EXPECT_EQ(WindowsAppDataPaths::currentLocalDirectory(), p + "/.local/share/net.quenduvar/Quenduvar Password Manager");
    EXPECT_EQ(WindowsAppDataPaths::legacyProgramDataDirectory(), p + "/etc/net.quenduvar/Atelion");
    EXPECT_EQ(WindowsAppDataPaths::currentProgramDataDirectory(), p + "/etc/net.quenduvar/Quenduvar Password Manager");
}

TEST_F(AppDataMigration, NoLegacyFolderDoesNothing)
{
    runTask(WindowsAppDataMigrationHelper::migrateIfNeeded());
    EXPECT_FALSE(QFileInfo::exists(current));
    EXPECT_FALSE(QFileInfo::exists(WindowsAppDataPaths::currentLocalDirectory()));
}

TEST_F(AppDataMigration, RenamesOverAnEmptyOrMarkerOnlyCurrentFolder)
{
    const QByteArray folderContents[] = {QByteArray(), QByteArray("{\"strategy\":\"rename\"}\n")};
    for (const QByteArray& oldMarker : folderContents) {
        writeFile(legacy + "/atelion.db", "db");
        writeFile(legacy + "/sub/file.txt", "x");
        QDir().mkpath(current);
        if (!oldMarker.isEmpty()) {
            writeFile(current + "/" + WindowsAppDataMigrationHelper::kMarkerFileName, oldMarker);
        }
        WindowsAppDataMigrationHelper::migrateDirectory(current, legacy, QStringLiteral("roaming"));

        EXPECT_FALSE(QFileInfo::exists(legacy));
        EXPECT_EQ(readFile(current + "/atelion.db"), QStringLiteral("db"));
        EXPECT_EQ(readFile(current + "/sub/file.txt"), QStringLiteral("x"));
        const Json m = marker(current);
        ASSERT_TRUE(m.is_object());
        std::vector<std::string> keys;
        for (auto it = m.begin(); it != m.end(); ++it) {
            keys.push_back(it.key());
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"migratedAt", "storageName", "sourcePath", "destinationPath", "strategy"}));
        EXPECT_EQ(m["strategy"], "rename");
        EXPECT_EQ(m["storageName"], "roaming");
        EXPECT_EQ(m["sourcePath"], legacy.toStdString());
        EXPECT_EQ(m["destinationPath"], current.toStdString());
        EXPECT_TRUE(readFile(current + "/" + WindowsAppDataMigrationHelper::kMarkerFileName).endsWith('\n'));
        QDir(current).removeRecursively();
    }
}

TEST_F(AppDataMigration, CurrentFolderWithUserDataIsLeftAlone)
{
    writeFile(legacy + "/atelion.db", "old");
    writeFile(current + "/atelion.db", "new");
    WindowsAppDataMigrationHelper::migrateDirectory(current, legacy, QStringLiteral("roaming"));

    EXPECT_EQ(readFile(current + "/atelion.db"), QStringLiteral("new"));
    EXPECT_TRUE(QFileInfo::exists(legacy + "/atelion.db"));
    const QStringList lines = pendingLog(current).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith('['));
    EXPECT_TRUE(lines[0].endsWith("] Migration skipped for roaming: current data directory already exists at " + current
                                  + "; legacy data left untouched at " + legacy + "."))
        << lines[0].toStdString();
}

TEST_F(AppDataMigration, RefusedRenameFallsBackToACopy)
{
    writeFile(legacy + "/atelion.db", "db");
    writeFile(legacy + "/nested/deeper/a.txt", "a");
    fs::create_symlink("/etc/hostname", (legacy + "/link").toStdString());
    int calls = 0;
    WindowsAppDataMigrationHelper::setRenameForTests([&](const fs::path& from, const fs::path& to) {
        if (calls++ == 0) {
            throw fs::filesystem_error("cannot rename", from, to, std::make_error_code(std::errc::device_or_resource_busy));
        }
        fs::rename(from, to);
    });
    WindowsAppDataMigrationHelper::migrateDirectory(current, legacy, QStringLiteral("roaming"));

    EXPECT_EQ(readFile(current + "/atelion.db"), QStringLiteral("db"));
    EXPECT_EQ(readFile(current + "/nested/deeper/a.txt"), QStringLiteral("a"));
    EXPECT_FALSE(QFileInfo(current + "/link").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(legacy + "/atelion.db")); // the legacy folder stays after a copy
    EXPECT_FALSE(QFileInfo::exists(current + ".migration_tmp"));
    EXPECT_EQ(marker(current)["strategy"], "copy");
    const QString log = pendingLog(current);
    EXPECT_TRUE(log.contains("] Migration copied roaming data from " + legacy + " after rename failed. Rename error: "))
        << log.toStdString();
    EXPECT_TRUE(log.contains("cannot rename"));

    // A later start skips: the current folder now holds user data.
    WindowsAppDataMigrationHelper::setRenameForTests(nullptr);
    WindowsAppDataMigrationHelper::migrateDirectory(current, legacy, QStringLiteral("roaming"));
    EXPECT_TRUE(pendingLog(current).contains("Migration skipped for roaming"));
}

TEST_F(AppDataMigration, RenameAndCopyBothFailingLeavesLegacyDataAndNoTemporaryFolder)
{
    writeFile(legacy + "/atelion.db", "db");
    WindowsAppDataMigrationHelper::setRenameForTests([&](const fs::path& from, const fs::path& to) {
        throw fs::filesystem_error("refused", from, to, std::make_error_code(std::errc::permission_denied));
    });
    WindowsAppDataMigrationHelper::migrateDirectory(current, legacy, QStringLiteral("local"));

    EXPECT_TRUE(QFileInfo::exists(legacy + "/atelion.db"));
    EXPECT_FALSE(QFileInfo::exists(current + ".migration_tmp"));
    EXPECT_FALSE(QFileInfo::exists(current + "/atelion.db"));
    const QString log = pendingLog(current);
    EXPECT_TRUE(log.contains("] Migration failed for local during copy fallback; legacy data left untouched at " + legacy
                             + ". Rename error: "))
        << log.toStdString();
    EXPECT_TRUE(log.contains(". Copy error: "));
}

TEST_F(AppDataMigration, PendingLogsAreReplayedOnceWithoutBlankLines)
{
    LogHelper::dispose();
    const QString local = WindowsAppDataPaths::currentLocalDirectory();
    writeFile(current + "/" + WindowsAppDataMigrationHelper::kPendingLogFileName,
              "[t1] first roaming line\n\n   \n[t2] second roaming line\n");
    writeFile(local + "/" + WindowsAppDataMigrationHelper::kPendingLogFileName, "[t3] local line\n");

    runTask(WindowsAppDataMigrationHelper::replayPendingLogs());
    runTask(WindowsAppDataMigrationHelper::replayPendingLogs());

    const QString log = readLogFile();
    EXPECT_EQ(log.count(QStringLiteral("Windows app data migration: ")), 3);
    EXPECT_EQ(log.count(QStringLiteral("Windows app data migration: [t1] first roaming line")), 1);
    EXPECT_LT(log.indexOf(QStringLiteral("[t2] second roaming line")), log.indexOf(QStringLiteral("[t3] local line")));
    EXPECT_FALSE(QFileInfo::exists(current + "/" + WindowsAppDataMigrationHelper::kPendingLogFileName));
    EXPECT_FALSE(QFileInfo::exists(local + "/" + WindowsAppDataMigrationHelper::kPendingLogFileName));
}
