#include "core/InstallationSettings.h"
#include "core/PreferenceStore.h"

#include "core/LogHelper.h"
#include "support/LogFile.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
QString storePath(const TempHome& home) { return home.path() + QStringLiteral("/prefs/shared_preferences.json"); }

void writeRaw(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(writeTestFile(path, bytes)); }

// The copies a damaged store file was moved aside to, by name.
QStringList damagedCopies(const QString& path)
{
    const QFileInfo file(path);
    return QDir(file.absolutePath()).entryList({file.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files);
}
} // namespace

TEST(PreferenceStore, EveryTypeRoundTripsAndSurvivesARestart)
{
    TempHome home;
    const QString path = storePath(home);
    {
        PreferenceStore store(path);
        EXPECT_TRUE(store.setBool(QStringLiteral("b"), true));
        EXPECT_TRUE(store.setInt(QStringLiteral("i"), 9007199254740993LL));
        EXPECT_TRUE(store.setDouble(QStringLiteral("d"), 2.0));
        EXPECT_TRUE(store.setString(QStringLiteral("s"), QStringLiteral("h\u00e9llo \"quoted\"\n")));
        EXPECT_TRUE(store.setStringList(QStringLiteral("l"), {QStringLiteral("a"), QString(), QStringLiteral("c")}));
    }
    PreferenceStore again(path);
    EXPECT_EQ(again.getBool(QStringLiteral("b")), true);
    EXPECT_EQ(again.getInt(QStringLiteral("i")), 9007199254740993LL);
    // A whole double stays a double, not an integer.
    EXPECT_EQ(again.getDouble(QStringLiteral("d")), 2.0);
    EXPECT_FALSE(again.getInt(QStringLiteral("d")).has_value());
    EXPECT_EQ(again.getString(QStringLiteral("s")), QStringLiteral("h\u00e9llo \"quoted\"\n"));
    EXPECT_EQ(again.getStringList(QStringLiteral("l")), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")}));
    // Another type than the stored one gives nothing (and the fallback).
    EXPECT_FALSE(again.getString(QStringLiteral("b")).has_value());
    EXPECT_EQ(again.getInt(QStringLiteral("s"), 7), 7);

    EXPECT_TRUE(again.remove(QStringLiteral("b")));
    EXPECT_FALSE(again.remove(QStringLiteral("b")));
    EXPECT_FALSE(PreferenceStore(path).contains(QStringLiteral("b")));
}

TEST(PreferenceStore, DamagedFilesGiveDefaults)
{
    const QByteArray cases[] = {"", "not json at all", "[1,2,3]", "\"text\"", "{\"a\": tru", QByteArray("\xff\xfe\x00garbage", 10)};
    for (const QByteArray& content : cases) {
        TempHome home;
        const QString path = storePath(home);
        PreferenceStore seed(path);
        seed.setBool(QStringLiteral("x"), true);
        writeRaw(path, content);

        PreferenceStore store(path);
        EXPECT_TRUE(store.keys().isEmpty()) << content.toStdString();
        EXPECT_TRUE(store.getBool(QStringLiteral("x"), true));
        // The next write starts a sound file; the damaged one is kept beside it.
        EXPECT_TRUE(store.setInt(QStringLiteral("n"), 1));
        EXPECT_EQ(PreferenceStore(path).getInt(QStringLiteral("n")), 1);
        const QStringList aside = damagedCopies(path);
        if (content.isEmpty()) {
            EXPECT_TRUE(aside.isEmpty()); // nothing in it to keep
        } else {
            ASSERT_EQ(aside.size(), 1) << content.toStdString();
            EXPECT_EQ(readTestFile(QFileInfo(path).absolutePath() + '/' + aside[0]), content);
        }
    }
}

TEST(PreferenceStore, ADamagedFileSurvivesTheNextWriteAndIsLoggedWithoutItsValues)
{
    TempHome home;
    LogHelper::dispose();
    const QString path = storePath(home);
    // Settings the user cannot afford to lose, then damage: a cut-off write, or nesting
    // deeper than any reader may walk.
    const QByteArray cases[] = {
        "{\"appLockMethod\":\"pin\",\"pinnedCertificates\":[\"sha256/AAAA\"],\"languageCode\":\"fr",
        "{\"languageCode\":\"fr\",\"deep\":" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}",
    };
    for (const QByteArray& content : cases) {
        QFile::remove(path);
        for (const QString& old : damagedCopies(path)) {
            QFile::remove(QFileInfo(path).absolutePath() + '/' + old);
        }
        writeRaw(path, content);
        PreferenceStore store(path);
        EXPECT_TRUE(store.setBool(QStringLiteral("minimizeOnClose"), true));
        const QStringList aside = damagedCopies(path);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(readTestFile(QFileInfo(path).absolutePath() + '/' + aside[0]), content);
    }
    const QString log = readLogFile();
    EXPECT_TRUE(log.contains(QStringLiteral("The preference file is damaged (malformed JSON); moved aside to ")));
    EXPECT_TRUE(log.contains(QStringLiteral("(JSON nested deeper than 256 levels)")));
    EXPECT_FALSE(log.contains(QStringLiteral("sha256/AAAA")));
    LogHelper::dispose();
}

TEST(PreferenceStore, AFileThatCannotBeReadBlocksWritesUntilItCanBe)
{
    TempHome home;
    LogHelper::dispose();
    const QString path = storePath(home);
    // Something under the file's name that cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(path));
    PreferenceStore store(path);
    EXPECT_FALSE(store.isWritable());
    EXPECT_FALSE(store.setBool(QStringLiteral("b"), true));
    EXPECT_EQ(store.getBool(QStringLiteral("b")), true); // kept in memory
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(damagedCopies(path).isEmpty());
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("The preference file cannot be read")));

    // Once it can be read again, writes go on with what it holds.
    ASSERT_TRUE(QDir(path).removeRecursively());
    writeRaw(path, "{\"languageCode\":\"fr\"}");
    store.reload();
    EXPECT_TRUE(store.isWritable());
    EXPECT_TRUE(store.setBool(QStringLiteral("b"), true));
    PreferenceStore again(path);
    EXPECT_EQ(again.getString(QStringLiteral("languageCode")), QStringLiteral("fr"));
    EXPECT_EQ(again.getBool(QStringLiteral("b")), true);
    LogHelper::dispose();
}

TEST(PreferenceStore, ABatchWritesOnceWhenTheOutermostOneEnds)
{
    TempHome home;
    const QString path = storePath(home);
    PreferenceStore store(path);
    QSignalSpy changed(&store, &PreferenceStore::changed);
    {
        PreferenceStore::Batch outer(store);
        EXPECT_TRUE(store.setBool(QStringLiteral("a"), true));
        {
            PreferenceStore::Batch inner(store);
            EXPECT_TRUE(store.setInt(QStringLiteral("n"), 3));
        }
        EXPECT_TRUE(store.remove(QStringLiteral("a")));
        EXPECT_TRUE(store.setString(QStringLiteral("s"), QStringLiteral("v")));
        // Values and notifications come at once; the file waits for the batch.
        EXPECT_EQ(store.getInt(QStringLiteral("n")), 3);
        EXPECT_EQ(changed.count(), 4);
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_TRUE(outer.commit());
        EXPECT_TRUE(outer.commit()); // once only
    }
    PreferenceStore again(path);
    EXPECT_EQ(again.keys(), (QStringList{QStringLiteral("n"), QStringLiteral("s")}));
}

TEST(PreferenceStore, TheFileIsForItsOwnerOnly)
{
    TempHome home;
    const QString path = storePath(home);
    PreferenceStore store(path);
    ASSERT_TRUE(store.setBool(QStringLiteral("b"), true));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PreferenceStore, ReloadPicksUpOtherWritersAndNotifies)
{
    TempHome home;
    const QString path = storePath(home);
    PreferenceStore a(path);
    PreferenceStore b(path);
    a.setBool(QStringLiteral("kept"), true);
    b.reload();
    QSignalSpy changed(&b, &PreferenceStore::changed);

    a.setString(QStringLiteral("added"), QStringLiteral("v"));
    a.setBool(QStringLiteral("kept"), true); // same value: no change
    b.reload();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("added"));

    changed.clear();
    b.setBool(QStringLiteral("kept"), false);
    b.setBool(QStringLiteral("kept"), false);
    EXPECT_EQ(changed.count(), 1);
}

TEST(PreferenceStore, TheSharedInstanceFollowsTheHomeAndFeedsAdvancedLogging)
{
    TempHome home;
    PreferenceStore& store = PreferenceStore::instance();
    store.reload();
    PreferenceStore::installAdvancedLoggingSource();
    EXPECT_TRUE(store.filePath().startsWith(home.path()));
    EXPECT_FALSE(LogHelper::advancedLoggingEnabled());
    store.setBool(QStringLiteral("advancedLogging"), true);
    EXPECT_TRUE(LogHelper::advancedLoggingEnabled());
    store.remove(QStringLiteral("advancedLogging"));
}

TEST(InstallationSettings, ImportExportKeyIsReadOnlyInItsForm)
{
    struct Case {
        const char* content; // nullptr: no file
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {nullptr, std::nullopt},
        {R"({"importExportKey": "0123456789abcdefghijklmnopqrstuv"})", QStringLiteral("0123456789abcdefghijklmnopqrstuv")},
        {R"({"importExportKey": "0123456789ABCDEFGHIJKLMNOPQRSTUV"})", std::nullopt},
        {R"({"importExportKey": "short"})", std::nullopt},
        {R"({"importExportKey": 5})", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const Case& c : cases) {
        TempHome home;
        if (c.content) {
            writeRaw(InstallationSettings::filePath(), c.content);
        }
        EXPECT_EQ(InstallationSettings::importExportKey(), c.expected) << (c.content ? c.content : "-");
    }
}
