#include "core/PollingService.h"

#include "support/ManualTime.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
struct Item {
    qint64 atMs;
    QString text;
    bool operator==(const Item&) const = default;
};
} // namespace

TEST(PollingService, ErrorsAreItemsAndFetchesAreOneIntervalApart)
{
    ManualTime time;
    Clock::setInstance(&time.clock);
    const qint64 start = time.clock.nowMs();
    int calls = 0;
    PollingService<int> service(
        [&calls]() -> QCoro::Task<int> {
            if (++calls <= 2) {
                throw std::runtime_error("offline");
            }
            co_return calls;
        },
        60'000);
    QList<Item> items;
    auto subscription = service.stream([&](const PollingResult<int>& r) {
        items.append({time.clock.nowMs() - start, r.isData() ? QString::number(*r.data) : QStringLiteral("error: ") + r.errorText});
    });
    QSignalSpy published(subscription.get(), &PollingSubscription::published);
    // The first fetch runs at the listen.
    EXPECT_EQ(items.size(), 1);
    time.timers.advanceMs(59'999);
    EXPECT_EQ(items.size(), 1);
    time.timers.advanceMs(1);
    time.timers.advanceMs(60'000);
    time.timers.advanceMs(60'000);
    EXPECT_EQ(items, QList<Item>({{0, QStringLiteral("error: offline")},
                                  {60'000, QStringLiteral("error: offline")},
                                  {120'000, QStringLiteral("3")},
                                  {180'000, QStringLiteral("4")}}));
    EXPECT_EQ(published.count(), 3); // the spy was attached after the first item

    subscription->cancel();
    EXPECT_EQ(time.timers.pendingCount(), 0);
    time.timers.advanceMs(600'000);
    EXPECT_EQ(calls, 4);
    Clock::setInstance(nullptr);
}

TEST(PollingService, ASlowFetchStretchesThePeriodAndCancellingDuringItPublishesNothing)
{
    ManualTime time;
    Clock::setInstance(&time.clock);
    std::shared_ptr<Completer<int>> pending;
    int calls = 0;
    PollingService<int> service(
        [&]() -> QCoro::Task<int> {
            ++calls;
            pending = std::make_shared<Completer<int>>();
            auto future = pending->future();
            co_return co_await future;
        },
        1'000);
    int items = 0;
    auto subscription = service.stream([&](const PollingResult<int>&) { ++items; });
    time.timers.advanceMs(5'000); // the first fetch is still running
    EXPECT_EQ(calls, 1);
    pending->complete(1);
    EXPECT_EQ(items, 1);
    time.timers.advanceMs(999);
    EXPECT_EQ(calls, 1);
    time.timers.advanceMs(1);
    EXPECT_EQ(calls, 2);
    // Dropping the subscription cancels it; the fetch in flight publishes nothing.
    subscription.reset();
    pending->complete(2);
    EXPECT_EQ(items, 1);
    time.timers.advanceMs(10'000);
    EXPECT_EQ(calls, 2);
    Clock::setInstance(nullptr);
}
