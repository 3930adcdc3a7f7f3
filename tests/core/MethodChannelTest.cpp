#include "core/MethodChannel.h"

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
