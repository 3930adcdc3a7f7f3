#include "core/InstallationSettings.h"
#include "core/PreferenceStore.h"

#include "core/LogHelper.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
QString storePath(const TempHome& home) { return home.path() + QStringLiteral("/prefs/shared_preferences.json"); }

void writeRaw(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(writeTestFile(path, bytes)); }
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
        // The next write replaces the damaged file with a sound one.
        EXPECT_TRUE(store.setInt(QStringLiteral("n"), 1));
        EXPECT_EQ(PreferenceStore(path).getInt(QStringLiteral("n")), 1);
    }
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
