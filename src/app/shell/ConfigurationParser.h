#pragma once

#include "core/JsonFwd.h"
#include "shell/AtelionConfiguration.h"
#include "shell/DataSourceRegistrar.h"

#include <QCoroTask>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

enum class ConfigurationLoadResult { applied, notFound, failed };

// The administrator's pre-configuration file: data sources to register and default
// settings. The working file is "Config.cfg" in the roaming folder; when it is
// missing, a local copy or the machine-wide "DefaultConfig.cfg" (only beside a
// "config.ready" marker) is copied there first.
class ConfigurationParser {
public:
    static inline const QString kConfigFileName = QStringLiteral("Config.cfg");
    static inline const QString kDefaultConfigFileName = QStringLiteral("DefaultConfig.cfg");
    static inline const QString kReadyMarkerFileName = QStringLiteral("config.ready");

    static QCoro::Task<ConfigurationLoadResult> parseConfigurationFile();
    // Writes the settings of a "configs" map; never fails to its caller.
    static QCoro::Task<> applySharedPreferences(std::optional<Json> configs);
    // The defaults of every setting, keyed by preference key ("lockingOption" null).
    static Json defaultSharedPrefsValues();
    static QString varnexUrlForComparison(const std::optional<QString>& address);
    static QCoro::Task<QSet<QString>> getExistingOstrelServerUrls();
    static QCoro::Task<QSet<QString>> getExistingVarnexUrls();
    static QSet<QString> normalizeUrlsFromRows(const QList<QVariantMap>& rows, const QString& column);
    static QCoro::Task<bool> configureOstrel(QString serverUrl, QString name);

    // Neighbours installed at start-up.
    static void setRegistrar(std::shared_ptr<DataSourceRegistrar> registrar);
    // Records the feature event (type, sub-type) of an applied file.
    static void setFeatureEventRecorder(std::function<void(const QString&, const QString&)> recorder);
    // Switches the UI language after a file changed it (language, country).
    static void setLanguageChangedHandler(std::function<void(const QString&, const QString&)> handler);
};
