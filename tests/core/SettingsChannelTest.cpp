#include "core/SettingsChannel.h"

#include "support/Async.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

// An in-memory preference store that records the writes.
struct FakePreferences {
    QHash<QString, bool> flags;
    QStringList writes;

    void install()
    {
        SettingsChannel::setPreferenceAccess({
            [this](const QString& key) -> QCoro::Task<std::optional<bool>> {
                if (!flags.contains(key))
                    co_return std::nullopt;
                co_return flags.value(key);
            },
            [this](const QString& key, bool value) -> QCoro::Task<> {
                flags.insert(key, value);
                writes << key + QLatin1Char('=') + (value ? QStringLiteral("true") : QStringLiteral("false"));
                co_return;
            },
        });
    }
};

struct ChannelReset {
    ~ChannelReset()
    {
        SettingsChannel::settingsChannel().setHostHandler({});
        SettingsChannel::setPreferenceAccess({});
    }
};

} // namespace

TEST(SettingsChannel, WithoutANativeSideScreenshotBlockingIsUnsupportedAndNeverRecorded)
{
    ChannelReset reset;
    FakePreferences prefs;
    prefs.install();
    EXPECT_EQ(SettingsChannel::settingsChannel().name(), QStringLiteral("net.quenduvar.varnex/settings"));
    EXPECT_FALSE(SettingsChannel::screenshotBlockingSupported());
    try {
        runTask(SettingsChannel::disableScreenshots());
        FAIL() << "disableScreenshots succeeded";
    } catch (const MethodChannelError& e) {
        EXPECT_EQ(e.code(), QStringLiteral("unsupported"));
    }
    EXPECT_FALSE(prefs.flags.contains(QStringLiteral("screenshotsDisabled")));
    runTask(SettingsChannel::enableScreenshots());
    EXPECT_EQ(prefs.writes, QStringList{QStringLiteral("screenshotsDisabled=false")});
    // The autofill question has nobody to answer it.
    EXPECT_THROW(runTask(SettingsChannel::autofillEnabled()), MethodChannelError);
}

TEST(SettingsChannel, WithANativeSideTheFlagIsStoredBeforeTheCall)
{
    ChannelReset reset;
    FakePreferences prefs;
    prefs.install();
    QStringList calls;
    Json autofillAnswer = true;
    SettingsChannel::settingsChannel().setHostHandler(
        [&](const QString& method, const Json&) -> QCoro::Task<Json> {
            calls << method + QLatin1Char(':') + QString::number(prefs.writes.size());
            co_return method == QLatin1String("autofillEnabled") ? autofillAnswer : Json();
        });
    runTask(SettingsChannel::disableScreenshots());
    EXPECT_TRUE(prefs.flags.value(QStringLiteral("screenshotsDisabled")));
    runTask(SettingsChannel::enableScreenshots());
    EXPECT_FALSE(prefs.flags.value(QStringLiteral("screenshotsDisabled")));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("disableScreenshots:1"), QStringLiteral("enableScreenshots:2")}));
    EXPECT_TRUE(runTask(SettingsChannel::autofillEnabled()));
    autofillAnswer = nullptr;
    EXPECT_THROW(runTask(SettingsChannel::autofillEnabled()), std::runtime_error);
}

TEST(SettingsChannel, AutofillWarningFlag)
{
    ChannelReset reset;
    EXPECT_THROW(runTask(SettingsChannel::getValueBool()), std::logic_error);
    FakePreferences prefs;
    prefs.install();
    EXPECT_FALSE(runTask(SettingsChannel::getValueBool()));
    prefs.flags.insert(QStringLiteral("skipAutofillWarning"), true);
    EXPECT_TRUE(runTask(SettingsChannel::getValueBool()));
}
