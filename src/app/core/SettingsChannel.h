#pragma once

#include "core/MethodChannel.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

// The native settings bridge of the preference service: screenshot blocking and the
// system autofill service, over the method channel "net.quenduvar.varnex/settings",
// and the flag that suppresses the autofill warning.
//
// This desktop has no native side for the channel. Screenshot blocking is offered
// only while a handler is registered on it: without one, disableScreenshots fails
// with "unsupported" and never records "screenshotsDisabled" true, since the setting
// would claim a protection that does not exist.
class SettingsChannel {
public:
    static inline const QString kChannelName = QStringLiteral("net.quenduvar.varnex/settings");
    static inline const QString kScreenshotsDisabled = QStringLiteral("screenshotsDisabled");
    static inline const QString kSkipAutofillWarning = QStringLiteral("skipAutofillWarning");

    // The channel, created at its first use; it lives for the process.
    static MethodChannel& settingsChannel();

    // The preference store as this bridge needs it: reload and read a flag (nullopt
    // when the key is absent or holds no flag), reload and write a flag. Installed at
    // start-up by the owner of the preference store.
    struct PreferenceAccess {
        std::function<QCoro::Task<std::optional<bool>>(const QString& key)> readFlag;
        std::function<QCoro::Task<>(const QString& key, bool value)> writeFlag;
    };
    static void setPreferenceAccess(PreferenceAccess access);

    // Stores false under "screenshotsDisabled", then tells the native side when there
    // is one.
    static QCoro::Task<> enableScreenshots();
    // With a native side: stores true, then calls it. Without: throws
    // MethodChannelError "unsupported" and stores nothing.
    static QCoro::Task<> disableScreenshots();
    static bool screenshotBlockingSupported();
    // Asks the native side; throws MethodChannelError "notImplemented" without one, and
    // std::runtime_error when the answer is not a boolean.
    static QCoro::Task<bool> autofillEnabled();
    // The "skipAutofillWarning" flag; false when it was never written.
    static QCoro::Task<bool> getValueBool();
};
