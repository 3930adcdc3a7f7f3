#include "core/Clock.h"
#include "core/SingleFlight.h"
#include "core/TimeLimit.h"
#include "support/Async.h"

#include <QCoroTimer>
#include <QTimer>

#include <QTest>
#include <gtest/gtest.h>

namespace {

QCoro::Task<int> later(int value, int ms, int* runs)
{
    ++*runs;
    QTimer timer;
    timer.start(ms);
    co_await timer;
    co_return value;
}

QCoro::Task<int> failing(int* runs)
{
    ++*runs;
    QTimer timer;
    timer.start(10);
    co_await timer;
    throw std::runtime_error("boom");
}

QCoro::Task<std::pair<int, bool>> guarded(QCoro::Task<int> task)
{
    std::pair<int, bool> out{0, false};
    try {
        out.first = co_await std::move(task);
    } catch (const std::exception&) {
        out.second = true;
    }
    co_return out;
}

TEST(SingleFlight, CallersOfOneKeyShareOneRunDifferentKeysRunApart)
{
    SingleFlight<QString, int> flight;
    int runs = 0;
    const std::function<QCoro::Task<int>()> one = [&] { return later(1, 30, &runs); };
    const std::function<QCoro::Task<int>()> two = [&] { return later(2, 30, &runs); };
    auto a = flight.run("a", one);
    auto b = flight.run("a", two); // joins the running "a"
    auto c = flight.run("c", two);
    EXPECT_TRUE(flight.isRunning("a"));
    EXPECT_EQ(QCoro::waitFor(std::move(a)), 1);
    EXPECT_EQ(QCoro::waitFor(std::move(b)), 1);
    EXPECT_EQ(QCoro::waitFor(std::move(c)), 2);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(flight.runningCount(), 0);
    // After completion the key is free again.
    EXPECT_EQ(runTask(flight.run("a", two)), 2);
    EXPECT_EQ(runs, 3);
}

TEST(SingleFlight, AnErrorReachesEveryCallerAndFreesTheKey)
{
    SingleFlight<QString, int> flight;
    int runs = 0;
    const std::function<QCoro::Task<int>()> fail = [&] { return failing(&runs); };
    auto a = guarded(flight.run("k", fail));
    auto b = guarded(flight.run("k", fail));
    EXPECT_TRUE(QCoro::waitFor(std::move(a)).second);
    EXPECT_TRUE(QCoro::waitFor(std::move(b)).second);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(flight.isRunning("k"));
}

TEST(TimeLimit, AnswersNoneWhenTheTimeRunsOutFirst)
{
    int runs = 0;
    EXPECT_EQ(runTask(withTimeLimit(later(5, 10, &runs), 500)), std::optional<int>(5));
    EXPECT_EQ(runTask(withTimeLimit(later(5, 100, &runs), 20)), std::nullopt);
    // The late task runs on by itself; let it end, or its frame is still waiting
    // (and reported as leaked) when the test program exits.
    QTest::qWait(200);
}

TEST(TimeLimit, WaitsOnTheInstalledTimers)
{
    ManualClock clock;
    ManualTimerFactory timers(clock);
    TimerFactory::setInstance(&timers);
    const auto awaitValue = [](Completer<int> value) -> QCoro::Task<int> { co_return co_await value.future(); };

    Completer<int> never;
    auto expired = withTimeLimit(awaitValue(never), 1000);
    timers.advanceMs(999);
    EXPECT_FALSE(expired.isReady());
    timers.advanceMs(1);
    EXPECT_TRUE(expired.isReady()) << "the limit runs out with the test's time, not the wall clock";
    EXPECT_EQ(runTask(std::move(expired)), std::nullopt);

    Completer<int> soon;
    auto answered = withTimeLimit(awaitValue(soon), 1000);
    soon.complete(7);
    EXPECT_EQ(runTask(std::move(answered)), std::optional<int>(7));
    EXPECT_EQ(timers.pendingCount(), 0) << "an answer in time stops the timer";
    never.complete(0); // lets the abandoned wait finish
    TimerFactory::setInstance(nullptr);
}

} // namespace
