#include "core/MethodChannel.h"
#include "shell/DesktopScreenLockService.h"

#include "support/Async.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QList<bool> emitted(const QSignalSpy& spy)
{
    QList<bool> values;
    for (const auto& call : spy) {
        values << call.at(0).toBool();
    }
    return values;
}

struct ScreenLockFixture : ::testing::Test {
    MethodChannelHub hub;
    DesktopScreenLockService service{&hub};

    // The program's notice, as the host window sends it.
    void notice(const char* method, Json arguments)
    {
        hub.channel(MethodChannelHub::kScreenLock).notifyModule(QString::fromLatin1(method), std::move(arguments));
        QCoreApplication::processEvents();
    }
};

TEST_F(ScreenLockFixture, TheStreamCarriesEachChangeOfThePausedFlagOnce)
{
    service.initialize();
    QSignalSpy spy(&service, &DesktopScreenLockService::stream);
    notice("onLockStateChanged", Json{{"locked", true}});
    notice("onSleepStateChanged", Json{{"sleeping", true}});
    notice("onLockStateChanged", Json{{"locked", false}});
    EXPECT_TRUE(service.isPaused());
    notice("onSleepStateChanged", Json{{"sleeping", false}});
    EXPECT_EQ(emitted(spy), (QList<bool>{true, false}));

    // Unknown methods change nothing and emit nothing.
    notice("onWindowClose", Json{{"locked", true}});
    EXPECT_EQ(spy.size(), 2);
}

TEST_F(ScreenLockFixture, TheFirstNoticeAlwaysEmits)
{
    service.initialize();
    QSignalSpy spy(&service, &DesktopScreenLockService::stream);
    notice("onLockStateChanged", Json{{"locked", false}});
    notice("onLockStateChanged", Json{{"locked", false}});
    EXPECT_EQ(emitted(spy), QList<bool>{false});
}

TEST_F(ScreenLockFixture, MalformedNoticesReadAsUnlocked)
{
    const std::pair<const char*, Json> cases[] = {
        {"text value", Json{{"locked", "yes"}}},
        {"number value", Json{{"locked", 1}}},
        {"missing key", Json{{"sleeping", true}}},
        {"not a map", Json::array({true})},
        {"null", Json()},
    };
    for (const auto& [name, arguments] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DesktopScreenLockService::readBool(arguments, "locked"));
    }
    service.initialize();
    notice("onLockStateChanged", Json{{"locked", true}});
    ASSERT_TRUE(service.lockState());
    notice("onLockStateChanged", Json{{"locked", "yes"}});
    EXPECT_FALSE(service.lockState());
}

TEST_F(ScreenLockFixture, InitializeRegistersOnceAndWithoutChannelsListensToNothing)
{
    service.initialize();
    service.initialize();
    EXPECT_TRUE(hub.channel(MethodChannelHub::kScreenLock).hasModuleHandler());
    // A second handler registration would have replaced ours; the notice still arrives.
    QSignalSpy spy(&service, &DesktopScreenLockService::stream);
    notice("onLockStateChanged", Json{{"locked", true}});
    EXPECT_EQ(spy.size(), 1);

    DesktopScreenLockService alone;
    alone.initialize();
    EXPECT_FALSE(alone.isInitialized());
}

} // namespace
