#include "core/TelemetryMonitor.h"

#include "core/Completer.h"
#include "core/StringHelper.h"
#include "core/WindowMethodChannel.h"
#include "support/Async.h"
#include "support/ManualTime.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMonitorWindow = 7;

Json event(int n)
{
    return Json{{"eventID", "e" + std::to_string(n)}, {"count", 1}};
}

class TelemetryMonitorTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        TelemetryMonitor::setEnabled(false);
        TelemetryMonitor::clear();
        TelemetryMonitor::setForwardTarget(std::nullopt);
        WindowMethodChannel::instance().removeWindow(kMonitorWindow);
        WindowMethodChannel::instance().removeWindow(WindowMethodChannel::kMainWindowId);
    }
    // The monitor window: counts and keeps what it receives.
    void openMonitorWindow()
    {
        WindowMethodChannel::instance().setHandler(
            kMonitorWindow, TelemetryMonitor::kTelemetryEventMethod,
            [this](const WindowMethodChannel::Call& call) -> QCoro::Task<Json> {
                received << call.arguments;
                co_return Json(true);
            });
    }
    QList<Json> received;
};

TEST_F(TelemetryMonitorTest, OffRecordsAndPublishesNothing)
{
    int published = 0;
    const QMetaObject::Connection listening =
        QObject::connect(TelemetryMonitor::stream(), &TelemetryMonitor::recorded, TelemetryMonitor::stream(),
                         [&](const MonitoredTelemetryEvent&) { ++published; });
    openMonitorWindow();
    TelemetryMonitor::setForwardTarget(kMonitorWindow);

    TelemetryMonitor::record(event(1), QStringLiteral("feature_events"));
    EXPECT_TRUE(TelemetryMonitor::events().isEmpty());
    EXPECT_EQ(published, 0);
    EXPECT_TRUE(received.isEmpty());

    TelemetryMonitor::setEnabled(true);
    TelemetryMonitor::record(event(2), QStringLiteral("feature_events"));
    EXPECT_EQ(TelemetryMonitor::events().size(), 1);
    EXPECT_EQ(published, 1);
    QObject::disconnect(listening);
}

TEST_F(TelemetryMonitorTest, KeepsTheNewestThreeHundredInOrder)
{
    TelemetryMonitor::setEnabled(true);
    for (int i = 1; i <= 301; ++i) {
        TelemetryMonitor::record(event(i), QStringLiteral("general_events"));
    }
    const QList<MonitoredTelemetryEvent> kept = TelemetryMonitor::events();
    ASSERT_EQ(kept.size(), 300);
    EXPECT_EQ(kept.first().event["eventID"], "e2");
    EXPECT_EQ(kept.last().event["eventID"], "e301");
    for (int i = 1; i < kept.size(); ++i) {
        ASSERT_EQ(kept[i].event["eventID"], "e" + std::to_string(i + 2));
    }
}

TEST_F(TelemetryMonitorTest, ForwardsEachEventAsJsonText)
{
    TelemetryMonitor::setEnabled(true);
    openMonitorWindow();
    TelemetryMonitor::setForwardTarget(kMonitorWindow);
    TelemetryMonitor::record(event(1), QStringLiteral("dev-feature_events"));
    ASSERT_TRUE(waitUntil([&] { return received.size() == 1; }));

    ASSERT_TRUE(received[0].is_string());
    const Json forwarded = StringHelper::jsonDecodeSafe(QString::fromStdString(received[0].get<std::string>()));
    ASSERT_TRUE(forwarded.is_object());
    std::vector<std::string> keys;
    for (const auto& item : forwarded.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"timestamp", "index", "event"}));
    EXPECT_EQ(forwarded["index"], "dev-feature_events");
    EXPECT_EQ(forwarded["event"], event(1));
    // Local time without a zone suffix.
    const QString stamp = QString::fromStdString(forwarded["timestamp"].get<std::string>());
    EXPECT_TRUE(QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).isValid()) << stamp.toStdString();
}

TEST_F(TelemetryMonitorTest, AClosedWindowFailsOneForwardAndIsNotCalledUntilItAsksForTheBacklog)
{
    TelemetryMonitor::setEnabled(true);
    TelemetryMonitor::setForwardTarget(kMonitorWindow); // opened, then closed: no handler left
    TelemetryMonitor::record(event(1), QStringLiteral("feature_events"));
    ASSERT_TRUE(waitUntil([] { return !TelemetryMonitor::forwardTarget().has_value(); }));

    // The window comes back but has not asked: nothing is sent to it.
    openMonitorWindow();
    TelemetryMonitor::record(event(2), QStringLiteral("feature_events"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(received.isEmpty());

    TelemetryMonitor::installBacklogHandler();
    const auto backlog = runTask(TelemetryMonitor::requestBacklog(kMonitorWindow));
    ASSERT_TRUE(backlog.has_value());
    ASSERT_EQ(backlog->size(), 2);
    EXPECT_EQ(backlog->at(1).event, event(2));
    EXPECT_EQ(TelemetryMonitor::forwardTarget(), kMonitorWindow);

    TelemetryMonitor::record(event(3), QStringLiteral("feature_events"));
    EXPECT_TRUE(waitUntil([&] { return received.size() == 1; }));
}

TEST_F(TelemetryMonitorTest, AHungWindowIsDroppedAfterThreeSeconds)
{
    ManualTime time;
    TelemetryMonitor::setEnabled(true);
    Completer<Json> never;
    int calls = 0;
    WindowMethodChannel::instance().setHandler(kMonitorWindow, TelemetryMonitor::kTelemetryEventMethod,
                                               [&](const WindowMethodChannel::Call&) -> QCoro::Task<Json> {
                                                   ++calls;
                                                   co_return co_await never.future();
                                               });
    TelemetryMonitor::setForwardTarget(kMonitorWindow);
    TelemetryMonitor::record(event(1), QStringLiteral("feature_events"));
    EXPECT_EQ(calls, 1);
    time.timers.advanceMs(2999);
    EXPECT_EQ(TelemetryMonitor::forwardTarget(), kMonitorWindow);
    time.timers.advanceMs(1);
    EXPECT_FALSE(TelemetryMonitor::forwardTarget().has_value());

    TelemetryMonitor::record(event(2), QStringLiteral("feature_events"));
    EXPECT_EQ(calls, 1);
    // Recording never waited on the window.
    EXPECT_EQ(TelemetryMonitor::events().size(), 2);
    never.complete(Json(true)); // lets the stuck call finish
}

TEST_F(TelemetryMonitorTest, ClearEmptiesTheListButKeepsTheTarget)
{
    TelemetryMonitor::setEnabled(true);
    openMonitorWindow();
    TelemetryMonitor::setForwardTarget(kMonitorWindow);
    TelemetryMonitor::record(event(1), QStringLiteral("feature_events"));
    TelemetryMonitor::clear();
    EXPECT_TRUE(TelemetryMonitor::events().isEmpty());
    EXPECT_EQ(TelemetryMonitor::forwardTarget(), kMonitorWindow);
    EXPECT_EQ(TelemetryMonitor::backlogFor(kMonitorWindow), Json::array());
}

TEST_F(TelemetryMonitorTest, NoBacklogWhenTheMainWindowDoesNotAnswer)
{
    // No main window registered.
    EXPECT_FALSE(runTask(TelemetryMonitor::requestBacklog(kMonitorWindow)).has_value());
}

TEST(MonitoredTelemetryEventTest, ReadsBackWhatTheMonitorWindowReceives)
{
    struct Case {
        const char* name;
        Json json;
        bool timestampKept;
        QString index;
        Json event;
    };
    const Json payload{{"featureType", "GlobalSearch"}};
    const std::vector<Case> cases = {
        {"complete", Json{{"timestamp", "2025-03-04T05:06:07.089"}, {"index", "feature_events"}, {"event", payload}},
         true, "feature_events", payload},
        {"bad timestamp", Json{{"timestamp", "yesterday"}, {"index", "x"}, {"event", payload}}, false, "x", payload},
        {"missing members", Json::object(), false, "", Json::object()},
        {"event not an object", Json{{"event", Json::array()}, {"index", 3}}, false, "", Json::object()},
        {"not an object", Json::array(), false, "", Json::object()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MonitoredTelemetryEvent e = MonitoredTelemetryEvent::fromJson(c.json);
        EXPECT_TRUE(e.timestamp.isValid());
        if (c.timestampKept) {
            EXPECT_EQ(e.timestamp, QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7, 89)));
            EXPECT_EQ(e.toJson(), c.json);
        }
        EXPECT_EQ(e.index, c.index);
        EXPECT_EQ(e.event, c.event);
    }
}

} // namespace
