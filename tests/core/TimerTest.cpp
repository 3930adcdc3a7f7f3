#include "core/Clock.h"

#include "support/Async.h"

#include <gtest/gtest.h>

TEST(Timers, ManualTimersFireInDeadlineOrderWithTheClockAtTheirDeadline)
{
    ManualClock clock(0);
    ManualTimerFactory timers(clock);
    QList<std::pair<int, qint64>> fired;
    auto a = timers.start(300, [&] { fired.append({1, clock.nowMs()}); });
    auto b = timers.start(100, [&] { fired.append({2, clock.nowMs()}); });
    auto c = timers.start(200, [&] { fired.append({3, clock.nowMs()}); });
    c->cancel();
    timers.advanceMs(250);
    EXPECT_EQ(fired, (QList<std::pair<int, qint64>>{{2, 100}}));
    EXPECT_EQ(clock.nowMs(), 250);
    EXPECT_EQ(timers.pendingCount(), 1);
    timers.advanceMs(50);
    EXPECT_EQ(fired.size(), 2);
    EXPECT_FALSE(a->isActive());
}

TEST(Timers, DelayCompletesOnTheSystemTimers)
{
    bool done = false;
    auto task = [&]() -> QCoro::Task<> {
        co_await TimerFactory::instance().delay(5);
        done = true;
    };
    runTask(task());
    EXPECT_TRUE(done);
}
