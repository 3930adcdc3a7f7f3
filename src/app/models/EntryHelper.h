#pragma once

#include "models/DecryptedEntry.h"
#include "models/connection/BaseConnectionInfo.h"
#include "models/connection/CustomFieldEntity.h"
#include "models/enums/ConnectionType.h"
#include "models/enums/CredentialResolverConnectionType.h"
#include "models/enums/DataEntryConnectionType.h"
#include "models/enums/StartDirectly.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>

class PreferenceStore;
class BusinessApplication;
class OstrelApplication;

namespace models {

class PartialConnectionModel;

// Small helpers shared by the screens and services that deal with single entries.
class EntryHelper {
public:
    // A fixed English label of the entry's type, for the usage telemetry (not translated).
    QString getEntryTypeLabel(const DecryptedEntry& entry) const;
    // The translated subtype text of an entry.
    static QString getSubtype(const DecryptedEntry* entry);

    // Where and whether entries of a data source start directly: the data source's
    // own setting, else the preferences (reloaded from disk first).
    using LaunchSource = std::variant<std::monostate, const ::BusinessApplication*, const ::OstrelApplication*>;
    std::pair<StartDirectly, bool> getLaunchDirectly(LaunchSource application, PreferenceStore* preferences = nullptr) const;

    using ExcludableType = std::variant<ConnectionType, DataEntryConnectionType, CredentialResolverConnectionType>;
    // Whether a server data source's list of excluded entry types holds the type's key.
    static bool typeIsExcluded(const std::optional<QStringList>& excluded, ExcludableType type);

    // The summaries a server favourite stores for an entry.
    BaseConnectionInfo BaseConnectionInfoFromFavoritePayload(const Connection& connection) const;
    BaseConnectionInfo PamBaseConnectionInfoFromFavoritePayload(const PartialConnectionModel& node) const;
};

// One custom field of the HTML export, holding its value as plain or sensitive.
class CustomFieldEntityHelper {
public:
    explicit CustomFieldEntityHelper(CustomFieldEntity field) : m_field(std::move(field)) {}
    void setCustomFieldValueOrSensitive(const QString& value);
    const CustomFieldEntity& field() const { return m_field; }

private:
    CustomFieldEntity m_field;
};

// The value each built-in custom field (1 to 5) of a settings record shows.
class ConnectionMetaInformationHelper {
public:
    explicit ConnectionMetaInformationHelper(ConnectionMetaInformation meta) : m_meta(std::move(meta)) {}
    std::optional<QString> customFieldValue(int number) const;

private:
    ConnectionMetaInformation m_meta;
};

// What the web-view chrome helper needs of an embedded web view.
class WebViewScriptPort {
public:
    virtual ~WebViewScriptPort() = default;
    // Runs a script in the current page; the result is not awaited.
    virtual void evaluateJavascript(const QString& script) = 0;
};

// Hides the cloud web application's own menu and header inside the embedded view.
class BusinessWebViewChromeHelper {
public:
    static inline const QString kStyleId = QStringLiteral("atelion-hide-app-chrome");
    static QString hideAppChromeScript();
    static void hideAppChrome(WebViewScriptPort& controller);
};

} // namespace models
