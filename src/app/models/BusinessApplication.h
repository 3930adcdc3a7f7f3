#pragma once

#include "models/Application.h"
#include "models/RegistryRow.h"
#include "core/JsonFwd.h"

#include <QHash>
#include <QString>

#include <optional>

// The settings of a cloud data source, stored as JSON text in its row.
struct BusinessSettings {
    std::optional<QString> landingVaultId;   // the vault to open first

    static BusinessSettings fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const BusinessSettings&) const = default;
};

// A registered cloud data source: one row of the registry table "BusinessApplications".
class BusinessApplication : public Application, public DataSourceLaunchOptions {
public:
    std::optional<QString> id;
    std::optional<QString> email;
    std::optional<QString> type;
    std::optional<QString> url;
    std::optional<QString> name;
    std::optional<QString> version;
    std::optional<QString> userId;
    std::optional<QString> organizationId;
    std::optional<QString> providerId;
    BusinessSettings settings;
    qint64 isCurrent = 0;
    bool isBusy = false;      // in memory only
    bool isHovered = false;   // in memory only
    std::optional<QString> userFullName;
    qint64 isPersonal = 0;
    qint64 skipOfflineMessage = 0;
    qint64 isLinkedForCloudBackup = 0;
    std::optional<QString> userVaultId;
    qint64 useEncryptionService = 0;
    qint64 forceBiometricLock = 0;
    std::optional<QString> autofillTimeStamp;
    qint64 status = 0;
    QString systemMessageHashToHide = QStringLiteral("");
    qint64 skipSystemMessage = 0;
    qint64 autofillSyncedEntriesCount = 0;
    std::optional<QString> subdomainUrl;
    qint64 isFree = 0;
    std::optional<QString> hash;
    qint64 shouldUpdateAtelion = 0;
    qint64 migratedFromPersonal = 0;
    qint64 priority = 0;
    // then the launch options

    // Reads a row; throws models::RecordReadError for a value of the wrong kind.
    static BusinessApplication fromJson(const Json& row);
    // Every column, nulls included; `settings` as JSON text.
    Json toJson() const override;
    std::optional<QString> getAutofillTimeStamp() const;

    // One record per address.
    bool operator==(const BusinessApplication& other) const { return url == other.url; }
};

inline size_t qHash(const BusinessApplication& app, size_t seed = 0) {
    return qHash(app.url.value_or(QString()), seed);
}
