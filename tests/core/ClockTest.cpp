#include "core/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, ManualClockReplacesTheSystemClockUntilRemoved)
{
    ManualClock manual(1000);
    Clock::setInstance(&manual);
    EXPECT_EQ(Clock::instance().nowMs(), 1000);
    manual.advanceMs(500);
    EXPECT_EQ(Clock::instance().nowUtc().toMSecsSinceEpoch(), 1500);
    Clock::setInstance(nullptr);
    EXPECT_GT(Clock::instance().nowMs(), 1'600'000'000'000);
}
