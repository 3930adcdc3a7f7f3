#pragma once

#include "models/Application.h"
#include "models/RegistryRow.h"
#include "core/JsonFwd.h"

#include <QHash>
#include <QString>

#include <optional>

// A registered server data source: one row of the registry table "OstrelApplications".
// Flags are the stored integers 0/1.
class OstrelApplication : public Application, public DataSourceLaunchOptions {
public:
    std::optional<QString> serverUrl;
    std::optional<QString> serverName;
    std::optional<QString> serverVersion;
    std::optional<QString> sessionKey;
    std::optional<QString> fullName;
    std::optional<QString> culture;
    std::optional<QString> id;
    std::optional<QString> userID;
    std::optional<QString> tokenId;   // always empty: tokens live in secure storage only
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QString> display;
    std::optional<QString> access;
    qint64 isAdmin = 0;
    QString systemMessage = QStringLiteral("");
    QString systemMessageHashToHide = QStringLiteral("");
    qint64 skipSystemMessage = 0;
    std::optional<QString> uid;
    std::optional<QString> dbId;
    std::optional<qint64> enabledLocalNotifications;
    bool isHovered = false;   // in memory only
    qint64 isCurrent = 0;
    std::optional<QString> autofillTimeStamp;
    qint64 status = 0;
    qint64 autofillSyncedEntriesCount = 0;
    qint64 priority = 0;
    // then the launch options
    std::optional<qint64> useWindowsAuthentication;
    std::optional<QString> preAuthAuthorityHost;
    std::optional<QString> preAuthTenantId;
    std::optional<QString> preAuthClientId;
    std::optional<qint64> preAuthDirectAccess;

    // Reads a row (a name-value map); throws models::RecordReadError for a value of the wrong kind.
    static OstrelApplication fromJson(const Json& row);
    // Every column, nulls included.
    Json toJson() const override;

    // The record's key among the registered data sources: its id, "null" without one.
    QString key() const;
    // "yyyy-MM-dd HH:mm" of the last autofill synchronisation; throws for a text that is no
    // ISO-8601 time.
    std::optional<QString> getAutofillTimeStamp() const;

    // One record per server address.
    bool operator==(const OstrelApplication& other) const { return serverUrl == other.serverUrl; }
};

inline size_t qHash(const OstrelApplication& app, size_t seed = 0) {
    return qHash(app.serverUrl.value_or(QString()), seed);
}

// "yyyy-MM-dd HH:mm" of an ISO-8601 time text, without a change of time zone.
std::optional<QString> formatAutofillTimeStamp(const std::optional<QString>& isoText);
