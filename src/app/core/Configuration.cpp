#include "core/Configuration.h"

#include "core/AppUtils.h"
#include "core/CloudDomains.h"
#include "core/InstallationSettings.h"
#include "core/Json.h"
#include "core/LogHelper.h"
#include "core/OutsideJson.h"
#include "core/PreferenceStore.h"

#include <QFile>
#include <QUrl>

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace {

std::atomic<PreferenceStore*> g_preferences{nullptr};
std::mutex g_settingsMutex;
std::optional<ServiceSettings> g_settings;

// The maker's web domain of the placeholders, and the identity service's hosts.
const QString kMakerDomain = QStringLiteral("quenduvar.net");
const QString kIdentityHost = QStringLiteral("account.") + kMakerDomain;
const QString kIdentityStagingHost = QStringLiteral("account-staging.") + kMakerDomain;

QStringList scopes(bool production)
{
    QStringList list = {QStringLiteral("openid"), QStringLiteral("profile"), QStringLiteral("email")};
    const QStringList account = {QStringLiteral("cendrel:account:write"), QStringLiteral("cendrel:account:read")};
    const QString pubkey = QStringLiteral("cendrel:user:pubkey");
    if (production) {
        list << pubkey << account;
    } else {
        list << account << pubkey;
    }
    list << QStringLiteral("offline_access") << QStringLiteral("cendrel:organization:read")
         << QStringLiteral("cendrel:organization:write");
    return list;
}

Configuration::Table placeholderTable(bool production)
{
    const CloudDomains domains = CloudDomains::current();
    const QString cloud = QStringLiteral("https://") + (production ? domains.production : domains.staging);
    const QString web = QStringLiteral("https://") + kMakerDomain;
    const QString stagingWeb = QStringLiteral("https://staging.") + kMakerDomain;
    Configuration::Table t;
    t[QStringLiteral("oidc_url")] = production ? kIdentityHost : kIdentityStagingHost;
    t[QStringLiteral("oidc_redirect_url")] = QStringLiteral("https://") + kIdentityHost + QStringLiteral("/op/success");
    t[QStringLiteral("oidc_scopes")] = scopes(production);
    t[QStringLiteral("cloud_base_url")] = cloud + QStringLiteral("/api");
    t[QStringLiteral("cloud_portal_url")] = cloud + QStringLiteral("/portal");
    t[QStringLiteral("pwned_url")] = QStringLiteral("https://api.pwnedpasswords.com/range/");
    t[QStringLiteral("ostrel_scopes")] = QStringLiteral("openid offline_access");
    t[QStringLiteral("ostrel_redirect_url")] = QStringLiteral("login-success");
    t[QStringLiteral("ostrel_authorize_url")] = QStringLiteral("api/connect/authorize");
    t[QStringLiteral("ostrel_token_url")] = QStringLiteral("api/connect/token");
    t[QStringLiteral("ostrel_client_id")] = QStringLiteral("atelion");
    t[QStringLiteral("ostrel_client")] = QStringLiteral("Atelion");
    t[QStringLiteral("ostrel_grant_type")] = QStringLiteral("urn:ietf:params:oauth:grant-type:device_code");
    t[QStringLiteral("quenduvar_send")] = (production ? web : stagingWeb) + QStringLiteral("/send");
    t[QStringLiteral("release_notes_url")] = web + QStringLiteral("/release-notes");
    t[QStringLiteral("support_chat_url")] = (production ? web : stagingWeb) + QStringLiteral("/support-chat?source=atelion");
    return t;
}

bool hasControlCharacters(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            return true;
        }
    }
    return false;
}

bool isHttpsAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           !url.host().isEmpty() && url.userInfo().isEmpty();
}

QString jsonText(const Json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

void readTable(const Json& section, const char* name, ServiceSettings::Table& table)
{
    const auto it = section.find(name);
    if (it == section.end()) {
        return;
    }
    if (!it->is_object()) {
        LogHelper::writeInLog(QStringLiteral("Installation settings: \"services.") + QLatin1String(name) +
                              QStringLiteral("\" is not an object; it is ignored"));
        return;
    }
    for (auto member = it->begin(); member != it->end(); ++member) {
        const QString key = QString::fromStdString(member.key());
        const auto reject = [&](const char* why) {
            LogHelper::writeInLog(QStringLiteral("Installation settings: service setting \"") + key +
                                  QStringLiteral("\" ") + QLatin1String(why) + QStringLiteral("; it is ignored"));
        };
        // Keys are logged only when they are known: an unknown one may be anything.
        if (!Configuration::kKeys.contains(key)) {
            LogHelper::writeInLog(QStringLiteral("Installation settings: an unknown service setting is ignored"));
            continue;
        }
        if (key.startsWith(QLatin1String("ostrel_"))) {
            reject("is fixed by the server protocol");
            continue;
        }
        if (key == QLatin1String("oidc_scopes")) {
            if (!member->is_array()) {
                reject("is not a list of texts");
                continue;
            }
            QStringList list;
            bool ok = true;
            for (const Json& item : *member) {
                const QString scope = jsonText(item).trimmed();
                if (!item.is_string() || scope.isEmpty() || scope.contains(QLatin1Char(' ')) ||
                    hasControlCharacters(scope)) {
                    ok = false;
                    break;
                }
                list << scope;
            }
            if (!ok || list.isEmpty()) {
                reject("is not a list of texts");
                continue;
            }
            table[key] = list;
            continue;
        }
        const QString value = jsonText(*member).trimmed();
        if (!member->is_string() || value.isEmpty() || hasControlCharacters(value)) {
            reject("is not a non-empty text");
            continue;
        }
        // The breached-password service receives hash prefixes: https only.
        if (key == QLatin1String("pwned_url") && !isHttpsAddress(value)) {
            reject("is not an https address");
            continue;
        }
        table[key] = value;
    }
}

ServiceSettings readInstallationSettings()
{
    QFile f(InstallationSettings::filePath());
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return ServiceSettings::fromInstallationText(f.readAll());
}

} // namespace

bool TelemetrySettings::isUsable() const { return isHttpsAddress(url); }

ServiceSettings ServiceSettings::fromInstallationText(const QByteArray& text)
{
    ServiceSettings settings;
    const Json doc = OutsideJson::tryParse(text).value_or(Json());
    if (!doc.is_object()) {
        return settings;
    }
    if (const auto it = doc.find("services"); it != doc.end()) {
        if (it->is_object()) {
            readTable(*it, "production", settings.production);
            readTable(*it, "development", settings.development);
        } else {
            LogHelper::writeInLog(QStringLiteral("Installation settings: \"services\" is not an object; it is ignored"));
        }
    }
    if (const auto it = doc.find("telemetry"); it != doc.end() && it->is_object()) {
        settings.telemetry.url = jsonText(it->value("url", Json())).trimmed();
        settings.telemetry.user = jsonText(it->value("user", Json()));
        settings.telemetry.password = jsonText(it->value("password", Json()));
        if (!settings.telemetry.isUsable()) {
            // The address may carry credentials: it is not repeated.
            if (!settings.telemetry.url.isEmpty()) {
                LogHelper::writeInLog(QStringLiteral("Installation settings: the telemetry address is not an https "
                                                     "address without user information; telemetry is not sent"));
            }
            settings.telemetry = {};
        }
    }
    if (const auto it = doc.find("sendRegions"); it != doc.end() && it->is_object()) {
        for (const char* region : {"com", "eu", "xyz"}) {
            QString address = jsonText(it->value(region, Json())).trimmed();
            while (address.endsWith(QLatin1Char('/'))) {
                address.chop(1);
            }
            if (address.isEmpty()) {
                continue;
            }
            if (!isHttpsAddress(address)) {
                LogHelper::writeInLog(QStringLiteral("Installation settings: the send region \"") + QLatin1String(region) +
                                      QStringLiteral("\" is not an https address; it is ignored"));
                continue;
            }
            settings.sendRegions[QLatin1String(region)] = address.toLower();
        }
    }
    if (const auto it = doc.find("supportMailbox"); it != doc.end()) {
        const QString mailbox = jsonText(*it).trimmed();
        if (!mailbox.isEmpty() && mailbox.contains(QLatin1Char('@')) && !hasControlCharacters(mailbox) &&
            !mailbox.contains(QLatin1Char(' '))) {
            settings.supportMailbox = mailbox;
        } else {
            LogHelper::writeInLog(QStringLiteral("Installation settings: \"supportMailbox\" is not a mail address; it is ignored"));
        }
    }
    return settings;
}

ServiceSettings ServiceSettings::current()
{
    std::lock_guard lock(g_settingsMutex);
    if (!g_settings) {
        g_settings = readInstallationSettings();
    }
    return *g_settings;
}

void ServiceSettings::setCurrent(std::optional<ServiceSettings> settings)
{
    std::lock_guard lock(g_settingsMutex);
    g_settings = std::move(settings);
}

Configuration::Configuration()
    : Configuration(g_preferences.load())
{
}

Configuration::Configuration(PreferenceStore* preferences, const ServiceSettings& settings)
    : m_preferences(preferences)
    , m_development(placeholderTable(false))
    , m_production(placeholderTable(true))
{
    for (auto it = settings.development.begin(); it != settings.development.end(); ++it) {
        m_development[it.key()] = it.value();
    }
    for (auto it = settings.production.begin(); it != settings.production.end(); ++it) {
        m_production[it.key()] = it.value();
    }
}

void Configuration::setPreferences(PreferenceStore* preferences) { g_preferences.store(preferences); }

PreferenceStore* Configuration::preferences() { return g_preferences.load(); }

PreferenceStore& Configuration::requirePreferences()
{
    PreferenceStore* store = g_preferences.load();
    if (store == nullptr) {
        throw std::logic_error("RefHolder not initialized");
    }
    return *store;
}

bool Configuration::useDev() const
{
    if (m_preferences == nullptr) {
        throw std::logic_error("RefHolder not initialized");
    }
    return m_preferences->getBool(QStringLiteral("useDev"), false);
}

std::optional<QVariant> Configuration::value(const QString& key) const
{
    if (useDev() && m_development.contains(key)) {
        if (key == QLatin1String("oidc_url")) {
            const QString devUrl = m_preferences->getString(QStringLiteral("devCendrelUrl"), QString());
            if (!devUrl.isEmpty()) {
                return QVariant(devUrl);
            }
        }
        return m_development.value(key);
    }
    if (!m_production.contains(key)) {
        return std::nullopt;
    }
    return m_production.value(key);
}

std::optional<QString> Configuration::text(const QString& key) const
{
    const std::optional<QVariant> v = value(key);
    if (!v) {
        return std::nullopt;
    }
    if (v->typeId() == QMetaType::QStringList) {
        return v->toStringList().join(QLatin1Char(' '));
    }
    return v->toString();
}

QCoro::Task<std::optional<QVariant>> Configuration::environementVariable(QString key) const
{
    co_return value(key);
}

QCoro::Task<> openReleaseNotes()
{
    const Configuration configuration;
    const QString address = configuration.text(QStringLiteral("release_notes_url")).value_or(QString());
    if (!address.isEmpty()) {
        co_await AppUtils::openUrl(address);
    }
}
