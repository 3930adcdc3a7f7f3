#include "main/StartupWiring.h"

#include "core/PreferenceStore.h"
#include "core/SettingsChannel.h"
#include "support/Async.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

// The settings bridge writes its flags into the process's preference store once
// start-up has wired it, and refuses to claim screenshot blocking it cannot give.
TEST(StartupWiring, SettingsBridgeKeepsItsFlagsInThePreferenceStore)
{
    TempHome home;
    PreferenceStore::instance().reload();
    defaultStartupServices();

    runTask(SettingsChannel::enableScreenshots());
    PreferenceStore::instance().reload();
    EXPECT_EQ(PreferenceStore::instance().getBool(SettingsChannel::kScreenshotsDisabled), std::optional<bool>(false));

    EXPECT_THROW(runTask(SettingsChannel::disableScreenshots()), MethodChannelError);
    PreferenceStore::instance().reload();
    EXPECT_EQ(PreferenceStore::instance().getBool(SettingsChannel::kScreenshotsDisabled), std::optional<bool>(false));
}
