#include "core/FileModes.h"

#include "core/AppPaths.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

} // namespace

TEST(FileModes, ExistingFoldersAndFilesOfTheProgramAreTightened)
{
    TempHome home;
    // As an earlier version left them: readable by everyone.
    const QString support = AppPaths::applicationSupportDir();
    const QString legacy = AppPaths::legacyRoamingDir();
    const QStringList files = {support + "/registry.db", support + "/registry.db-wal", support + "/stores/1/data.db",
                               AppPaths::roamingDir() + "/Config.cfg", AppPaths::cacheDir() + "/log.txt",
                               legacy + "/Config.cfg"};
    for (const QString& f : files) {
        ASSERT_TRUE(writeTestFile(f, "x"));
        setMode(f, 0644);
    }
    // Something of the user's outside our folders, reached through a link inside them.
    const QString outside = home.path() + "/shared.txt";
    ASSERT_TRUE(writeTestFile(outside, "x"));
    setMode(outside, 0644);
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(support + "/link").constData()), 0);
    QStringList folders;
    for (const QString& root : {AppPaths::dataHome(), AppPaths::configHome(), AppPaths::cacheHome()}) {
        QDirIterator it(root + "/" + AppPaths::kMakerFolder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        folders << root + "/" + AppPaths::kMakerFolder;
        while (it.hasNext()) {
            folders << it.next();
        }
    }
    for (const QString& d : folders) {
        setMode(d, 0755);
    }
    setMode(AppPaths::dataHome(), 0755);

    FileModes::tightenProgramFolders();

    for (const QString& f : files) {
        EXPECT_EQ(modeOf(f), 0600u) << f.toStdString();
    }
    for (const QString& d : folders) {
        EXPECT_EQ(modeOf(d), 0700u) << d.toStdString();
    }
    EXPECT_EQ(modeOf(outside), 0644u);
    EXPECT_EQ(modeOf(AppPaths::dataHome()), 0755u); // not ours
}

TEST(FileModes, NewFilesAndFoldersArePrivate)
{
    TempHome home;
    const mode_t before = ::umask(022);
    FileModes::restrictNewFiles();
    const QString folder = home.path() + "/new";
    const bool made = QDir().mkpath(folder);
    const bool written = writeTestFile(folder + "/file", "x");
    ::umask(before);
    ASSERT_TRUE(made && written);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder + "/file"), 0600u);
}
