#pragma once

#include "core/JsonFwd.h"
#include "core/PreferenceStore.h"
#include "core/SecureValueStore.h"
#include "shell/ConfigurationParser.h"

#include <QCoroTask>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DataSourceCatalog;

// What the start-up sequence calls of the services other parts of the program own.
// A service that is not there leaves its step without effect (the step still runs
// in its place, so the order stays testable).
struct StartupServices {
    // The process's preference store (not owned).
    PreferenceStore* preferences = nullptr;
    std::shared_ptr<SecureValueStore> secureStorage;
    // Loads the trusted server certificates.
    std::function<QCoro::Task<>()> initCertificateTrustStore;
    std::shared_ptr<DataSourceCatalog> catalog;

    // Legacy application-data folders: move them, then replay the pending log.
    std::function<QCoro::Task<>()> migrateAppDataFolders;
    std::function<QCoro::Task<>()> replayMigrationLog;
    // The pre-configuration file parser.
    std::function<QCoro::Task<ConfigurationLoadResult>()> parseConfigurationFile;
    // Group policies: load all, and write the templates (in the background).
    std::function<QCoro::Task<>()> loadAllPolicies;
    std::function<QCoro::Task<>()> generatePolicyTemplates;
    // A boolean group policy by name (absent counts as false).
    std::function<bool(const QString&)> policyFlag;
    // The local stores: the global object store, then one per data source id.
    std::function<QCoro::Task<>()> openGlobalStore;
    std::function<QCoro::Task<>(const QString& id)> openDataSourceStore;
    std::function<QCoro::Task<>(bool useStaging)> migrateCloudAddresses;
    // Whether biometric unlock is usable on this machine.
    std::function<QCoro::Task<bool>()> canUseBiometric;
    // 32 random bytes.
    std::function<QCoro::Task<QByteArray>(int)> generateKey;
    // The import/export key setting: 32 lowercase letters and digits, or empty.
    QString importExportKey;
    // The monitor under the cursor, in logical pixels, or none.
    std::function<std::optional<QSize>()> focusedMonitorSize;
    // The desktop preferred language ("en_US").
    std::function<QString()> desktopPreferredLanguage;
};
