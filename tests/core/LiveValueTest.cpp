#include "core/LiveValue.h"

#include <gtest/gtest.h>

TEST(LiveValue, HandedOutForItsKeyForAMinute)
{
    ManualClock clock;
    Clock::setInstance(&clock);
    struct Case {
        const char* label;
        qint64 afterMs;
        const char* key;
        bool clearFirst;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"at once", 0, "app-1", false, 5},
        {"59 s", 59'000, "app-1", false, 5},
        {"exactly 60 s", 60'000, "app-1", false, 5},
        {"60.001 s", 60'001, "app-1", false, std::nullopt},
        {"61 s", 61'000, "app-1", false, std::nullopt},
        {"other key", 0, "app-2", false, std::nullopt},
        {"cleared", 0, "app-1", true, std::nullopt},
    };
    for (const Case& c : cases) {
        LiveValue<int> value;
        EXPECT_EQ(value.within(QStringLiteral("app-1")), std::nullopt) << "empty";
        value.arrived(5, QStringLiteral("app-1"));
        if (c.clearFirst) {
            value.clear();
        }
        clock.advanceMs(c.afterMs);
        EXPECT_EQ(value.within(QString::fromLatin1(c.key)), c.expected) << c.label;
    }
    // A new arrival restarts the minute.
    LiveValue<int> value;
    value.arrived(1, QStringLiteral("k"));
    clock.advanceMs(50'000);
    value.arrived(2, QStringLiteral("k"));
    clock.advanceMs(50'000);
    EXPECT_EQ(value.within(QStringLiteral("k")), 2);
    Clock::setInstance(nullptr);
}
