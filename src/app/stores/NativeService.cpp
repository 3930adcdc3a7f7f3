#include "stores/NativeService.h"

#include "core/FlushbarHelper.h"
#include "core/LogHelper.h"
#include "core/MethodChannel.h"
#include "core/SecureValueStore.h"
#include "http/AtelionSecureStorage.h"

#include <QDebug>

namespace {
MethodChannelHub* g_channels = nullptr;

std::function<std::unique_ptr<SecureValueStore>()>& storageFactory()
{
    static std::function<std::unique_ptr<SecureValueStore>()> factory;
    return factory;
}

std::unique_ptr<SecureValueStore> secureStorage()
{
    if (storageFactory()) {
        return storageFactory()();
    }
    return std::make_unique<AtelionSecureStorage>();
}

// The channel of that name; a channel nobody opened has no handler, as on a
// program that does not serve it.
MethodChannel& channel(const QString& name)
{
    static MethodChannelHub unserved;
    return (g_channels != nullptr ? *g_channels : unserved).channel(name);
}

void exportFailed(const QString& barText, const QString& logText)
{
    FlushbarOptions options;
    options.durationMs = 6000;
    FlushbarHelper::showFlushbar(barText, FlushbarHelper::errorColor(), options);
    LogHelper::writeInLog(logText);
}
} // namespace

void NativeService::setChannels(MethodChannelHub* channels)
{
    g_channels = channels;
}

void NativeService::setSecureStorageFactory(std::function<std::unique_ptr<SecureValueStore>()> factory)
{
    storageFactory() = std::move(factory);
}

QCoro::Task<> NativeService::signalNativeReady()
{
    try {
        co_await channel(kLifecycleChannel).invokeOnHost(QStringLiteral("native_ready"));
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("signalNativeReady: native_ready channel call failed: ") +
                                    QString::fromUtf8(e.what());
    }
}

QCoro::Task<bool> NativeService::ExportCredentials(Json credentials)
{
    try {
        const Json answer =
            co_await channel(kCredentialsExchangeChannel).invokeOnHost(QStringLiteral("export_credentials"), credentials);
        co_return answer.is_boolean() && answer.get<bool>();
    } catch (const MethodChannelError& e) {
        if (e.code() == QStringLiteral("EXPORT_ERROR")) {
            co_return false;
        }
        const QString bar = e.code() == QStringLiteral("NO_VALID_CREDENTIALS")
                                ? QStringLiteral("Unable to export. None of the selected credentials are valid.")
                                : QStringLiteral("Credential export failed: ") + e.message();
        if (e.code() == QStringLiteral("notImplemented")) {
            // No handler in this program: not an answer of the native side.
            const QString text = QStringLiteral("Credential export failed with unexpected error: ") + e.message();
            exportFailed(text, text);
            co_return false;
        }
        exportFailed(bar, QStringLiteral("Credential export failed: ") + e.code() + QStringLiteral(" - ") + e.message());
        co_return false;
    } catch (const std::exception& e) {
        const QString text = QStringLiteral("Credential export failed with unexpected error: ") + QString::fromUtf8(e.what());
        exportFailed(text, text);
        co_return false;
    }
}

QCoro::Task<std::optional<bool>> NativeService::OpenAppPermissions()
{
    const Json answer = co_await channel(kSettingsChannel).invokeOnHost(QStringLiteral("openAppPermissions"));
    if (answer.is_boolean()) {
        co_return answer.get<bool>();
    }
    co_return std::nullopt;
}

QCoro::Task<> NativeService::registerPermissionListener(std::function<QCoro::Task<>()> callback)
{
    channel(kSettingsChannel)
        .setModuleHandler([callback](const QString& method, const Json&) -> QCoro::Task<Json> {
            if (method == QStringLiteral("notifyPermissionChange") && callback) {
                co_await callback();
            }
            co_return Json();
        });
    co_return;
}

QCoro::Task<> NativeService::storeKeyInSecureStorage(QString key)
{
    auto storage = secureStorage();
    co_await storage->write(kDeviceKey, key);
}

QCoro::Task<std::optional<QString>> NativeService::getKeyInSecureStorage()
{
    auto storage = secureStorage();
    co_return co_await storage->read(kDeviceKey);
}
