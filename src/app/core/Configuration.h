#pragma once

#include <QCoroTask>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class PreferenceStore;

// Where the usage telemetry goes. There are no built-in credentials: without an https
// address nothing is sent.
struct TelemetrySettings {
    QString url;
    QString user;
    QString password;

    // An https address with a host.
    bool isUsable() const;
    bool operator==(const TelemetrySettings&) const = default;
};

// The deployment's own service settings, read from the installation settings
// ("installation.json", see InstallationSettings):
//   { "services": { "production": { "<key>": <value>, ... },
//                   "development": { "<key>": <value>, ... } },
//     "telemetry": { "url": "https://...", "user": "...", "password": "..." },
//     "supportMailbox": "support@example.org",
//     "sendRegions": { "com": "https://...", "eu": "https://...", "xyz": "https://..." } }
// A service value is a text, or a list of texts for "oidc_scopes". Values of another
// form, unknown keys and the fixed server keys ("ostrel_...") are ignored and logged
// (by key, never by value). The telemetry password is never logged.
struct ServiceSettings {
    using Table = QMap<QString, QVariant>;
    Table production;
    Table development;
    TelemetrySettings telemetry;
    QString supportMailbox;
    // Base addresses of the secure-send regions by region name (https, no trailing "/").
    QMap<QString, QString> sendRegions;

    bool operator==(const ServiceSettings&) const = default;

    // The settings in force (read from the installation settings on first use).
    static ServiceSettings current();
    // Replaces them (tests); nullopt reads the installation settings again.
    static void setCurrent(std::optional<ServiceSettings> settings);
    // Reads a settings document (the whole installation settings object).
    static ServiceSettings fromInstallationText(const QByteArray& text);
};

// The addresses and identifiers of the maker's outside services, in two tables (the
// development and the production environment) with the same keys. The preference
// "useDev" chooses the development table, and "devCendrelUrl", when set, replaces its
// "oidc_url". Values are texts, except "oidc_scopes", a list of texts.
//
// Host-based values fall back to placeholders on the maker's domain when the
// installation settings do not give them; the two client identifiers have no
// placeholder and answer none until the deployment sets them.
class Configuration {
public:
    using Table = QMap<QString, QVariant>;

    static inline const QStringList kKeys = {
        QStringLiteral("oidc_url"),          QStringLiteral("oidc_redirect_url"),  QStringLiteral("oidc_client_id"),
        QStringLiteral("oidc_scopes"),       QStringLiteral("cloud_base_url"),     QStringLiteral("cloud_portal_url"),
        QStringLiteral("pwned_url"),         QStringLiteral("ostrel_scopes"),      QStringLiteral("ostrel_redirect_url"),
        QStringLiteral("ostrel_authorize_url"), QStringLiteral("ostrel_token_url"), QStringLiteral("ostrel_client_id"),
        QStringLiteral("ostrel_client"),     QStringLiteral("ostrel_grant_type"),  QStringLiteral("quenduvar_send"),
        QStringLiteral("release_notes_url"), QStringLiteral("support_chat_url"),
    };

    // On the process-wide preference store (see setPreferences) and the current
    // service settings.
    Configuration();
    // On an explicit store and settings (tests, tools).
    explicit Configuration(PreferenceStore* preferences, const ServiceSettings& settings = ServiceSettings::current());

    // The two tables as built (without the "devCendrelUrl" replacement).
    const Table& developmentTable() const { return m_development; }
    const Table& productionTable() const { return m_production; }

    // The value for the environment the preferences choose, or none (an unknown key, an
    // unset client identifier). Throws std::logic_error("RefHolder not initialized")
    // when no preference store is installed yet.
    QCoro::Task<std::optional<QVariant>> environementVariable(QString key) const;
    // The same, without suspending.
    std::optional<QVariant> value(const QString& key) const;
    // The value as a text: a list is joined with single spaces; none as value().
    std::optional<QString> text(const QString& key) const;
    // The preference "useDev" (throws as value() without a store).
    bool useDev() const;

    // The process-wide preference store the default constructor and the cloud address
    // helpers read; installed at start-up. nullptr until then.
    static void setPreferences(PreferenceStore* preferences);
    static PreferenceStore* preferences();
    // The installed store, or std::logic_error("RefHolder not initialized").
    static PreferenceStore& requirePreferences();

private:
    PreferenceStore* m_preferences = nullptr;
    Table m_development;
    Table m_production;
};

// Opens the release notes page in the default browser when its address is set.
QCoro::Task<> openReleaseNotes();
