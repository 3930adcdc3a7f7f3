#include "shell/ConfigurationParser.h"

#include "core/Clock.h"
#include "core/LogHelper.h"
#include "core/OutsideJson.h"
#include "core/PreferenceStore.h"
#include "core/StringHelper.h"
#include "core/WindowsAppDataPaths.h"
#include "http/AtelionSecureStorage.h"
#include "shell/ConfigurationKeyMapping.h"
#include "core/Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <unicode/locid.h>

#include <cmath>
#include <stdexcept>

namespace {

struct Neighbours {
    std::shared_ptr<DataSourceRegistrar> registrar;
    std::function<void(const QString&, const QString&)> featureEvent;
    std::function<void(const QString&, const QString&)> languageChanged;
};

Neighbours& neighbours()
{
    static Neighbours n;
    return n;
}

DataSourceRegistrar& registrar()
{
    if (!neighbours().registrar) {
        throw std::runtime_error("The data-source registry is not available");
    }
    return *neighbours().registrar;
}

const QString kWarningSign = QStringLiteral("\u26A0\uFE0F ");

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

Json decodeText(const QString& text) { return StringHelper::jsonDecodeSafe(text); }

QString readTextFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot read " + path.toStdString() + ": " + f.errorString().toStdString());
    }
    return QString::fromUtf8(f.readAll());
}

void writeTextFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("Cannot write " + path.toStdString() + ": " + f.errorString().toStdString());
    }
    f.write(text.toUtf8());
    if (!f.commit()) {
        throw std::runtime_error("Cannot write " + path.toStdString() + ": " + f.errorString().toStdString());
    }
}

// Trimmed, lower-cased, without trailing "/".
QString comparisonForm(const QString& address)
{
    QString s = address.trimmed().toLower();
    while (s.endsWith(QLatin1Char('/'))) {
        s.chop(1);
    }
    return s;
}

bool isValidUrl(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Data sources are only registered with an https address: their sign-in and tokens
// would otherwise travel in clear.
bool isRegistrableUrl(const QString& address)
{
    return isValidUrl(address) && QUrl(address).scheme().toLower() == QLatin1String("https") && !QUrl(address).host().isEmpty();
}

QString typeName(const Json& v)
{
    switch (v.type()) {
    case Json::value_t::null: return QStringLiteral("Null");
    case Json::value_t::boolean: return QStringLiteral("bool");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return QStringLiteral("int");
    case Json::value_t::number_float: return QStringLiteral("double");
    case Json::value_t::string: return QStringLiteral("String");
    case Json::value_t::array: return QStringLiteral("List");
    case Json::value_t::object: return QStringLiteral("Map");
    default: return QStringLiteral("unknown");
    }
}

QString numberText(const Json& v)
{
    if (v.is_number_float()) {
        return QString::number(v.get<double>());
    }
    return fromStd(v.dump());
}

// Whole seconds and flags from the file: reals are cut toward zero, and values beyond
// the 64-bit range are clamped to it (they match no choice either way).
qint64 truncated(const Json& v)
{
    return OutsideJson::toInt64Saturated(v);
}

int clipboardIndex(qint64 seconds)
{
    switch (seconds) {
    case 60: return 1;
    case 120: return 2;
    case 180: return 3;
    case 240: return 4;
    case 300: return 5;
    default: return 0;
    }
}

// The index of `seconds` among the choices; any other value gives the first choice
// and logs the warning.
int choiceIndex(const Json& v, std::initializer_list<qint64> choices, const QString& what, const QString& fallback)
{
    const bool whole = v.is_number_integer() || std::trunc(v.get<double>()) == v.get<double>();
    if (whole) {
        int index = 0;
        for (const qint64 choice : choices) {
            if (truncated(v) == choice) {
                return index;
            }
            ++index;
        }
    }
    LogHelper::writeInLog(kWarningSign + what + numberText(v) + QStringLiteral("s, defaulting to ") + fallback,
                          LogLevel::warning);
    return 0;
}

int autoLockTimeIndexFromSeconds(const Json& v)
{
    return choiceIndex(v, {30, 60, 120, 180, 240, 300}, QStringLiteral("Invalid lock inactivity delay: "),
                       QStringLiteral("30s"));
}

int backgroundLockTimeIndexFromSeconds(const Json& v)
{
    return choiceIndex(v, {0, 60, 300, 900, 1800, 3600}, QStringLiteral("Invalid background lock delay: "),
                       QStringLiteral("immediately"));
}

Json defaultLockingOptionsMap()
{
    Json m = Json::object();
    m["appIsLocked"] = false;
    m["useBiometric"] = false;
    m["usePIN"] = false;
    m["useWindowsCredentials"] = false;
    m["lockWhenPause"] = false;
    m["lockWhenPauseTimestamp"] = 0;
    m["selectedPauseTime"] = 0;
    m["lockWhenInactive"] = false;
    m["lockWhenInactiveTimestamp"] = 0;
    m["selectedInactiveTime"] = 0;
    m["skipLocked"] = false;
    return m;
}

bool hasMethodFlag(const Json& record)
{
    for (const char* k : {"usePIN", "useBiometric", "useWindowsCredentials"}) {
        const auto it = record.find(k);
        if (it != record.end() && it->is_boolean() && it->get<bool>()) {
            return true;
        }
    }
    return false;
}

// Canonical language and country codes (deprecated codes replaced by current ones).
std::pair<QString, QString> canonicalLocale(const QString& language, const QString& country)
{
    QString id = language;
    if (!country.isEmpty()) {
        id += QLatin1Char('_') + country;
    }
    const icu::Locale loc = icu::Locale::createCanonical(id.toLatin1().constData());
    if (loc.isBogus()) {
        return {language, country};
    }
    return {QString::fromLatin1(loc.getLanguage()), QString::fromLatin1(loc.getCountry())};
}

// The file's settings laid over the defaults; "true"/"false" texts (any case) become booleans.
Json resolveSharedPreferences(const Json& configs)
{
    Json merged = ConfigurationParser::defaultSharedPrefsValues();
    for (auto it = configs.begin(); it != configs.end(); ++it) {
        if (it.value().is_null()) {
            continue;
        }
        const QString prefsKey = ConfigurationKeyMapping::getPrefsKey(fromStd(it.key()));
        Json value = it.value();
        if (value.is_string()) {
            const QString lower = fromStd(value.get<std::string>()).toLower();
            if (lower == QLatin1String("true") || lower == QLatin1String("false")) {
                value = lower == QLatin1String("true");
            }
        }
        merged[prefsKey.toStdString()] = value;
    }
    return merged;
}

// "<label>[i]: <field> is required" or "... is not a valid URL: <address>" per entry.
void validateAddresses(QStringList& messages, const QString& label, const QString& field,
                       const QList<std::optional<QString>>& addresses)
{
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        const QString prefix = label + QLatin1Char('[') + QString::number(i) + QStringLiteral("]: ") + field;
        const std::optional<QString>& url = addresses[i];
        if (!url || url->isEmpty()) {
            messages << prefix + QStringLiteral(" is required");
        } else if (!isValidUrl(*url)) {
            messages << prefix + QStringLiteral(" is not a valid URL: ") + *url;
        }
    }
}

QStringList validateConfiguration(const AtelionConfiguration& config)
{
    QStringList messages;
    QList<std::optional<QString>> servers;
    for (const OSTRELConfiguration& e : config.ostrel.value_or(QList<OSTRELConfiguration>{})) {
        servers << e.serverUrl;
    }
    QList<std::optional<QString>> clouds;
    for (const VarnexBusinessConfiguration& e : config.clouds.value_or(QList<VarnexBusinessConfiguration>{})) {
        clouds << e.url;
    }
    validateAddresses(messages, QStringLiteral("OSTREL"), QStringLiteral("serverUrl"), servers);
    validateAddresses(messages, QStringLiteral("Cloud"), QStringLiteral("url"), clouds);
    if (config.configs) {
        const Json& c = *config.configs;
        const auto timer = c.find("clipboardTimer");
        if (timer != c.end() && timer->is_number() && (timer->get<double>() < 30 || timer->get<double>() > 300)) {
            messages << QStringLiteral("clipboardTimer must be between 30 and 300 seconds");
        }
        const auto lock = c.find("lockingOption");
        if (lock != c.end() && !lock->is_null()) {
            const QString v = lock->is_string() ? fromStd(lock->get<std::string>()) : QString();
            if (v != QLatin1String("password") && v != QLatin1String("biometric") && v != QLatin1String("windowsCredentials")) {
                messages << QStringLiteral("lockingOption must be one of: password, biometric, windowsCredentials");
            }
        }
    }
    return messages;
}

// Copies a local or machine-wide source to the working file; false when there is none.
bool copySystemConfigIfExists(const QString& workingFile)
{
    const QString local = WindowsAppDataPaths::currentLocalDirectory();
    const QString legacyLocal = WindowsAppDataPaths::legacyLocalDirectory();
    const QString machine = WindowsAppDataPaths::currentProgramDataDirectory();
    const QString legacyMachine = WindowsAppDataPaths::legacyProgramDataDirectory();
    const QString sep = QStringLiteral("/");

    QString source;
    QString sourceKind;
    for (const QString& candidate : {local + sep + ConfigurationParser::kConfigFileName,
                                     legacyLocal + sep + ConfigurationParser::kConfigFileName}) {
        if (QFileInfo(candidate).isFile()) {
            source = candidate;
            sourceKind = QStringLiteral("local-copy");
            break;
        }
    }
    if (source.isEmpty()) {
        for (const QString& folder : {machine, legacyMachine}) {
            const QString cfg = folder + sep + ConfigurationParser::kDefaultConfigFileName;
            if (QFileInfo(cfg).isFile() && QFileInfo::exists(folder + sep + ConfigurationParser::kReadyMarkerFileName)) {
                source = cfg;
                sourceKind = QStringLiteral("system-copy");
                break;
            }
        }
    }
    if (source.isEmpty()) {
        return false;
    }

    QString text = readTextFile(source);
    Json decoded = decodeText(text);
    if (decoded.is_object()) {
        decoded["preventStartup"] = false;
        decoded["configSource"] = sourceKind.toStdString();
        decoded["userConfigCreated"] = Clock::instance().nowLocal().toString(Qt::ISODateWithMs).toStdString();
        text = StringHelper::jsonEncodeSafe(decoded);
    }
    writeTextFile(workingFile, text);
    return true;
}

QCoro::Task<> applyConfiguration(const AtelionConfiguration& config)
{
    const QStringList messages = validateConfiguration(config);
    if (!messages.isEmpty()) {
        LogHelper::writeInLog(QStringLiteral("Configuration validation errors:"), LogLevel::warning);
        for (const QString& m : messages) {
            LogHelper::writeInLog(QStringLiteral("  - ") + m, LogLevel::warning);
        }
    }

    bool created = false;
    if ((config.ostrel && !config.ostrel->isEmpty()) || (config.clouds && !config.clouds->isEmpty())) {
        QSet<QString> servers = co_await ConfigurationParser::getExistingOstrelServerUrls();
        QSet<QString> clouds = co_await ConfigurationParser::getExistingVarnexUrls();

        for (const OSTRELConfiguration& entry : config.ostrel.value_or(QList<OSTRELConfiguration>{})) {
            if (!entry.serverUrl) {
                continue;
            }
            const QString address = *entry.serverUrl;
            const QString form = comparisonForm(address);
            if (!form.isEmpty() && servers.contains(form)) {
                continue;
            }
            if (!isRegistrableUrl(address.trimmed())) {
                LogHelper::writeInLog(QStringLiteral("\u2717 Skipped OSTREL application, an https address is required: ")
                                          + address,
                                      LogLevel::warning);
                continue;
            }
            const QString name = entry.name.value_or(QString()).isEmpty() ? QStringLiteral("Quenduvar Server") : *entry.name;
            if (co_await ConfigurationParser::configureOstrel(address, name)) {
                if (!form.isEmpty()) {
                    servers.insert(form);
                }
                created = true;
            } else {
                LogHelper::writeInLog(QStringLiteral("\u2717 Failed to create OSTREL application: ") + address);
            }
        }

        for (const VarnexBusinessConfiguration& entry : config.clouds.value_or(QList<VarnexBusinessConfiguration>{})) {
            if (!entry.url) {
                continue;
            }
            const QString form = comparisonForm(ConfigurationParser::varnexUrlForComparison(entry.url));
            if (!form.isEmpty() && clouds.contains(form)) {
                continue;
            }
            if (!isRegistrableUrl(entry.url->trimmed())) {
                LogHelper::writeInLog(QStringLiteral("\u2717 Skipped Quenduvar Cloud atelion, an https address is required: ")
                                          + *entry.url,
                                      LogLevel::warning);
                continue;
            }
            const QString name = entry.name.value_or(QString()).isEmpty() ? QStringLiteral("Quenduvar Cloud") : *entry.name;
            if (co_await registrar().createPendingBusinessApplication(entry, name)) {
                if (!form.isEmpty()) {
                    clouds.insert(form);
                }
                created = true;
            } else {
                LogHelper::writeInLog(QStringLiteral("\u2717 Failed to create Quenduvar Cloud atelion"));
            }
        }
    }

    co_await ConfigurationParser::applySharedPreferences(config.configs);

    if (created) {
        PreferenceStore::instance().setBool(QStringLiteral("datasourcesCreatedFromDeployConfig"), true);
    }
}

} // namespace

void ConfigurationParser::setRegistrar(std::shared_ptr<DataSourceRegistrar> r) { neighbours().registrar = std::move(r); }

void ConfigurationParser::setFeatureEventRecorder(std::function<void(const QString&, const QString&)> recorder)
{
    neighbours().featureEvent = std::move(recorder);
}

void ConfigurationParser::setLanguageChangedHandler(std::function<void(const QString&, const QString&)> handler)
{
    neighbours().languageChanged = std::move(handler);
}

Json ConfigurationParser::defaultSharedPrefsValues()
{
    Json m = Json::object();
    m["languageCode"] = "en-US";
    m["minimizeOnClose"] = false;
    m["removeSensitiveFromKeyboard"] = false;
    m["clipboardTimer"] = 30;
    m["useRichIcons"] = 0;
    m["useEntriesSyncSpaceAccess"] = false;
    m["varnexEmbeddedBrowser"] = true;
    m["useWindowsAuthentication"] = false;
    m["autoSearch"] = false;
    m["highlightSpecialCharacters"] = 1;
    m["resolveEntriesEnabled"] = 1;
    m["shareAnonymousData"] = true;
    m["lockingOption"] = nullptr;
    m["useBackgroundLock"] = false;
    m["backgroundLockDelay"] = 0;
    m["useLockWhenInactive"] = false;
    m["lockInactivityDelay"] = 30;
    return m;
}

QString ConfigurationParser::varnexUrlForComparison(const std::optional<QString>& address)
{
    if (!address) {
        return {};
    }
    const QString trimmed = address->trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    const QString lower = trimmed.toLower();
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"))) {
        const QUrl url(trimmed);
        if (url.isValid() && !url.host().isEmpty()) {
            return url.host();
        }
    }
    return trimmed;
}

QSet<QString> ConfigurationParser::normalizeUrlsFromRows(const QList<QVariantMap>& rows, const QString& column)
{
    QSet<QString> out;
    for (const QVariantMap& row : rows) {
        const QVariant v = row.value(column);
        if (v.typeId() != QMetaType::QString) {
            continue;
        }
        const QString form = comparisonForm(v.toString());
        if (!form.isEmpty()) {
            out.insert(form);
        }
    }
    return out;
}

QCoro::Task<QSet<QString>> ConfigurationParser::getExistingOstrelServerUrls()
{
    co_return normalizeUrlsFromRows(co_await registrar().ostrelServerUrlRows(), QStringLiteral("serverUrl"));
}

QCoro::Task<QSet<QString>> ConfigurationParser::getExistingVarnexUrls()
{
    co_return normalizeUrlsFromRows(co_await registrar().varnexUrlRows(), QStringLiteral("url"));
}

QCoro::Task<bool> ConfigurationParser::configureOstrel(QString serverUrl, QString name)
{
    co_return co_await registrar().createPendingOstrelApplication(serverUrl, name);
}

QCoro::Task<> ConfigurationParser::applySharedPreferences(std::optional<Json> configs)
{
    if (!configs || !configs->is_object()) {
        co_return;
    }
    PreferenceStore& prefs = PreferenceStore::instance();
    // Every setting below lands in the preference file in one write.
    PreferenceStore::Batch batch(prefs);
    try {
        const Json merged = resolveSharedPreferences(*configs);
        static const Json kNull;
        const auto get = [&](const char* key) -> const Json& {
            const auto it = merged.find(key);
            return it == merged.end() ? kNull : *it;
        };

        // Language.
        bool languageChanged = false;
        QString language;
        QString country;
        if (get("languageCode").is_string() && !get("languageCode").get<std::string>().empty()) {
            const QString code = fromStd(get("languageCode").get<std::string>());
            const qsizetype dash = code.indexOf(QLatin1Char('-'));
            std::tie(language, country) = canonicalLocale(dash < 0 ? code : code.left(dash),
                                                          dash < 0 ? QString() : code.mid(dash + 1));
            if (prefs.getString(QStringLiteral("languageCode"), QString()) != language
                || prefs.getString(QStringLiteral("countryCode"), QString()) != country) {
                prefs.setString(QStringLiteral("languageCode"), language);
                prefs.setString(QStringLiteral("countryCode"), country);
                languageChanged = true;
            }
        }

        const auto writeBool = [&](const char* key, const QString& logName, bool silent) {
            const Json& v = get(key);
            if (v.is_boolean()) {
                prefs.setBool(QString::fromLatin1(key), v.get<bool>());
            } else if (!silent) {
                LogHelper::writeInLog(QStringLiteral("\u2717 Skipped ") + logName + QStringLiteral(" - unexpected type: ")
                                      + typeName(v));
            }
        };
        const auto writeNumberOrBool = [&](const char* key) {
            const QString k = QString::fromLatin1(key);
            const Json& v = get(key);
            if (!v.is_number() && !v.is_boolean()) {
                LogHelper::writeInLog(QStringLiteral("\u2717 Skipped ") + k + QStringLiteral(" - unexpected type: ")
                                      + typeName(v));
                return;
            }
            const qint64 n = v.is_boolean() ? (v.get<bool>() ? 1 : 0) : truncated(v);
            prefs.remove(k);
            if (!prefs.setInt(k, n)) {
                LogHelper::writeInLog(QStringLiteral("\u2717 Error saving ") + k
                                      + QStringLiteral(": the preference file could not be written"));
            }
        };

        writeBool("minimizeOnClose", QStringLiteral("minimizeOnClose"), true);
        writeBool("removeSensitiveFromKeyboard", QStringLiteral("removeSensitiveFromKeyboard"), true);
        if (get("clipboardTimer").is_number()) {
            prefs.setInt(QStringLiteral("clipboardTimer"), clipboardIndex(truncated(get("clipboardTimer"))));
        }
        writeNumberOrBool("useRichIcons");
        writeBool("useEntriesSyncSpaceAccess", QStringLiteral("useEntriesSyncSpaceAccess"), true);
        writeBool("varnexEmbeddedBrowser", QStringLiteral("cloudEmbeddedBrowser"), false);
        writeBool("useWindowsAuthentication", QStringLiteral("useWindowsAuthentication"), false);
        writeBool("autoSearch", QStringLiteral("autoSearch"), false);
        writeNumberOrBool("highlightSpecialCharacters");
        writeNumberOrBool("resolveEntriesEnabled");
        writeBool("shareAnonymousData", QStringLiteral("shareAnonymousData"), false);

        // Lock settings.
        Json stored = Json::object();
        if (const auto text = prefs.getString(QStringLiteral("lockingOptions"))) {
            const Json parsed = decodeText(*text);
            if (parsed.is_object()) {
                stored = parsed;
            }
        }
        Json record = defaultLockingOptionsMap();
        const Json& lockingOption = get("lockingOption");
        if (lockingOption.is_string()) {
            const QString option = fromStd(lockingOption.get<std::string>());
            bool usePin = option == QLatin1String("password");
            if (usePin) {
                // Locking with the application password needs one; without it the app
                // would lock the user out.
                AtelionSecureStorage secure(false);
                if (!co_await secure.containsKey(QStringLiteral("masterPassword"))) {
                    usePin = false;
                    LogHelper::writeInLog(QStringLiteral("Pre-configuration: the password lock is not turned on "
                                                         "because no application password is set"),
                                          LogLevel::warning);
                }
            }
            record["usePIN"] = usePin;
            record["useBiometric"] = option == QLatin1String("biometric");
            record["useWindowsCredentials"] = option == QLatin1String("windowsCredentials");
        } else {
            // Without a lock method in the file, the user's own method stays.
            for (const char* k : {"usePIN", "useBiometric", "useWindowsCredentials"}) {
                const auto it = stored.find(k);
                record[k] = it != stored.end() && it->is_boolean() && it->get<bool>();
            }
        }
        if (get("useBackgroundLock").is_boolean()) {
            record["lockWhenPause"] = get("useBackgroundLock").get<bool>();
        }
        if (get("backgroundLockDelay").is_number()) {
            record["selectedPauseTime"] = backgroundLockTimeIndexFromSeconds(get("backgroundLockDelay"));
        }
        if (get("useLockWhenInactive").is_boolean()) {
            record["lockWhenInactive"] = get("useLockWhenInactive").get<bool>();
        }
        if (get("lockInactivityDelay").is_number()) {
            record["selectedInactiveTime"] = autoLockTimeIndexFromSeconds(get("lockInactivityDelay"));
        }
        if (!hasMethodFlag(stored) && !hasMethodFlag(record)) {
            record["lockWhenPause"] = false;
            record["lockWhenInactive"] = false;
        }
        prefs.setString(QStringLiteral("lockingOptions"), fromStd(record.dump()));

        if (languageChanged && neighbours().languageChanged) {
            try {
                neighbours().languageChanged(language, country);
            } catch (const std::exception& e) {
                LogHelper::writeInLog(QStringLiteral("Error reloading UI after applying configuration: ") + errorText(e));
            }
        }
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Error applying shared preferences from configuration: ") + errorText(e));
    }
    if (!batch.commit()) {
        LogHelper::writeInLog(QStringLiteral("\u2717 Error saving the configuration's settings: the preference file could not be written"));
    }
}

QCoro::Task<ConfigurationLoadResult> ConfigurationParser::parseConfigurationFile()
{
    const QString workingFile = WindowsAppDataPaths::currentRoamingDirectory() + QLatin1Char('/') + kConfigFileName;
    if (!QFileInfo::exists(workingFile)) {
        bool copied = false;
        try {
            copied = copySystemConfigIfExists(workingFile);
        } catch (const std::exception& e) {
            LogHelper::writeInLog(QStringLiteral("Error copying configuration: ") + errorText(e));
        }
        if (!copied) {
            co_return ConfigurationLoadResult::notFound;
        }
    }
    try {
        const Json decoded = decodeText(readTextFile(workingFile));
        if (!decoded.is_object()) {
            throw std::runtime_error("The configuration file does not hold a JSON object");
        }
        const AtelionConfiguration config = AtelionConfiguration::fromJson(decoded);
        co_await applyConfiguration(config);
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Error parsing configuration: ") + errorText(e));
        co_return ConfigurationLoadResult::failed;
    }
    if (neighbours().featureEvent) {
        neighbours().featureEvent(QStringLiteral("ConfigurationApplied"), QStringLiteral("ConfigFile"));
    }
    co_return ConfigurationLoadResult::applied;
}
