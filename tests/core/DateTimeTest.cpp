#include "core/DateTime.h"

#include <gtest/gtest.h>

TEST(DateTime, ParsesTheAcceptedForms)
{
    struct Case {
        const char* text;
        DateTime expected;
    };
    const Case cases[] = {
        {"2024-05-01", DateTime(2024, 5, 1)},
        {"2024-05-01T10:00:00Z", DateTime(2024, 5, 1, 10, 0, 0, 0, 0, true)},
        {"2024-05-01T10:00:00.000Z", DateTime(2024, 5, 1, 10, 0, 0, 0, 0, true)},
        {"20240501T1000", DateTime(2024, 5, 1, 10, 0)},
        {"2024-05-01 10:00:00+02:00", DateTime(2024, 5, 1, 8, 0, 0, 0, 0, true)},
        {"2024-05-01T01:30-0245", DateTime(2024, 5, 1, 4, 15, 0, 0, 0, true)},
        {"2024-01-01T01:00+02", DateTime(2023, 12, 31, 23, 0, 0, 0, 0, true)},
        {"2024-02-28T23:00:00 -02:00", DateTime(2024, 2, 29, 1, 0, 0, 0, 0, true)},
        {"2024-05-01T10:00:00.123456", DateTime(2024, 5, 1, 10, 0, 0, 123, 456)},
        {"2024-05-01T10:00:00,5z", DateTime(2024, 5, 1, 10, 0, 0, 500, 0, true)},
        {"2024-05-01T10:00:00.1234567", DateTime(2024, 5, 1, 10, 0, 0, 123, 456)}, // beyond µs: dropped
        {"+002024-05-01T10", DateTime(2024, 5, 1, 10)},
        {"-0044-03-15", DateTime(-44, 3, 15)},
        {"10000-01-01", DateTime(10000, 1, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTime::parse(std::string_view(c.text)), c.expected) << c.text;
}

TEST(DateTime, RejectsTextOutsideTheGrammar)
{
    for (const char* text : {"01/05/2024", "", "2024-05", "2024-05-01T", "2024-05-01T10:", "2024-05-01T10:00:00.",
                             "2024-05-01Z", "2024-05-01T10+02:", "2024-13-01", "2023-02-29", "2024-05-01T24:00",
                             "2024-05-01T10:00:00 ", "x2024-05-01"}) {
        try {
            DateTime::parse(std::string_view(text));
            ADD_FAILURE() << text;
        } catch (const DateTimeFormatError& e) {
            EXPECT_STREQ(e.what(), "Invalid date format");
            EXPECT_EQ(e.source(), text);
        }
    }
}

TEST(DateTime, WritesMillisecondsAlwaysMicrosecondsWhenSetAndZOnlyForUtc)
{
    EXPECT_EQ(DateTime(2024, 5, 1, 10, 0, 0, 0, 0, true).toIso8601String(), "2024-05-01T10:00:00.000Z");
    EXPECT_EQ(DateTime(2024, 5, 1, 12).toIso8601String(), "2024-05-01T12:00:00.000");
    EXPECT_EQ(DateTime(2024, 5, 1, 10, 0, 0, 12, 30, true).toIso8601String(), "2024-05-01T10:00:00.012030Z");
    EXPECT_EQ(DateTime(-44, 3, 15).toIso8601String(), "-0044-03-15T00:00:00.000");
    EXPECT_EQ(DateTime(12345, 1, 1).toIso8601String(), "+012345-01-01T00:00:00.000");
    EXPECT_EQ(DateTime(-12345, 1, 1).toIso8601String(), "-012345-01-01T00:00:00.000");
    EXPECT_EQ(DateTime(2024, 5, 1, 9, 8, 7, 6).format(' '), "2024-05-01 09:08:07.006");
    for (const char* text : {"2024-05-01T10:00:00.000Z", "2024-05-01T10:00:00.123456", "-0044-03-15T00:00:00.000"})
        EXPECT_EQ(DateTime::parse(std::string_view(text)).toIso8601String(), text);
}

TEST(DateTime, ConvertsToAndFromQDateTime)
{
    const DateTime utc(2024, 5, 1, 10, 0, 0, 250, 0, true);
    const QDateTime q = utc.toQDateTime();
    EXPECT_EQ(q.timeSpec(), Qt::UTC);
    EXPECT_EQ(q.toMSecsSinceEpoch(), 1714557600250);
    EXPECT_EQ(DateTime::fromQDateTime(q), utc);
    EXPECT_EQ(DateTime::fromQDateTime(QDateTime(QDate(2024, 5, 1), QTime(1, 0), Qt::OffsetFromUTC, 3600)),
              DateTime(2024, 5, 1, 0, 0, 0, 0, 0, true));
}

TEST(DateTime, AZoneShiftPastTheWidestYearIsRefused)
{
    // These would be written with a seven-digit year that nothing reads back.
    for (const char* text : {"+999999-12-31T23:00:00-01:00", "+999999-12-31T23:59:59.999-00:01",
                             "-999999-01-01T00:30:00+01:00"}) {
        EXPECT_THROW(DateTime::parse(std::string_view(text)), DateTimeFormatError) << text;
    }
    // At the edge, what is read is written back and read again as itself.
    for (const char* text : {"+999999-12-31T22:00:00-01:00", "-999999-01-01T01:00:00+01:00", "+999999-12-31T23:59:59"}) {
        const DateTime read = DateTime::parse(std::string_view(text));
        EXPECT_EQ(DateTime::parse(read.toIso8601String()), read) << text;
    }
}
