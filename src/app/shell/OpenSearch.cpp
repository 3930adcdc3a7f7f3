#include "shell/OpenSearch.h"

#include "core/AppUtils.h"
#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/FeatureEventPort.h"
#include "core/LogHelper.h"
#include "core/OsRelease.h"
#include "core/OutsideJson.h"
#include "core/PolicyManager.h"
#include "core/PreferenceStore.h"
#include "core/TelemetryMonitor.h"
#include "core/Translate.h"
#include "http/HttpClient.h"
#include "shell/ConfigurationParser.h"
#include "shell/RefHolder.h"
#include "stores/FileHelper.h"

#include <QFile>
#include <QHostInfo>
#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <array>
#include <stdexcept>

namespace {

struct FeatureName {
    FeatureEventType type;
    const char* name;
};

constexpr std::array kFeatureNames = {
    FeatureName{FeatureEventType::WebsiteToWebBrowserMigration, "WebsiteToWebBrowserMigration"},
    FeatureName{FeatureEventType::EntryAction, "EntryAction"},
    FeatureName{FeatureEventType::OfflineMode, "OfflineMode"},
    FeatureName{FeatureEventType::PelqCheckOut, "PelqCheckOut"},
    FeatureName{FeatureEventType::EditInAppFile, "EditInAppFile"},
    FeatureName{FeatureEventType::SendMessage, "SendMessage"},
    FeatureName{FeatureEventType::ConfigurationApplied, "ConfigurationApplied"},
    FeatureName{FeatureEventType::SupportChat, "SupportChat"},
    FeatureName{FeatureEventType::ReleaseHistory, "ReleaseHistory"},
    FeatureName{FeatureEventType::PasswordGenerator, "PasswordGenerator"},
    FeatureName{FeatureEventType::PamCheckoutExtension, "PamCheckoutExtension"},
    FeatureName{FeatureEventType::PamCheckoutAction, "PamCheckoutAction"},
    FeatureName{FeatureEventType::PamCheckoutCreate, "PamCheckoutCreate"},
    FeatureName{FeatureEventType::PamCheckIn, "PamCheckIn"},
    FeatureName{FeatureEventType::CreateDataSource, "CreateDataSource"},
    FeatureName{FeatureEventType::OnboardingWizard, "OnboardingWizard"},
    FeatureName{FeatureEventType::OpenSessionInApp, "OpenSessionInApp"},
    FeatureName{FeatureEventType::ReportsTab, "ReportsTab"},
    FeatureName{FeatureEventType::ReportsTabWeb, "ReportsTabWeb"},
    FeatureName{FeatureEventType::AdministrationTabWeb, "AdministrationTabWeb"},
    FeatureName{FeatureEventType::GlobalSearch, "GlobalSearch"},
    FeatureName{FeatureEventType::QuenduvarSend, "QuenduvarSend"},
    FeatureName{FeatureEventType::ExportEntries, "ExportEntries"},
    FeatureName{FeatureEventType::ImportEntries, "ImportEntries"},
    FeatureName{FeatureEventType::NavigationHistory, "NavigationHistory"},
    FeatureName{FeatureEventType::CredentialExchange, "CredentialExchange"},
    FeatureName{FeatureEventType::SaveVerificationCode, "SaveVerificationCode"},
    FeatureName{FeatureEventType::RecoveryKey, "RecoveryKey"},
    FeatureName{FeatureEventType::CustomInstaller, "CustomInstaller"},
    FeatureName{FeatureEventType::QuickAccess, "QuickAccess"},
    FeatureName{FeatureEventType::EntriesAutoSyncDisabled, "EntriesAutoSyncDisabled"},
};

// Keys the install id to this program, so the machine id itself never leaves and the
// value cannot be matched with other programs' ids of the same machine.
const QByteArray kInstallIdKey = QByteArrayLiteral("net.quenduvar.atelion/telemetry-install-id");

std::function<std::optional<DeviceDetails>()>& deviceSource()
{
    static std::function<std::optional<DeviceDetails>()> source;
    return source;
}

std::function<OpenSearchSettings()>& settingsSource()
{
    static std::function<OpenSearchSettings()> source;
    return source;
}

OpenSearchSettings readSettings()
{
    if (settingsSource()) {
        return settingsSource()();
    }
    const TelemetrySettings t = ServiceSettings::current().telemetry;
    return OpenSearchSettings{t.url, t.user, t.password};
}

std::optional<DeviceDetails> deviceDetails()
{
    try {
        return deviceSource() ? deviceSource()() : OpenSearch::readDeviceDetails();
    } catch (...) {
        // Missing details never stop an event.
        return std::nullopt;
    }
}

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString nowText()
{
    return Clock::instance().nowUtc().toString(Qt::ISODateWithMs);
}

Json textOrNull(const std::optional<QString>& value)
{
    return value ? Json(value->toStdString()) : Json(nullptr);
}

// The members every event starts with, in the order the server expects them.
Json baseEvent()
{
    Json e = Json::object();
    e["eventID"] = newId().toStdString();
    e["eventDate"] = nowText().toStdString();
    e["databaseID"] = nullptr;
    e["userID"] = nullptr;
    e["count"] = 1;
    e["installID"] = "";
    e["application"] = nullptr;
    e["platform"] = nullptr;
    e["locale"] = nullptr;
    for (const char* key : {"hostGeoRegionIsoCode", "hostGeoCityName", "hostGeoCountryIsoCode", "hostGeoTimezone",
                            "hostGeoCountryName", "hostGeoContinentCode", "hostGeoLocation", "hostGeoRegionName"}) {
        e[key] = nullptr;
    }
    return e;
}

QString joinLocale(const QString& language, const QString& country)
{
    return country.isEmpty() ? language : language + u'-' + country;
}

PreferenceStore& preferences()
{
    return PreferenceStore::instance();
}

QCoro::Task<> buffer(Json applicationInfo, std::optional<QString> locale, Json event, QString index)
{
    const auto [platform, installId] = OpenSearch::getPlatformInfo();
    const Json finished =
        OpenSearch::createTelemetryEventJson(applicationInfo, installId.value_or(QString()), locale, platform, event);
    co_await FileHelper::writeOpenSearchEvent(finished, index);
}

// Lower layers report features through the core port.
class OpenSearchFeaturePort final : public FeatureEventPort {
public:
    void writeFeatureEvent(const FeatureEvent& event) override
    {
        const auto type = featureEventTypeFromName(event.type);
        if (!type) {
            LogHelper::writeInLog(QStringLiteral("Unknown feature event type: ") + event.type, LogLevel::warning);
            return;
        }
        OpenSearch::FeatureSubtypes subtypes{event.featureSubtype, event.featureSubtype2, event.featureSubtype3,
                                             event.featureSubtype4, event.featureSubtype5};
        // Not awaited: the buffer writer logs its own failures.
        [](FeatureEventType t, OpenSearch::FeatureSubtypes s) -> QCoro::Task<> {
            co_await OpenSearch::writeFeatureEvent(t, std::move(s));
        }(*type, std::move(subtypes));
    }
};

} // namespace

QString featureEventTypeName(FeatureEventType type)
{
    for (const FeatureName& f : kFeatureNames) {
        if (f.type == type) {
            return QString::fromLatin1(f.name);
        }
    }
    return {};
}

std::optional<FeatureEventType> featureEventTypeFromName(const QString& name)
{
    for (const FeatureName& f : kFeatureNames) {
        if (name == QLatin1String(f.name)) {
            return f.type;
        }
    }
    return std::nullopt;
}

void OpenSearch::setDeviceDetailsSource(std::function<std::optional<DeviceDetails>()> source)
{
    deviceSource() = std::move(source);
}

void OpenSearch::setSettingsSource(std::function<OpenSearchSettings()> source)
{
    settingsSource() = std::move(source);
}

std::optional<DeviceDetails> OpenSearch::readDeviceDetails()
{
    const QHash<QString, QString> values = OsRelease::read();
    if (values.isEmpty()) {
        return std::nullopt;
    }
    DeviceDetails d;
    d.productName = values.value(QStringLiteral("NAME"));
    d.displayVersion = values.value(QStringLiteral("VERSION_ID"));
    d.buildLab = QSysInfo::kernelVersion();
    d.computerName = QHostInfo::localHostName();
    QFile machineId(QStringLiteral("/etc/machine-id"));
    if (machineId.open(QIODevice::ReadOnly)) {
        d.deviceId = QString::fromLatin1(machineId.read(256)).trimmed();
    }
    return d;
}

QCoro::Task<Json> OpenSearch::getApplicationInfo()
{
    const QString version = co_await AppUtils::getApplicationVersion();
    Json info = Json::object();
    info["name"] = "Atelion";
    info["version"] = version.toStdString();
    info["dataSource"] = "notApplicable";
    info["architectureType"] = nullptr;
    info["productType"] = nullptr;
    info["integrity"] = nullptr;
    info["theme"] = nullptr;
    info["language"] = nullptr;
    co_return info;
}

std::pair<Json, std::optional<QString>> OpenSearch::getPlatformInfo()
{
    const std::optional<DeviceDetails> details = deviceDetails();
    const DeviceDetails d = details.value_or(DeviceDetails{});
    Json platform = Json::object();
    platform["name"] = "Linux";
    platform["version"] = (d.productName + QStringLiteral(" - ") + d.displayVersion + QStringLiteral(" - ") + d.buildLab)
                              .toStdString();
    platform["architecture"] = "Unknown";
    platform["linux"] = nullptr;
    std::optional<QString> installId;
    if (!d.deviceId.isEmpty()) {
        installId = QString::fromLatin1(
            QMessageAuthenticationCode::hash(d.deviceId.toUtf8(), kInstallIdKey, QCryptographicHash::Sha256).toHex());
    }
    return {platform, installId};
}

std::optional<QString> OpenSearch::getCurrentLocale()
{
    const PreferenceStore& prefs = preferences();
    const QString language = prefs.getString(QStringLiteral("languageCode"), QString());
    QString key;
    if (!language.isEmpty() && language != QLatin1String("system-default")) {
        key = joinLocale(language, prefs.getString(QStringLiteral("countryCode"), QString()));
    } else {
        const UiLocale system = LocaleHelper::getSystemLocale();
        key = joinLocale(LocaleHelper::canonicalLanguage(system.languageCode),
                         LocaleHelper::canonicalCountry(system.countryCode));
    }
    if (key.isEmpty()) {
        return std::nullopt;
    }
    return key;
}

std::optional<Json> OpenSearch::getDeviceInfo()
{
    const std::optional<DeviceDetails> d = deviceDetails();
    if (!d) {
        return std::nullopt;
    }
    Json device = Json::object();
    device["manufacturer"] = d->productName.toStdString();
    // The computer's name identifies a person too easily; it is not sent.
    device["model"] = nullptr;
    device["processor"] = nullptr;
    device["memory"] = nullptr;
    device["graphics"] = nullptr;
    return Json{{"windowsDevice", device}};
}

Json OpenSearch::createTelemetryEventJson(const Json& applicationInfo, const QString& installId,
                                          const std::optional<QString>& locale, const std::optional<Json>& platformInfo,
                                          const Json& eventJson)
{
    Json e = eventJson.is_object() ? eventJson : Json::object();
    e["eventID"] = newId().toStdString();
    e["eventDate"] = nowText().toStdString();
    e["count"] = 1;
    e["installID"] = installId.toStdString();
    e["application"] = applicationInfo;
    if (platformInfo) {
        e["platform"] = *platformInfo;
    }
    if (locale && !locale->isEmpty()) {
        e["locale"] = locale->toStdString();
    }
    Json result = Json::object();
    for (auto it = e.begin(); it != e.end(); ++it) {
        if (!it->is_null()) {
            result[it.key()] = *it;
        }
    }
    return result;
}

QCoro::Task<> OpenSearch::writeFeatureEvent(FeatureEventType type, FeatureSubtypes subtypes)
{
    const std::optional<QString> locale = getCurrentLocale();
    const Json application = co_await getApplicationInfo();
    Json event = baseEvent();
    event["featureType"] = featureEventTypeName(type).toStdString();
    event["featureSubtype"] = textOrNull(subtypes.featureSubtype);
    event["featureSubtype2"] = textOrNull(subtypes.featureSubtype2);
    event["featureSubtype3"] = textOrNull(subtypes.featureSubtype3);
    event["featureSubtype4"] = textOrNull(subtypes.featureSubtype4);
    event["featureSubtype5"] = textOrNull(subtypes.featureSubtype5);
    co_await buffer(application, locale, std::move(event), kFeatureIndex);
}

QCoro::Task<> OpenSearch::writeDataSourceEvent(QString dataSourceId, QString kind, std::optional<QString> userType)
{
    const std::optional<QString> locale = getCurrentLocale();
    const Json application = co_await getApplicationInfo();
    Json event = baseEvent();
    event["type"] = kind.toStdString();
    event["dataSourceID"] = dataSourceId.toStdString();
    event["numberOfConnections"] = nullptr;
    event["userType"] = textOrNull(userType);
    co_await buffer(application, locale, std::move(event), kDataSourceIndex);
}

QCoro::Task<> OpenSearch::writeGeneralEvent()
{
    if (!RefHolder::isSet()) {
        throw std::runtime_error("RefHolder not initialized");
    }
    const PreferenceStore& prefs = preferences();
    const std::optional<qint64> themeValue = prefs.getInt(QStringLiteral("themeValue"));
    const char* theme = themeValue == 0 ? "Light" : themeValue == 1 ? "Dark" : "System";
    QString language = joinLocale(prefs.getString(QStringLiteral("languageCode"), QString()),
                                  prefs.getString(QStringLiteral("countryCode"), QString()));
    if (language.isEmpty() || language.startsWith(u'-')) {
        language = QStringLiteral("en-US");
    }
    Json application = co_await getApplicationInfo();
    application["theme"] = theme;
    application["language"] = language.toStdString();
    Json event = baseEvent();
    event["type"] = "ApplicationStart";
    if (const std::optional<Json> device = getDeviceInfo()) {
        event["device"] = *device;
    }
    const std::optional<QString> locale = language; // named: no temporary inside the co_await
    co_await buffer(application, locale, std::move(event), kGeneralIndex);
}

QCoro::Task<> OpenSearch::sendEvents()
{
    const std::optional<QList<EventIndex>> indexes = co_await FileHelper::readOpenSearchEvents();
    if (!indexes) {
        co_return;
    }
    for (const EventIndex& index : *indexes) {
        co_await sendBulkEvents(index.indexName, index.events);
    }
}

QByteArray OpenSearch::bulkBody(const QList<Json>& events)
{
    QByteArray body;
    for (const Json& event : events) {
        const Json action{{"index", Json{{"_id", newId().toStdString()}}}};
        body += QByteArray::fromStdString(action.dump());
        body += '\n';
        body += QByteArray::fromStdString(event.dump(-1, ' ', false, Json::error_handler_t::replace));
        body += '\n';
    }
    return body;
}

QCoro::Task<bool> OpenSearch::sendBulkEvents(QString indexName, QList<Json> events)
{
    const bool sharing = preferences().getBool(QStringLiteral("shareAnonymousData"), true);
    if (PolicyManager::instance().isSet(Policies::disableAnalytics) || !sharing) {
        co_return false;
    }
    if (events.isEmpty()) {
        co_return false;
    }
    const OpenSearchSettings settings = readSettings();
    const QUrl base(settings.url);
    // No built-in server or credentials: without a secure address nothing leaves.
    if (!base.isValid() || base.scheme() != QLatin1String("https") || base.host().isEmpty()) {
        co_return false;
    }
    const QString authorization =
        QStringLiteral("Basic ") + QString::fromLatin1((settings.user + u':' + settings.password).toUtf8().toBase64());
    QString address = settings.url;
    while (address.endsWith(u'/')) {
        address.chop(1);
    }
    address += u'/' + QString::fromUtf8(QUrl::toPercentEncoding(indexName)) + QStringLiteral("/_bulk");

    HttpClientOptions options;
    options.receiveTimeoutMs = kUploadTimeoutMs;
    options.followRedirects = false;
    options.validateStatus = HttpClient::acceptAll;
    const std::shared_ptr<HttpClient> client = HttpClient::create(options);
    for (qsizetype start = 0; start < events.size(); start += kBatchSize) {
        HttpRequest request;
        request.method = "POST";
        request.url = address;
        request.headers.set(QStringLiteral("Authorization"), authorization);
        request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
        request.body = bulkBody(events.mid(start, kBatchSize));
        request.receiveTimeoutMs = kUploadTimeoutMs;
        const HttpOutcome outcome = co_await client->send(std::move(request));
        if (!outcome.ok() || outcome.response->status != 200) {
            co_return false;
        }
        const OutsideJson::Result answer = OutsideJson::parse(outcome.response->body);
        if (answer.ok() && answer.value.is_object() && answer.value.contains("errors") &&
            answer.value["errors"] == true) {
            co_return false;
        }
    }
    co_return true;
}

void OpenSearch::scheduleStartOfRun()
{
    // After the first layout pass of the window: the event loop runs again only then.
    QTimer::singleShot(0, [] {
        []() -> QCoro::Task<> {
            try {
                co_await writeGeneralEvent();
            } catch (const std::exception& e) {
                LogHelper::writeInLog(QStringLiteral("Error writing OpenSearch data: ") + QString::fromUtf8(e.what()));
            }
            // Started, not awaited: the upload runs beside the rest of the start.
            []() -> QCoro::Task<> { co_await sendEvents(); }();
        }();
    });
}

void OpenSearch::install()
{
    FeatureEventPort::set(std::make_shared<OpenSearchFeaturePort>());
    // The pre-configuration file reports an applied file through the same port.
    ConfigurationParser::setFeatureEventRecorder([](const QString& type, const QString& subtype) {
        if (const auto port = FeatureEventPort::get()) {
            FeatureEventPort::FeatureEvent event;
            event.type = type;
            event.featureSubtype = subtype;
            port->writeFeatureEvent(event);
        }
    });
    TelemetryMonitor::setEnabled(preferences().getBool(QStringLiteral("devActivated"), false));
    TelemetryMonitor::installBacklogHandler();
}
