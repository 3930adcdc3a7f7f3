#include "core/MethodChannel.h"
#include "shell/SplashService.h"
#include "support/Async.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct SplashServiceTest : ::testing::Test {
    MethodChannelHub hub;
    void SetUp() override { SplashService::setChannels(&hub); }
    void TearDown() override { SplashService::setChannels(nullptr); }
};

TEST_F(SplashServiceTest, AsksTheProgramToFadeOut)
{
    QStringList methods;
    Json received;
    hub.create(MethodChannelHub::kSplash)
        .setHostHandler([&](const QString& method, const Json& arguments) -> QCoro::Task<Json> {
            methods << method;
            received = arguments;
            co_return Json();
        });
    runTask(SplashService::dismiss());
    EXPECT_EQ(methods, QStringList{QStringLiteral("dismiss")});
    EXPECT_EQ(received, Json(true));
}

TEST_F(SplashServiceTest, AnswersOfTheProgramAreIgnoredOtherFailuresAreNot)
{
    // No channel, a channel without a handler, and a handler refusing: nothing to dismiss.
    EXPECT_NO_THROW(runTask(SplashService::dismiss()));
    auto& channel = hub.create(MethodChannelHub::kSplash);
    EXPECT_NO_THROW(runTask(SplashService::dismiss()));
    channel.setHostHandler([](const QString&, const Json&) -> QCoro::Task<Json> {
        throw MethodChannelError(QStringLiteral("gone"), QStringLiteral("no splash"));
        co_return Json();
    });
    EXPECT_NO_THROW(runTask(SplashService::dismiss()));

    channel.setHostHandler([](const QString&, const Json&) -> QCoro::Task<Json> {
        throw std::runtime_error("broken");
        co_return Json();
    });
    EXPECT_THROW(runTask(SplashService::dismiss()), std::runtime_error);
}

TEST(SplashServiceWithoutProgram, DoesNothing)
{
    SplashService::setChannels(nullptr);
    EXPECT_NO_THROW(runTask(SplashService::dismiss()));
}

} // namespace
