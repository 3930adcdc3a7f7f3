#include "HostWindow.h"
#include "SessionEvents.h"

#include "core/MethodChannel.h"

#include "support/Async.h"

#include <gtest/gtest.h>

namespace {

const QString kChannels[] = {MethodChannelHub::kApplication, MethodChannelHub::kSplash, MethodChannelHub::kScreenLock,
                             MethodChannelHub::kWindowsAuth};

MethodChannel::Handler answering(const char* name)
{
    return [name](const QString& method, const Json&) -> QCoro::Task<Json> {
        if (method != QLatin1String("known")) {
            throw MethodChannelError(QStringLiteral("notImplemented"), method);
        }
        co_return Json(name);
    };
}

QString errorCode(MethodChannel& channel, const QString& method)
{
    try {
        runTask(channel.invokeOnHost(method));
    } catch (const MethodChannelError& e) {
        return e.code();
    }
    return QStringLiteral("no error");
}

// Records what reaches the module on a channel.
struct ModuleEnd {
    QList<Json> calls;
    void attach(MethodChannel& channel)
    {
        channel.setModuleHandler([this](const QString& method, const Json& args) -> QCoro::Task<Json> {
            calls.append(Json{{"method", method.toStdString()}, {"args", args}});
            co_return Json();
        });
    }
};

} // namespace

TEST(HostWindow, OpeningCreatesTheChannelsInOrderAndInstallsTheHandlersAtTheirSteps)
{
    MethodChannelHub channels;
    // A channel the module saw before opening is replaced, handlers and all.
    channels.channel(MethodChannelHub::kSplash).setHostHandler(answering("stale"));
    HostWindow window(&channels);
    QStringList seenAtRegistration;
    HostWindow::Setup setup;
    setup.windowsAuthHandler = answering("windows_auth");
    setup.splashHandler = answering("splash");
    setup.applicationHandler = answering("application");
    setup.registerServices = [&] {
        // The platform services come after the splash handler and before the application's.
        for (const QString& name : kChannels) {
            MethodChannel* ch = channels.find(name);
            if (ch != nullptr && ch->hasHostHandler()) {
                seenAtRegistration << name;
            }
        }
    };
    ASSERT_TRUE(window.open(std::move(setup)));
    EXPECT_EQ(HostWindow::mainWindow(), &window);
    EXPECT_EQ(seenAtRegistration, (QStringList{MethodChannelHub::kSplash, MethodChannelHub::kWindowsAuth}));

    const std::pair<QString, Json> answers[] = {{MethodChannelHub::kApplication, "application"},
                                                {MethodChannelHub::kSplash, "splash"},
                                                {MethodChannelHub::kWindowsAuth, "windows_auth"}};
    for (const auto& [name, answer] : answers) {
        EXPECT_EQ(runTask(channels.channel(name).invokeOnHost(QStringLiteral("known"))), answer) << name.toStdString();
    }
    // Every channel answers an unknown method with "notImplemented"; screen_lock has no host handler at all.
    for (const QString& name : kChannels) {
        EXPECT_EQ(errorCode(channels.channel(name), QStringLiteral("unknownMethod")), QStringLiteral("notImplemented"))
            << name.toStdString();
    }

    window.destroyWindow();
    EXPECT_EQ(HostWindow::mainWindow(), nullptr);
    EXPECT_EQ(channels.find(MethodChannelHub::kScreenLock), nullptr) << "only the screen-lock channel goes";
    EXPECT_NE(channels.find(MethodChannelHub::kApplication), nullptr);
}

TEST(HostWindow, WithoutHandlersEveryChannelAnswersNotImplemented)
{
    MethodChannelHub channels;
    HostWindow window(&channels);
    ASSERT_TRUE(window.open({}));
    for (const QString& name : kChannels) {
        EXPECT_EQ(errorCode(channels.channel(name), QStringLiteral("dismiss")), QStringLiteral("notImplemented"))
            << name.toStdString();
    }
}

TEST(HostWindow, LockAndSleepNoticesReachTheModuleUntilTheWindowIsDestroyed)
{
    MethodChannelHub channels;
    SessionEvents events;
    ModuleEnd module;
    {
        HostWindow window(&channels);
        // Before opening nothing is connected.
        emit events.lockStateChanged(true);
        HostWindow::Setup setup;
        setup.sessionEvents = &events;
        ASSERT_TRUE(window.open(std::move(setup)));
        module.attach(channels.channel(MethodChannelHub::kScreenLock));

        emit events.lockStateChanged(true);
        emit events.sleepStateChanged(true);
        emit events.sleepStateChanged(false);
        emit events.lockStateChanged(false);
        EXPECT_EQ(module.calls,
                  (QList<Json>{Json{{"method", "onLockStateChanged"}, {"args", {{"locked", true}}}},
                               Json{{"method", "onSleepStateChanged"}, {"args", {{"sleeping", true}}}},
                               Json{{"method", "onSleepStateChanged"}, {"args", {{"sleeping", false}}}},
                               Json{{"method", "onLockStateChanged"}, {"args", {{"locked", false}}}}}));

        window.destroyWindow();
        emit events.lockStateChanged(true);
        emit events.sleepStateChanged(true);
        EXPECT_EQ(module.calls.size(), 4) << "nothing after the window was destroyed";
    }
    // The window object is gone too; the events source outlives it.
    emit events.lockStateChanged(false);
    EXPECT_EQ(module.calls.size(), 4);
}

TEST(HostWindow, CloseSendsOnlyOnceTheChannelExists)
{
    MethodChannelHub channels;
    ModuleEnd module;
    HostWindow window(&channels);
    window.show();
    window.close();
    EXPECT_FALSE(window.isVisible()) << "hidden even before the channels exist";
    ASSERT_TRUE(window.open({}));
    module.attach(channels.channel(MethodChannelHub::kApplication));
    window.show();
    window.close();
    window.close();
    EXPECT_EQ(module.calls, (QList<Json>{Json{{"method", "onWindowClose"}, {"args", false}},
                                         Json{{"method", "onWindowClose"}, {"args", false}}}));
}
