#include "core/AppPaths.h"
#include "core/Clock.h"
#include "core/DialogHelper.h"
#include "core/FlushbarHelper.h"
#include "core/LogHelper.h"

#include "support/Async.h"
#include "support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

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

namespace {
struct RecordingDialogs : DialogHelper::Presenter {
    QList<AtelionDialogOptions> shown;
    QCoro::Task<bool> showAtelionDialog(QWidget*, AtelionDialogOptions options) override
    {
        shown.append(options);
        co_return true;
    }
};

struct RecordingToasts : FlushbarHelper::Presenter {
    struct Toast {
        QString message;
        QColor color;
        int durationMs;
    };
    QList<Toast> shown;
    void showFlushbar(const QString& message, const QColor& color, const FlushbarOptions& options) override
    {
        shown.append({message, color, options.effectiveDurationMs()});
    }
    QColor successColor() const override { return QColor(0, 160, 80); }
};

// Installs the doubles for one test.
struct UiDoubles {
    RecordingDialogs dialogs;
    RecordingToasts toasts;
    UiDoubles()
    {
        DialogHelper::setPresenter(&dialogs);
        FlushbarHelper::setPresenter(&toasts);
    }
    ~UiDoubles()
    {
        DialogHelper::setPresenter(nullptr);
        FlushbarHelper::setPresenter(nullptr);
    }
    bool showedFileNotFound() const
    {
        return dialogs.shown.size() == 1 && dialogs.shown[0].title == QStringLiteral("lblError") &&
               dialogs.shown[0].content == QStringLiteral("CannotFindTheLogFile");
    }
};
} // namespace

TEST(LogHelper, LevelsAgainstTheAdvancedLoggingSwitch)
{
    // "absent" is no source at all (early start-up); "failing" is a source that throws.
    enum class Switch { absent, off, on, failing };
    struct Case {
        Switch advanced;
        LogLevel level;
        bool viaWriteAdvanced;
        bool written;
        const char* levelLine;
    };
    const Case cases[] = {
        {Switch::absent, LogLevel::debug, false, false, nullptr},
        {Switch::off, LogLevel::debug, false, false, nullptr},
        {Switch::failing, LogLevel::debug, false, false, nullptr},
        {Switch::on, LogLevel::debug, false, true, "Level: DEBUG"},
        {Switch::absent, LogLevel::info, false, true, "Level: INFO"},
        {Switch::off, LogLevel::warning, false, true, "Level: WARNING"},
        {Switch::off, LogLevel::error, false, true, "Level: ERROR"},
        {Switch::absent, LogLevel::info, true, false, nullptr},
        {Switch::off, LogLevel::info, true, false, nullptr},
        {Switch::on, LogLevel::info, true, true, "Level: INFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.advanced) << '/' << int(c.level) << '/' << c.viaWriteAdvanced);
        TempHome home;
        LogHelper::dispose();
        switch (c.advanced) {
        case Switch::absent: LogHelper::setAdvancedLoggingSource(nullptr); break;
        case Switch::off: LogHelper::setAdvancedLoggingSource([] { return false; }); break;
        case Switch::on: LogHelper::setAdvancedLoggingSource([] { return true; }); break;
        case Switch::failing:
            LogHelper::setAdvancedLoggingSource([]() -> bool { throw std::runtime_error("store not loaded"); });
            break;
        }
        const bool result = c.viaWriteAdvanced ? LogHelper::writeAdvanced(QStringLiteral("m"))
                                               : LogHelper::writeInLog(QStringLiteral("m"), c.level);
        LogHelper::dispose();
        EXPECT_EQ(result, c.written);
        const QStringList lines = readLog().split(QLatin1Char('\n'));
        if (c.written) {
            ASSERT_GE(lines.size(), 4);
            EXPECT_EQ(lines[3], QString::fromLatin1(c.levelLine));
        } else {
            EXPECT_EQ(lines.size() > 1 ? lines[1] : QString(), QString()) << "nothing after the first line";
        }
    }
    LogHelper::setAdvancedLoggingSource(nullptr);
}

TEST(LogHelper, RecordsAppendInOrderToAnExistingFile)
{
    TempHome home;
    LogHelper::dispose();
    ASSERT_TRUE(LogHelper::createLogFile());
    ASSERT_TRUE(LogHelper::createLogFile()) << "an existing file is kept";
    ManualClock clock(QDateTime(QDate(2026, 3, 4), QTime(15, 6, 7)).toMSecsSinceEpoch());
    Clock::setInstance(&clock);
    EXPECT_TRUE(LogHelper::writeInLog(QStringLiteral("one")));
    EXPECT_TRUE(LogHelper::writeInLog(QStringLiteral("two"), LogLevel::info));
    Clock::setInstance(nullptr);
    LogHelper::dispose();

    const QString frame(37, QLatin1Char('='));
    const QString version = QStringLiteral(QUENDUVAR_VERSION_FOR_TESTS) + QStringLiteral(" build 12");
    const QString record1 = frame + "\nDate: 2026-03-04 15:06:07\nLevel: ERROR\nApp Version: " + version +
                            "\nMessage:\none\n" + frame + "\n\n";
    const QString record2 = frame + "\nDate: 2026-03-04 15:06:07\nLevel: INFO\nApp Version: " + version +
                            "\nMessage:\ntwo\n" + frame + "\n\n";
    EXPECT_EQ(readLog(), QStringLiteral("TAMSEL Logs:\n") + record1 + record2);
}

TEST(LogHelper, DeleteStartsANewFile)
{
    TempHome home;
    UiDoubles ui;
    LogHelper::dispose();
    ASSERT_TRUE(LogHelper::writeInLog(QStringLiteral("old record")));

    runTask(LogHelper::deleteLogFile(nullptr));
    EXPECT_EQ(readLog(), QStringLiteral("TAMSEL Logs:\n"));
    ASSERT_EQ(ui.toasts.shown.size(), 1);
    EXPECT_EQ(ui.toasts.shown[0].message, QStringLiteral("Logs file deleted!"));
    EXPECT_EQ(ui.toasts.shown[0].color, QColor(0, 160, 80));
    EXPECT_EQ(ui.toasts.shown[0].durationMs, 1000);
    EXPECT_TRUE(ui.dialogs.shown.isEmpty());

    // Writing goes on into the new file.
    EXPECT_TRUE(LogHelper::writeInLog(QStringLiteral("new record")));
    LogHelper::dispose();
    EXPECT_TRUE(readLog().contains(QStringLiteral("new record")));
    EXPECT_FALSE(readLog().contains(QStringLiteral("old record")));
}

TEST(LogHelper, MissingFileShowsTheErrorDialogAndLoggingGoesOn)
{
    struct Case {
        const char* name;
        std::function<void()> action;
    };
    const Case cases[] = {
        {"delete", [] { runTask(LogHelper::deleteLogFile(nullptr)); }},
        {"open", [] { runTask(LogHelper::openLogFile(nullptr)); }},
        {"get", [] { EXPECT_EQ(runTask(LogHelper::getLogFile(nullptr)), std::nullopt); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        UiDoubles ui;
        LogHelper::dispose();
        c.action();
        EXPECT_TRUE(ui.showedFileNotFound());
        EXPECT_TRUE(ui.toasts.shown.isEmpty());
        EXPECT_TRUE(LogHelper::writeInLog(QStringLiteral("still logging")));
        LogHelper::dispose();
        EXPECT_TRUE(readLog().contains(QStringLiteral("still logging")));
    }
}

TEST(LogHelper, OpenShowsACopyAndKeepsLogging)
{
    TempHome home;
    UiDoubles ui;
    LogHelper::dispose();
    ASSERT_TRUE(LogHelper::writeInLog(QStringLiteral("before opening")));
    ASSERT_EQ(runTask(LogHelper::getLogFile(nullptr)), LogHelper::getLogFilePath());

    // A stand-in editor that records the file it was given.
    const QString seen = home.path() + QStringLiteral("/seen.txt");
    const QString editor = home.path() + QStringLiteral("/editor.sh");
    {
        QFile script(editor);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ncp \"$1\" \"$(dirname \"$0\")/seen.txt\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    LogHelper::setTextEditorProgram(editor);
    runTask(LogHelper::openLogFile(nullptr));
    LogHelper::setTextEditorProgram(QStringLiteral("xdg-open"));

    QFile copy(seen);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll().contains("before opening"));
    EXPECT_TRUE(QFile::exists(AppPaths::cacheDir() + QLatin1Char('/') + LogHelper::getFileName()));
    EXPECT_TRUE(ui.dialogs.shown.isEmpty());

    EXPECT_TRUE(LogHelper::writeInLog(QStringLiteral("after opening")));
    LogHelper::dispose();
    EXPECT_TRUE(readLog().contains(QStringLiteral("after opening")));
}

TEST(LogHelper, WritersOnSeveralThreadsNeverMixRecords)
{
    TempHome home;
    LogHelper::dispose();
    constexpr int kThreads = 4;
    constexpr int kRecords = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kRecords; ++i) {
                LogHelper::writeInLog(QStringLiteral("thread %1 record %2\nsecond line").arg(t).arg(i));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    LogHelper::dispose();

    const QString frame(37, QLatin1Char('='));
    const QStringList lines = readLog().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1 + kThreads * kRecords * 9 + 1);
    QList<int> next(kThreads, 0);
    for (int r = 0; r < kThreads * kRecords; ++r) {
        const int at = 1 + r * 9;
        ASSERT_EQ(lines[at], frame);
        ASSERT_EQ(lines[at + 4], QStringLiteral("Message:"));
        const QStringList words = lines[at + 5].split(QLatin1Char(' '));
        ASSERT_EQ(words.size(), 4);
        const int t = words[1].toInt();
        EXPECT_EQ(words[3].toInt(), next[t]++) << "each thread's records stay in order";
        ASSERT_EQ(lines[at + 6], QStringLiteral("second line"));
        ASSERT_EQ(lines[at + 7], frame);
        ASSERT_EQ(lines[at + 8], QString());
    }
}
