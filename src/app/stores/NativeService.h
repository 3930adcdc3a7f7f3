#pragma once

#include "core/Json.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class MethodChannelHub;
class SecureValueStore;

// The module's calls to native code beyond the program's four channels: a readiness
// signal, the credential export, the permission settings and the device key of push
// pairing. This program serves none of the three channels, so each call ends in its
// failure path; a build with handlers for them gets the real answers.
class NativeService {
public:
    static inline const QString kLifecycleChannel = QStringLiteral("net.quenduvar.sorvane/lifecycle");
    static inline const QString kCredentialsExchangeChannel = QStringLiteral("net.quenduvar.sorvane/credentials_exchange");
    static inline const QString kSettingsChannel = QStringLiteral("net.quenduvar.varnex/settings");
    static inline const QString kDeviceKey = QStringLiteral("deviceKey");

    static void setChannels(MethodChannelHub* channels);
    // The secure storage of the device key (tests give their own); null: the application's.
    static void setSecureStorageFactory(std::function<std::unique_ptr<SecureValueStore>()> factory);

    // A failure is only traced to the developer console.
    static QCoro::Task<> signalNativeReady();
    // True only when the native side answers true; every failure gives false, with a
    // six-second error bar unless the native side reported "EXPORT_ERROR".
    static QCoro::Task<bool> ExportCredentials(Json credentials);
    // The native answer; failures reach the caller.
    static QCoro::Task<std::optional<bool>> OpenAppPermissions();
    // Runs the callback on each "notifyPermissionChange"; replaces an earlier listener.
    static QCoro::Task<> registerPermissionListener(std::function<QCoro::Task<>()> callback);

    static QCoro::Task<> storeKeyInSecureStorage(QString key);
    static QCoro::Task<std::optional<QString>> getKeyInSecureStorage();
};
