#pragma once

#include <QString>

#include <optional>

// Maps the keys of the pre-configuration file's "configs" to preference keys and back.
class ConfigurationKeyMapping {
public:
    // File key -> preference key; any other key unchanged.
    static QString getPrefsKey(const QString& key);
    // Preference key -> file key; any other key unchanged.
    static QString getExportKey(const QString& key);
};

struct ConfigurationKeyMetadata {
    QString labelKey;
    QString descriptionKey;
};

class ConfigurationKeys {
public:
    // Looked up as given, then as its file key, then as its preference key.
    static std::optional<ConfigurationKeyMetadata> getMetadata(const QString& key);
};
