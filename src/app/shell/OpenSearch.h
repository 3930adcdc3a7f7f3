#pragma once

#include "core/Json.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// The features that report their use, sent as "featureType" by member name.
enum class FeatureEventType {
    WebsiteToWebBrowserMigration,
    EntryAction,
    OfflineMode,
    PelqCheckOut,
    EditInAppFile,
    SendMessage,
    ConfigurationApplied,
    SupportChat,
    ReleaseHistory,
    PasswordGenerator,
    PamCheckoutExtension,
    PamCheckoutAction,
    PamCheckoutCreate,
    PamCheckIn,
    CreateDataSource,
    OnboardingWizard,
    OpenSessionInApp,
    ReportsTab,
    ReportsTabWeb,
    AdministrationTabWeb,
    GlobalSearch,
    QuenduvarSend,
    ExportEntries,
    ImportEntries,
    NavigationHistory,
    CredentialExchange,
    SaveVerificationCode,
    RecoveryKey,
    CustomInstaller,
    QuickAccess,
    EntriesAutoSyncDisabled,
};

QString featureEventTypeName(FeatureEventType type);
std::optional<FeatureEventType> featureEventTypeFromName(const QString& name);

// What the operating system says about this computer; any part may be empty.
struct DeviceDetails {
    QString productName;    // the distribution's name
    QString displayVersion; // its version
    QString buildLab;       // the kernel release
    QString computerName;
    QString deviceId;       // the machine id; never sent as it is
};

// Where the upload goes; read from the settings each time it is needed.
struct OpenSearchSettings {
    QString url;
    QString user;
    QString password;
};

// Usage telemetry: events are built here, buffered by FileHelper (which shows them to
// the developer monitor first), and uploaded in bulk at the next start when the user
// shares usage data and no policy forbids analytics.
class OpenSearch {
public:
    static inline const QString kFeatureIndex = QStringLiteral("feature_events");
    static inline const QString kGeneralIndex = QStringLiteral("general_events");
    static inline const QString kDataSourceIndex = QStringLiteral("datasource_events");
    static constexpr int kBatchSize = 100;
    static constexpr int kUploadTimeoutMs = 60'000;

    struct FeatureSubtypes {
        std::optional<QString> featureSubtype;
        std::optional<QString> featureSubtype2;
        std::optional<QString> featureSubtype3;
        std::optional<QString> featureSubtype4;
        std::optional<QString> featureSubtype5;
    };

    static QCoro::Task<> writeFeatureEvent(FeatureEventType type, FeatureSubtypes subtypes = {});
    // The start event; fails with "RefHolder not initialized" before the main
    // window's state container exists.
    static QCoro::Task<> writeGeneralEvent();
    // `kind` is "varnexBusiness" or "ostrel"; `userType` "Administrator" or "User".
    static QCoro::Task<> writeDataSourceEvent(QString dataSourceId, QString kind,
                                              std::optional<QString> userType = std::nullopt);

    static QCoro::Task<Json> getApplicationInfo();
    // The platform block (always) and the install id (none when the machine id
    // cannot be read): a keyed SHA-256 of the machine id, never the id itself.
    static std::pair<Json, std::optional<QString>> getPlatformInfo();
    static std::optional<QString> getCurrentLocale();
    static std::optional<Json> getDeviceInfo();
    // Stamps the event with a fresh id and time and the common members, and drops
    // its top-level nulls (nested nulls stay).
    static Json createTelemetryEventJson(const Json& applicationInfo, const QString& installId,
                                         const std::optional<QString>& locale, const std::optional<Json>& platformInfo,
                                         const Json& eventJson);

    // Reads (and so deletes) the buffer and uploads each index in turn.
    static QCoro::Task<> sendEvents();
    // Uploads one index when allowed; true when every batch was accepted. Failures
    // are final and silent: the events are gone either way.
    static QCoro::Task<bool> sendBulkEvents(QString indexName, QList<Json> events);
    // The newline-delimited bulk body of one batch.
    static QByteArray bulkBody(const QList<Json>& events);

    // Where device details and settings come from (tests replace them; a null
    // function restores the default).
    static void setDeviceDetailsSource(std::function<std::optional<DeviceDetails>()> source);
    static void setSettingsSource(std::function<OpenSearchSettings()> source);
    static std::optional<DeviceDetails> readDeviceDetails();

    // Once per run, after the main window is first shown: buffers the start event,
    // then uploads what earlier runs buffered (not awaited). Failures are logged.
    static void scheduleStartOfRun();

    // Registers the telemetry at start-up: the feature-event port, the developer
    // monitor's switch from "devActivated" and its backlog answer.
    static void install();
};
