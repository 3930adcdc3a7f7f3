#include "main/StartupWiring.h"

#include "core/PreferenceStore.h"
#include "core/SettingsChannel.h"
#include "http/HttpPorts.h"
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

// Trusted certificates live in the preference store: after start-up has loaded the
// trust store, what it remembers survives a fresh read of the file.
TEST(StartupWiring, CertificateTrustKeepsItsRecordsInThePreferenceStore)
{
    TempHome home;
    PreferenceStore::instance().reload();
    StartupServices services = defaultStartupServices();
    ASSERT_TRUE(services.initCertificateTrustStore);
    runTask(services.initCertificateTrustStore());
    TrustPreferences* prefs = HttpPorts::trustPreferences();
    ASSERT_NE(prefs, nullptr);

    runTask(prefs->setString(QStringLiteral("trusted-cert-probe"), QStringLiteral("value")));
    PreferenceStore::instance().reload();
    EXPECT_EQ(prefs->getString(QStringLiteral("trusted-cert-probe")), std::optional<QString>(QStringLiteral("value")));
    EXPECT_TRUE(prefs->keys().contains(QStringLiteral("trusted-cert-probe")));
    runTask(prefs->remove(QStringLiteral("trusted-cert-probe")));
    PreferenceStore::instance().reload();
    EXPECT_FALSE(prefs->getString(QStringLiteral("trusted-cert-probe")).has_value());
    HttpPorts::setTrustPreferences(nullptr);
}
