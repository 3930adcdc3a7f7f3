#include "core/LogHelper.h"

#include "support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
QString readLog()
{
    QFile f(LogHelper::getLogFilePath());
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(f.readAll());
}
} // namespace

TEST(LogHelper, NewFileStartsWithHeaderThenSevenLineRecords)
{
    TempHome home;
    LogHelper::dispose();
    ASSERT_TRUE(LogHelper::writeInLog(QStringLiteral("first\nsecond line"), LogLevel::warning));
    LogHelper::dispose();

    const QStringList lines = readLog().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[0], QStringLiteral("TAMSEL Logs:"));
    EXPECT_EQ(lines[1], QString(37, QLatin1Char('=')));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Date: ")));
    EXPECT_EQ(lines[3], QStringLiteral("Level: WARNING"));
    EXPECT_EQ(lines[4], QStringLiteral("App Version: ") + QStringLiteral(QUENDUVAR_VERSION_FOR_TESTS) + QStringLiteral(" build 12"));
    EXPECT_EQ(lines[5], QStringLiteral("Message:"));
    EXPECT_EQ(lines[6], QStringLiteral("first"));
    EXPECT_EQ(lines[7], QStringLiteral("second line"));
    EXPECT_EQ(lines[8], QString(37, QLatin1Char('=')));
    EXPECT_EQ(lines[9], QString());
}

TEST(LogHelper, DebugRecordsNeedAdvancedLogging)
{
    struct Case {
        LogLevel level;
        bool advanced;
        bool written;
    };
    const Case cases[] = {
        {LogLevel::debug, false, false}, {LogLevel::debug, true, true},   {LogLevel::info, false, true},
        {LogLevel::warning, false, true}, {LogLevel::error, false, true},
    };
    for (const Case& c : cases) {
        TempHome home;
        LogHelper::dispose();
        LogHelper::setAdvancedLoggingSource([&] { return c.advanced; });
        EXPECT_EQ(LogHelper::writeInLog(QStringLiteral("m"), c.level), c.written);
        LogHelper::dispose();
        EXPECT_EQ(readLog().contains(QStringLiteral("Level: ") + LogHelper::levelName(c.level)), c.written);
    }
    LogHelper::setAdvancedLoggingSource(nullptr);
    EXPECT_FALSE(LogHelper::writeAdvanced(QStringLiteral("not without a source")));
}
