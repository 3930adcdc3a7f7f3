#include "core/SettingsChannel.h"

#include <stdexcept>

namespace {

SettingsChannel::PreferenceAccess& access()
{
    static SettingsChannel::PreferenceAccess instance;
    return instance;
}

// The error the preference service gives before the state container exists.
void requireAccess()
{
    if (!access().readFlag || !access().writeFlag)
        throw std::logic_error("RefHolder not initialized");
}

} // namespace

MethodChannel& SettingsChannel::settingsChannel()
{
    static MethodChannel channel(kChannelName);
    return channel;
}

void SettingsChannel::setPreferenceAccess(PreferenceAccess preferences)
{
    access() = std::move(preferences);
}

bool SettingsChannel::screenshotBlockingSupported()
{
    return settingsChannel().hasHostHandler();
}

QCoro::Task<> SettingsChannel::enableScreenshots()
{
    requireAccess();
    co_await access().writeFlag(kScreenshotsDisabled, false);
    // Nothing blocks screenshots without a native side, so there is nothing to undo.
    if (screenshotBlockingSupported())
        co_await settingsChannel().invokeOnHost(QStringLiteral("enableScreenshots"));
}

QCoro::Task<> SettingsChannel::disableScreenshots()
{
    if (!screenshotBlockingSupported()) {
        throw MethodChannelError(QStringLiteral("unsupported"),
                                 QStringLiteral("Screenshot blocking is not supported on this system"));
    }
    requireAccess();
    co_await access().writeFlag(kScreenshotsDisabled, true);
    co_await settingsChannel().invokeOnHost(QStringLiteral("disableScreenshots"));
}

QCoro::Task<bool> SettingsChannel::autofillEnabled()
{
    const Json answer = co_await settingsChannel().invokeOnHost(QStringLiteral("autofillEnabled"));
    if (!answer.is_boolean())
        throw std::runtime_error("autofillEnabled: the answer is not a boolean");
    co_return answer.get<bool>();
}

QCoro::Task<bool> SettingsChannel::getValueBool()
{
    requireAccess();
    const std::optional<bool> value = co_await access().readFlag(kSkipAutofillWarning);
    co_return value.value_or(false);
}
