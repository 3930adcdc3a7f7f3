// Reading the back ends' date texts and the relative texts, on an injected clock.
#include "core/Clock.h"
#include "core/DateHelper.h"
#include "core/PasswordExpirationHelper.h"
#include "core/Translate.h"

#include <gtest/gtest.h>

namespace {

// Installs a manual clock at a UTC instant for the test's lifetime.
struct ClockAt {
    ManualClock clock;
    explicit ClockAt(const QDateTime& now) : clock(now.toMSecsSinceEpoch()) { Clock::setInstance(&clock); }
    ~ClockAt() { Clock::setInstance(nullptr); }
};

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

std::string iso(const std::optional<DateTime>& date)
{
    return date ? date->toIso8601String() : std::string("null");
}

} // namespace

TEST(DateHelper, DotNetTexts)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"2024-03-05T10:20:30.1234567", "2024-03-05T10:20:30.123450"},
        {"2024-03-05T10:20:30.123Z", "2024-03-05T10:20:30.123Z"},
        // A cut fraction keeps its zone designator: the instant stays UTC.
        {"2024-03-05T10:20:30.1234567Z", "2024-03-05T10:20:30.123450Z"},
        {"2024-03-05T10:20:30.1234567+02:00", "2024-03-05T08:20:30.123450Z"},
        {"2024-03-05T10:20:30", "2024-03-05T10:20:30.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(iso(DateHelper::parseFromDotNet(QString::fromLatin1(c.text))), c.expected) << c.text;
    EXPECT_FALSE(DateHelper::parseFromDotNet(std::nullopt));
    EXPECT_FALSE(DateHelper::parseFromDotNet(QString()));
    EXPECT_THROW(DateHelper::parseFromDotNet(QStringLiteral("yesterday")), DateTimeFormatError);
    EXPECT_FALSE(DateHelper::parseFromDotNetLenient(QStringLiteral("yesterday")));
}

TEST(DateHelper, ConnectionDatesCountAsUtc)
{
    struct Case {
        const char* text;
        const char* expected; // null: no date
    };
    const Case cases[] = {
        {"2024-03-05T10:20:30", "2024-03-05T10:20:30.000Z"},
        {"2024-03-05T10:20:30+02:00", "2024-03-05T08:20:30.000Z"},
        {"  2024-03-05T10:20:30Z ", "2024-03-05T10:20:30.000Z"},
        {"03/05/2024 13:02:03", "2024-03-05T13:02:03.000Z"},
        {"03/05/2024 01:02:03 PM", "2024-03-05T13:02:03.000Z"},
        {"03/05/2024 12:02:03 AM", "2024-03-05T00:02:03.000Z"},
        {"03/05/2024 13:02", "2024-03-05T13:02:00.000Z"},
        {"03/05/2024", "2024-03-05T00:00:00.000Z"},
        // a compact date whose month and day look like a zone offset
        {"2024-0305", "2024-03-05T00:00:00.000Z"},
        {"20423-0405", "+020423-04-05T00:00:00.000Z"},
        {"13/05/2024", nullptr},
        {"02/30/2024", nullptr},
        {"03/05/2024 13:02:03 PM", nullptr},
        {"   ", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(iso(DateHelper::parseConnectionDate(QString::fromLatin1(c.text))), c.expected ? c.expected : "null")
            << c.text;
    EXPECT_TRUE(DateHelper::hasTimeZone(QStringLiteral("2024-03-05T10:20:30-0500")));
    EXPECT_FALSE(DateHelper::hasTimeZone(QStringLiteral("2024-03-05T10:20:30")));
}

TEST(DateHelper, ExpirationStatusRoundsWithinItsRow)
{
    ClockAt now(utc(2025, 1, 1, 12));
    struct Case {
        qint64 seconds;
        const char* expected;
    };
    const Case cases[] = {
        {30, "lblIn 0 lblMinutes"},
        {60, "lblIn 1 lblMinute"},
        {90 * 60, "lblIn 2 lblHours"},
        {23 * 3600 + 30 * 60, "lblIn 24 lblHours"},
        {36 * 3600, "lblIn 2 lblDays"},
        {200LL * 86400, "lblIn 7 lblMonths"},
        {400LL * 86400, "lblIn 1 lblYear"},
        {547LL * 86400, "lblIn 1 lblYear"},
        {548LL * 86400, "lblIn 2 lblYears"},
    };
    for (const Case& c : cases) {
        const auto text = DateHelper::expirationStatus(now.clock.nowUtc().addSecs(c.seconds));
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.seconds;
    }
    EXPECT_FALSE(DateHelper::expirationStatus(std::nullopt));
    // A past date gets the platform's relative text.
    const auto past = DateHelper::expirationStatus(now.clock.nowUtc().addSecs(-3 * 3600));
    ASSERT_TRUE(past);
    EXPECT_TRUE(past->contains(u'3')) << past->toStdString();
}

TEST(DateHelper, TimeAgoRoundsDaysUpAndMonthsDown)
{
    ClockAt now(utc(2025, 6, 1, 12));
    auto texts = std::make_shared<TranslationBundle>(TranslationBundle{
        {QStringLiteral("lblAgoSuffixFormat"), QStringLiteral("{0} ago")},
        {QStringLiteral("lblDay"), QStringLiteral("Day")},
        {QStringLiteral("lblDays"), QStringLiteral("Days")},
        {QStringLiteral("lblMonth"), QStringLiteral("Month")},
        {QStringLiteral("lblMonths"), QStringLiteral("Months")},
    });
    auto localizations = std::make_shared<AppLocalizations>(UiLocale{QStringLiteral("en"), QStringLiteral("US")});
    localizations->loadFromCache(texts, texts);
    AppLocalizations::setCurrent(localizations);
    auto ago = [&](qint64 seconds) {
        return DateHelper::timeAgo(
            QString::fromStdString(DateTime::fromQDateTime(now.clock.nowUtc().addSecs(-seconds)).toIso8601String()));
    };
    struct Case {
        qint64 seconds;
        const char* expected;
    };
    const Case cases[] = {
        {24 * 3600, "1 day ago"},
        {24 * 3600 + 1, "2 days ago"},
        {40LL * 86400, "1 month ago"},
        {75LL * 86400, "2 months ago"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ago(c.seconds), QString::fromLatin1(c.expected)) << c.seconds;
    // Under a day: the platform's relative text.
    EXPECT_TRUE(ago(23 * 3600).contains(QStringLiteral("23"))) << ago(23 * 3600).toStdString();
    EXPECT_THROW(DateHelper::timeAgo(QStringLiteral("never")), DateTimeFormatError);
    AppLocalizations::setCurrent(nullptr);
}

TEST(DateHelper, RecoveryKeyExpiryCountsThirtyDaysOfSeconds)
{
    {
        ClockAt now(QDateTime(QDate(2024, 1, 31), QTime(12, 0)));
        EXPECT_EQ(DateHelper::buildRecoveryKeyExpiryFromNow(), QStringLiteral("2024-03-01"));
    }
    {
        ClockAt now(QDateTime(QDate(2023, 1, 31), QTime(12, 0)));
        EXPECT_EQ(DateHelper::buildRecoveryKeyExpiryFromNow(), QStringLiteral("2023-03-02"));
    }
}

TEST(DateHelper, FormatByPattern)
{
    EXPECT_EQ(DateHelper::format(QStringLiteral("yyyy-MM-dd HH:mm"), utc(2024, 3, 5, 13, 2)),
              QStringLiteral("2024-03-05 13:02"));
    EXPECT_FALSE(DateHelper::format(QStringLiteral("yyyy"), std::nullopt));
    EXPECT_FALSE(DateHelper::formatDateTimeLong(utc(2024, 3, 5, 13, 2)).isEmpty());
}

TEST(PasswordExpirationHelper, EntriesInDeclarationOrder)
{
    const auto entries = PasswordExpirationHelper::buildEntries();
    QStringList values;
    for (const auto& e : entries) {
        values.append(QString::number(e.value));
        EXPECT_TRUE(e.enabled);
    }
    EXPECT_EQ(values.join(u' '), QStringLiteral("0 30 45 60 90 120 150 180 1000000"));
    EXPECT_EQ(entries[0].labelKey, QStringLiteral("lblNever"));
    EXPECT_EQ(entries[2].labelKey, QStringLiteral("lblXDays"));
    EXPECT_EQ(entries[2].argument, QStringLiteral("45"));
    EXPECT_EQ(entries[8].labelKey, QStringLiteral("lblCustom"));
    EXPECT_EQ(PasswordExpirationHelper::customExpirationValue(), 1000000);
}
