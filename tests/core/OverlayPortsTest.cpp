#include "core/CustomDateTimeConverter.h"
#include "core/DateHelper.h"
#include "core/Debouncer.h"
#include "core/DialogHelper.h"
#include "core/LoaderHelper.h"
#include "core/SmartDialogHelper.h"
#include "core/StringExtensions.h"
#include "core/Translate.h"
#include "support/Async.h"
#include "support/ManualTime.h"

#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

TEST(Debouncer, OnlyTheLastActionRunsOneQuietPeriodAfterIt)
{
    ManualTime time;
    Debouncer debouncer(500);
    QStringList ran;
    debouncer.run([&] { ran << "A"; });
    time.timers.advanceMs(100);
    debouncer.run([&] { ran << "B"; });
    time.timers.advanceMs(499);
    EXPECT_TRUE(ran.isEmpty());
    time.timers.advanceMs(1);
    EXPECT_EQ(ran, QStringList{"B"});
    time.timers.advanceMs(5000);
    EXPECT_EQ(ran, QStringList{"B"});
}

TEST(Debouncer, CancelAndDisposeDropThePendingAction)
{
    ManualTime time;
    int runs = 0;
    {
        Debouncer cancelled(500);
        cancelled.run([&] { ++runs; });
        time.timers.advanceMs(400);
        cancelled.cancel();
        EXPECT_FALSE(cancelled.isPending());
        Debouncer disposed(500);
        disposed.run([&] { ++runs; });
        disposed.dispose();
        Debouncer destroyed(500);
        destroyed.run([&] { ++runs; });
    }
    time.timers.advanceMs(2000);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(time.timers.pendingCount(), 0);
}

TEST(StringExtensions, SafeInitialKeepsTheWholeFirstCharacter)
{
    const struct {
        const char* text;
        const char* initial;
    } cases[] = {
        {"", ""},
        {"bob", "B"},
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD thumbs", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"}, // a skin-tone modifier
        {"e\xCC\x81" "clair", "E\xCC\x81"},                                                 // a combining accent
        {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 flag", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"},     // a flag of two code points
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringInitialExt::safeInitial(QString::fromUtf8(c.text)), QString::fromUtf8(c.initial)) << c.text;
    }
}

TEST(StringExtensions, CapitalizeAndPresence)
{
    EXPECT_EQ(StringExtensions::capitalize("hELLO wORLD"), "Hello world");
    EXPECT_EQ(StringExtensions::capitalize(QString::fromUtf8("\xF0\x9D\x90\x80" "BC")), QString::fromUtf8("\xF0\x9D\x90\x80" "bc"));
    EXPECT_FALSE(StringExtensions::isNotNullOrEmpty(std::nullopt));
    EXPECT_FALSE(StringExtensions::isNotNullOrEmpty(QString()));
    EXPECT_TRUE(StringExtensions::isNotNullOrEmpty(QStringLiteral(" ")));
}

TEST(DateEx, MissingDatesSortFirst)
{
    const DateTime early(2024, 1, 1);
    const DateTime late(2024, 1, 1, 0, 0, 0, 0, 1);
    const struct {
        std::optional<DateTime> a, b;
        int expected;
    } cases[] = {
        {std::nullopt, std::nullopt, 0},
        {std::nullopt, early, -1},
        {early, std::nullopt, 1},
        {early, late, -1}, // a microsecond apart
        {late, early, 1},
        {early, early, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateEx::compareToWithNull(c.a, c.b), c.expected);
    }
    QList<std::optional<DateTime>> dates{late, std::nullopt, early};
    std::sort(dates.begin(), dates.end(),
              [](const auto& a, const auto& b) { return DateEx::compareToWithNull(a, b) < 0; });
    EXPECT_FALSE(dates[0].has_value());
    EXPECT_EQ(dates[1], early);
}

TEST(CustomDateTimeConverter, ReadsDotNetFractionsAndWritesTheDisplayForm)
{
    EXPECT_EQ(CustomDateTimeConverter::toJson(std::nullopt), "");
    EXPECT_EQ(CustomDateTimeConverter::toJson(DateTime(2024, 3, 4, 5, 6, 7, 89, 0, true)), "2024-03-04 05:06:07.089Z");
    EXPECT_EQ(CustomDateTimeConverter::toJson(DateTime(2024, 3, 4, 5, 6, 7, 89, 12)), "2024-03-04 05:06:07.089012");

    EXPECT_FALSE(CustomDateTimeConverter::fromJson(std::nullopt));
    EXPECT_FALSE(CustomDateTimeConverter::fromJson(QString()));
    // Seven fraction digits are cut to five before the parse.
    const auto seven = CustomDateTimeConverter::fromJson(QStringLiteral("2024-03-04T05:06:07.1234567Z"));
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->millisecond(), 123);
    EXPECT_EQ(seven->microsecond(), 450);
    EXPECT_TRUE(seven->isUtc());
    const auto six = CustomDateTimeConverter::fromJson(QStringLiteral("2024-03-04T05:06:07.123456"));
    ASSERT_TRUE(six);
    EXPECT_EQ(six->microsecond(), 456);
    // The zone after a long fraction is kept.
    const auto offset = CustomDateTimeConverter::fromJson(QStringLiteral("2024-03-04T05:06:07.1234567+02:00"));
    ASSERT_TRUE(offset);
    EXPECT_TRUE(offset->isUtc());
    EXPECT_EQ(offset->hour(), 3);
    EXPECT_THROW(CustomDateTimeConverter::fromJson(QStringLiteral("not a date")), DateTimeFormatError);
}

// ---- The ports without a presenter, and the stack tags --------------------------------------

TEST(OverlayPorts, WithoutPresentersNothingShowsAndEveryAnswerIsNone)
{
    EXPECT_FALSE(runTask(DialogHelper::showAtelionDialog(nullptr, {})));
    EXPECT_FALSE(runTask(DialogHelper::showAtelionDatePicker(nullptr, {}, QDate(2024, 1, 1), {})));
    EXPECT_FALSE(runTask(DialogHelper::showAtelionMonthPicker(nullptr, {}, QDate(2024, 1, 1), {})));
    bool launched = false;
    runTask(DialogHelper::showLaunchCountdown(nullptr, [&] { launched = true; }));
    EXPECT_FALSE(launched);
    EXPECT_FALSE(runTask(SmartDialogHelper::showEditDynamic(std::make_unique<QWidget>(), {})));
    EXPECT_FALSE(runTask(SmartDialogHelper::show(std::make_unique<QWidget>(), {})));
    EXPECT_FALSE(SmartDialogHelper::exists());
    SmartDialogHelper::dismiss(); // nothing to close, nothing happens
    runTask(LoaderHelper::show());
    runTask(LoaderHelper::hide());
}

namespace {
class OpenDialogs : public SmartDialogHelper::Presenter {
public:
    bool open = false;
    bool exists() const override { return open; }
};
} // namespace

TEST(OverlayPorts, StackTagsAreGeneratedOnlyOverAnOpenDialog)
{
    OpenDialogs dialogs;
    SmartDialogHelper::setPresenter(&dialogs);
    EXPECT_EQ(SmartDialogHelper::resolveStackTag(std::nullopt), std::nullopt);
    EXPECT_EQ(SmartDialogHelper::resolveStackTag(QStringLiteral("mine")), QStringLiteral("mine"));
    dialogs.open = true;
    const std::optional<QString> first = SmartDialogHelper::resolveStackTag(std::nullopt);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->startsWith("auto-stack-"));
    const int n = first->mid(11).toInt();
    EXPECT_EQ(SmartDialogHelper::resolveStackTag(std::nullopt), QStringLiteral("auto-stack-%1").arg(n + 1));
    EXPECT_EQ(SmartDialogHelper::resolveStackTag(QStringLiteral("given")), QStringLiteral("given"));
    EXPECT_EQ(SmartDialogHelper::resolveStackTag(std::nullopt), QStringLiteral("auto-stack-%1").arg(n + 2));
    SmartDialogHelper::setPresenter(nullptr);
}
