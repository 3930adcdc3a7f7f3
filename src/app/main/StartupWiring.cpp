#include "main/StartupWiring.h"

#include "cloud/BusinessService.h"
#include "crypto/CryptoUtils.h"
#include "crypto/EntriesUtils.h"

#include "core/Configuration.h"
#include "core/PDFHelper.h"
#include "core/FlushbarHelper.h"
#include "core/InstallationSettings.h"
#include "core/PolicyManager.h"
#include "core/PreferenceStore.h"
#include "core/SettingsChannel.h"
#include "core/Translate.h"
#include "core/WindowsAppDataMigrationHelper.h"
#include "http/AtelionSecureStorage.h"
#include "http/CertificateTrustStore.h"
#include "http/PreferenceTrustPreferences.h"
#include "shell/OpenSearch.h"
#include "shell/RegistryDataSourceCatalog.h"
#include "shell/RegistryDataSourceRegistrar.h"
#include "stores/AppDatabase.h"
#include "stores/AppDatabaseHttpRegistry.h"
#include "stores/ObjectBoxService.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstring>

namespace {

std::optional<Policies> policyByName(const QString& name)
{
    for (Policies p : PolicyKey::all()) {
        if (PolicyKey::key(p) == name) {
            return p;
        }
    }
    return std::nullopt;
}

} // namespace

StartupServices defaultStartupServices()
{
    // The pre-configuration file registers its data sources in the registry, and the
    // preference service finds cloud data sources there.
    RegistryDataSourceRegistrar::install();
    // The HTTP layer finds data sources and maker accounts in the registry.
    static AppDatabaseHttpRegistry httpRegistry;
    HttpPorts::setRegistry(&httpRegistry);
    // Entry types the application cannot show itself open in the session tools.
    models::DecryptedEntry::setEntrySupportedCheck(&EntriesUtils::isEntryTypeSupported);
    // The service configuration and the cloud addresses read "useDev" from the one store.
    Configuration::setPreferences(&PreferenceStore::instance());
    // The recovery kit prints the deployment's support mailbox, when one is set.
    PDFHelper::setSupportMailboxSource([]() -> std::optional<QString> {
        const QString mailbox = ServiceSettings::current().supportMailbox;
        return mailbox.isEmpty() ? std::nullopt : std::optional<QString>(mailbox);
    });
    // The settings bridge keeps its flags in the one preference store.
    SettingsChannel::setPreferenceAccess({
        [](const QString& key) -> QCoro::Task<std::optional<bool>> {
            PreferenceStore& store = PreferenceStore::instance();
            store.reload();
            co_return store.getBool(key);
        },
        [](const QString& key, bool value) -> QCoro::Task<> {
            PreferenceStore& store = PreferenceStore::instance();
            store.reload();
            store.setBool(key, value);
            co_return;
        },
    });
    // The object stores' toasts (a full store, a cleared or expired cache) on the main window.
    ObjectBoxService::setToastSink([](const StoreToast& toast) {
        FlushbarOptions options;
        options.durationMs = toast.durationSeconds * 1000;
        options.toastType = toast.isError ? ToastType::error : ToastType::success;
        FlushbarHelper::showFlushbar(Translate(toast.textKey),
                                     toast.isError ? FlushbarHelper::errorColor() : FlushbarHelper::successColor(),
                                     options);
    });
    // Usage telemetry: the feature-event port and the developer monitor.
    OpenSearch::install();
    StartupServices s;
    s.preferences = &PreferenceStore::instance();
    s.secureStorage = std::make_shared<AtelionSecureStorage>();
    s.catalog = std::make_shared<RegistryDataSourceCatalog>();
    s.openGlobalStore = [] { return ObjectBoxService::openGlobalObjectBoxStore(); };
    s.openDataSourceStore = [](const QString& id) -> QCoro::Task<> {
        if (!id.isEmpty()) {
            co_await ObjectBoxService::openObjectBoxStore(id);
        }
    };
    s.migrateCloudAddresses = [](bool useStaging) -> QCoro::Task<> {
        AppDatabase registry;
        const QList<BusinessApplication> apps = co_await registry.getAllBusinessApplications();
        co_await BusinessService::migrateUrls(apps, useStaging);
    };
    s.migrateAppDataFolders = [] { return WindowsAppDataMigrationHelper::migrateIfNeeded(); };
    s.replayMigrationLog = [] { return WindowsAppDataMigrationHelper::replayPendingLogs(); };
    s.initCertificateTrustStore = []() -> QCoro::Task<> {
        static PreferenceTrustPreferences trustPreferences(PreferenceStore::instance());
        HttpPorts::setTrustPreferences(&trustPreferences);
        co_await CertificateTrustStore::initialize();
    };
    s.parseConfigurationFile = [] { return ConfigurationParser::parseConfigurationFile(); };
    s.loadAllPolicies = [] { return PolicyManager::instance().loadAllPolicies(); };
    s.generatePolicyTemplates = []() -> QCoro::Task<> {
        co_await PolicyManager::instance().generateWindowsPoliciesFiles();
    };
    s.policyFlag = [](const QString& name) {
        if (name == QLatin1String("forceWindowsHello")) {
            return PolicyManager::instance().isForceWindowsHelloEffective();
        }
        const auto policy = policyByName(name);
        return policy ? PolicyManager::instance().isSet(*policy) : false;
    };
    // There is no Windows Hello here.
    s.canUseBiometric = []() -> QCoro::Task<bool> { co_return false; };
    s.generateKey = [](int length) -> QCoro::Task<QByteArray> {
        QByteArray key;
        try {
            key = co_await CryptoUtils::generateKey(length);
        } catch (const std::exception&) {
            // Without the crypto library no key is made; the caller logs it.
            key.clear();
        }
        co_return key;
    };
    s.importExportKey = InstallationSettings::importExportKey().value_or(QString());
    s.focusedMonitorSize = []() -> std::optional<QSize> {
        // Only a real display knows where the cursor is (the offscreen platform hangs on it).
        QScreen* screen = QGuiApplication::platformName() == QLatin1String("xcb")
                              ? QGuiApplication::screenAt(QCursor::pos())
                              : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return std::nullopt;
        }
        // The whole monitor in logical pixels, less room for the task bar.
        const QSize size = screen->geometry().size();
        return QSize(size.width(), size.height() - 80);
    };
    s.desktopPreferredLanguage = [] { return QStringLiteral("en_US"); };
    return s;
}
