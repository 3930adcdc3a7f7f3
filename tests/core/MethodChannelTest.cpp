#include "core/MethodChannel.h"

#include "core/Clock.h"
#include "support/Async.h"

#include <gtest/gtest.h>

TEST(MethodChannel, EachEndAnswersTheOtherEndsCalls)
{
    MethodChannelHub hub;
    MethodChannel& ch = hub.channel(MethodChannelHub::kApplication);
    EXPECT_EQ(&ch, &hub.channel(MethodChannelHub::kApplication));

    ch.setHostHandler([](const QString& method, const Json& args) -> QCoro::Task<Json> {
        co_return Json{{"host", method.toStdString()}, {"args", args}};
    });
    ch.setModuleHandler([](const QString& method, const Json&) -> QCoro::Task<Json> {
        co_return Json{{"module", method.toStdString()}};
    });
    EXPECT_EQ(runTask(ch.invokeOnHost(QStringLiteral("copySensitive"), Json(1)))["host"], "copySensitive");
    EXPECT_EQ(runTask(ch.invokeOnModule(QStringLiteral("onWindowClose")))["module"], "onWindowClose");
}

TEST(MethodChannel, AnUnhandledCallFailsWithNotImplemented)
{
    MethodChannel ch(MethodChannelHub::kSplash);
    try {
        runTask(ch.invokeOnHost(QStringLiteral("dismiss")));
        FAIL() << "expected an error";
    } catch (const MethodChannelError& e) {
        EXPECT_EQ(e.code(), QStringLiteral("notImplemented"));
    }
}

TEST(MethodChannel, ANoticeIsDroppedWithoutAHandlerAndNeverThrows)
{
    MethodChannel ch(MethodChannelHub::kScreenLock);
    EXPECT_NO_THROW(ch.notifyModule(QStringLiteral("onLockStateChanged"), Json{{"locked", true}}));

    QList<Json> seen;
    // A handler that fails at once, and one that fails after suspending: neither reaches the sender.
    ch.setModuleHandler([&seen](const QString& method, const Json& args) -> QCoro::Task<Json> {
        seen.append(args);
        if (method == QLatin1String("late")) {
            co_await TimerFactory::instance().delay(1);
        }
        throw MethodChannelError(QStringLiteral("boom"), QStringLiteral("failed"));
    });
    EXPECT_NO_THROW(ch.notifyModule(QStringLiteral("early"), Json(1)));
    EXPECT_NO_THROW(ch.notifyModule(QStringLiteral("late"), Json(2)));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    waitUntil([] { return false; }, 30); // the late handler fails meanwhile
    EXPECT_EQ(seen, (QList<Json>{Json(1), Json(2)}));

    // A handler that is no coroutine throws while being called.
    ch.setModuleHandler([](const QString&, const Json&) -> QCoro::Task<Json> {
        throw std::runtime_error("not a coroutine");
    });
    EXPECT_NO_THROW(ch.notifyModule(QStringLiteral("x")));
}

TEST(MethodChannel, AMapChangedByTheSenderAfterTheCallArrivesUnchanged)
{
    MethodChannel ch(MethodChannelHub::kApplication);
    Json received;
    // Both ends read their argument only after a suspension, when the sender has moved on.
    const auto handler = [&received](const QString&, const Json& args) -> QCoro::Task<Json> {
        co_await TimerFactory::instance().delay(5);
        received = args;
        co_return Json();
    };
    ch.setHostHandler(handler);
    ch.setModuleHandler(handler);

    struct End {
        const char* name;
        std::function<QCoro::Task<Json>(Json&)> send;
    };
    const End ends[] = {
        {"to host", [&ch](Json& args) { return ch.invokeOnHost(QStringLiteral("copySensitive"), args); }},
        {"to module", [&ch](Json& args) { return ch.invokeOnModule(QStringLiteral("onLockStateChanged"), args); }},
        {"notice", [&ch](Json& args) -> QCoro::Task<Json> {
             ch.notifyModule(QStringLiteral("onSleepStateChanged"), args);
             co_return Json();
         }},
    };
    for (const End& end : ends) {
        received = nullptr;
        Json args{{"locked", true}, {"list", {1, 2}}};
        QCoro::Task<Json> call = end.send(args);
        args["locked"] = false;
        args["list"].push_back(3);
        args["added"] = "x";
        runTask(std::move(call));
        ASSERT_TRUE(waitUntil([&] { return !received.is_null(); })) << end.name;
        EXPECT_EQ(received, (Json{{"locked", true}, {"list", {1, 2}}})) << end.name;
    }
}

TEST(MethodChannelHub, CreateReplacesAndRemoveDropsAChannelWithItsHandlers)
{
    MethodChannelHub hub;
    EXPECT_EQ(hub.find(MethodChannelHub::kScreenLock), nullptr);
    MethodChannel& first = hub.create(MethodChannelHub::kScreenLock);
    first.setModuleHandler([](const QString&, const Json&) -> QCoro::Task<Json> { co_return Json(1); });
    EXPECT_EQ(hub.find(MethodChannelHub::kScreenLock), &first);

    MethodChannel& second = hub.create(MethodChannelHub::kScreenLock);
    EXPECT_FALSE(second.hasModuleHandler()) << "a new channel starts without the old one's handlers";
    EXPECT_EQ(&hub.channel(MethodChannelHub::kScreenLock), &second);

    hub.remove(MethodChannelHub::kScreenLock);
    EXPECT_EQ(hub.find(MethodChannelHub::kScreenLock), nullptr);
}
