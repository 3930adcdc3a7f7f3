#include "cloud/BusinessService.h"

#include "core/Clock.h"
#include "core/CloudDomains.h"
#include "core/CloudUrlExtension.h"
#include "core/LogHelper.h"
#include "core/PreferenceStore.h"
#include "http/BusinessRequests.h"
#include "http/TokenStorageHelper.h"
#include "stores/AppDatabase.h"
#include "stores/ObjectBoxService.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

namespace {
BusinessService::PreLogin& preLoginPort()
{
    static BusinessService::PreLogin port;
    return port;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The autofill options of the preference "autofillOptions" (JSON text): a new data
// source is enabled and not syncing.
void enableAutofill(const QString& id)
{
    PreferenceStore& preferences = PreferenceStore::instance();
    Json options = Json::object();
    if (const auto text = preferences.getString(QStringLiteral("autofillOptions"))) {
        try {
            const Json parsed = Json::parse(text->toStdString());
            if (parsed.is_object()) {
                options = parsed;
            }
        } catch (const std::exception&) {
            // Unreadable options start over.
        }
    }
    for (const char* map : {"autofillEnabled", "autofillSyncing"}) {
        if (!options.contains(map) || !options[map].is_object()) {
            options[map] = Json::object();
        }
    }
    if (!options.contains("vaultSyncing") || !options["vaultSyncing"].is_array()) {
        options["vaultSyncing"] = Json::array();
    }
    if (!options.contains("disabledVaultsId") || !options["disabledVaultsId"].is_array()) {
        options["disabledVaultsId"] = Json::array();
    }
    options["autofillEnabled"][id.toStdString()] = true;
    options["autofillSyncing"][id.toStdString()] = false;
    preferences.setString(QStringLiteral("autofillOptions"), QString::fromStdString(options.dump()));
}

const QRegularExpression& fullUrlPattern()
{
    // Compiled once per set of domains (they change only in tests).
    static QStringList compiledFor;
    static QRegularExpression pattern;
    const QStringList current = CloudDomains::current().all();
    if (current != compiledFor || !pattern.isValid() || pattern.pattern().isEmpty()) {
        QStringList domains;
        for (const QString& domain : current) {
            domains << QRegularExpression::escape(domain);
        }
        pattern = QRegularExpression(QStringLiteral("^https://[a-z0-9-]+\\.(?:%1)(?:/.*)?$").arg(domains.join(u'|')),
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::DotMatchesEverythingOption);
        compiledFor = current;
    }
    return pattern;
}
} // namespace

void BusinessService::setPreLogin(PreLogin preLogin)
{
    preLoginPort() = std::move(preLogin);
}

QCoro::Task<bool> BusinessService::createOrUpdateApplication(BusinessApplication app)
{
    const QString id = app.id.value_or(QString());
    const QString url = app.url.value_or(QString());
    if (id.isEmpty() || id == kEmptyId) {
        LogHelper::writeInLog(QStringLiteral("createOrUpdateApplication: refused invalid atelion id ") + quoted(id) +
                              QStringLiteral(" for ") + url);
        co_return false;
    }
    if (!app.url || url.contains(kEmptyId)) {
        LogHelper::writeInLog(QStringLiteral("createOrUpdateApplication: refused invalid atelion url ") + quoted(url) +
                              QStringLiteral(" for ") + id);
        co_return false;
    }
    AppDatabase db;
    if (co_await db.businessApplicationExists(app)) {
        co_return co_await updateApplicationByUserIdAndUrl(std::move(app));
    }
    co_return co_await createApplication(std::move(app));
}

QCoro::Task<bool> BusinessService::createApplication(BusinessApplication app)
{
    enableAutofill(app.id.value_or(QString()));
    AppDatabase db;
    if (app.url && app.name) {
        const BusinessRecent recent{app.name, app.url, Clock::instance().nowLocal()};
        co_await db.createBusinessRecent(recent);
    }
    co_await ObjectBoxService::openObjectBoxStore(app.id.value_or(QString()));
    co_return co_await db.createBusinessApplication(app);
}

QCoro::Task<bool> BusinessService::updateApplicationByUserIdAndUrl(BusinessApplication app)
{
    AppDatabase db;
    co_return co_await db.updateBusinessApplicationByUserIdAndUrl(app);
}

QCoro::Task<bool> BusinessService::updateApplication(BusinessApplication app)
{
    AppDatabase db;
    co_return co_await db.updateBusinessApplicationById(app.id.value_or(QStringLiteral("wrong_id")), app);
}

QCoro::Task<bool> BusinessService::createPendingApplication(std::optional<QString>& configurationUrl,
                                                            std::optional<QString> organizationId,
                                                            std::optional<QString> name)
{
    QString url = configurationUrl.value_or(QString());
    if (url.startsWith(QLatin1String("http://")) || url.startsWith(QLatin1String("https://"))) {
        url = QUrl(url).host();
        configurationUrl = url;
    }
    QString displayName;
    if (!name) {
        displayName = url;
    } else {
        displayName = name->trimmed();
        if (displayName.isEmpty()) {
            displayName = QStringLiteral("Quenduvar Cloud");
        }
    }
    BusinessApplication app;
    app.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    app.isCurrent = 1;
    app.isFree = 0;
    app.name = displayName;
    app.settings = BusinessSettings{};
    app.status = 1;
    app.type = QStringLiteral("Varnex");
    app.url = url;
    app.useEncryptionService = 0;
    app.version = QStringLiteral("2020");
    app.organizationId = organizationId;
    app.userVaultId = QString();
    AppDatabase db;
    co_return co_await db.createBusinessApplication(app);
}

QCoro::Task<> BusinessService::saveSignInTokens(QString id, Json tokens)
{
    TokenStorageHelper storage;
    co_await storage.saveTokens(id, tokens);
    // The next request builds its client with the new tokens.
    BusinessRequests::invalidateHttpClient(id);
}

QCoro::Task<bool> BusinessService::connectionSuccessful(std::optional<QString> id, std::optional<QString> accessToken,
                                                        std::optional<QString> companyKey,
                                                        std::optional<QString> idToken,
                                                        std::optional<QString> refreshToken,
                                                        std::optional<BusinessApplication> application)
{
    const auto value = [](const std::optional<QString>& v) { return v ? Json(v->toStdString()) : Json(nullptr); };
    const Json tokens{{"accessToken", value(accessToken)},
                      {"refreshToken", value(refreshToken)},
                      {"idToken", value(idToken)},
                      {"companyKey", value(companyKey)}};
    if (!id || id->isEmpty()) {
        co_return false;
    }
    co_await saveSignInTokens(*id, tokens);
    if (preLoginPort()) {
        const PreLoginOutcome outcome = co_await preLoginPort()(application);
        if (outcome.forbidReason || outcome.serverError) {
            LogHelper::writeInLog(QStringLiteral("Cloud pre-login returned forbid reason ") +
                                  (outcome.forbidReason ? QString::number(*outcome.forbidReason) : QStringLiteral("null")) +
                                  QStringLiteral(", server error: ") +
                                  (outcome.serverError ? QStringLiteral("true") : QStringLiteral("false")));
        }
    }
    co_return true;
}

QCoro::Task<> BusinessService::migrateUrls(QList<BusinessApplication> apps, bool useStaging)
{
    for (const BusinessApplication& app : apps) {
        co_await migrateUrl(app, useStaging);
    }
}

QCoro::Task<bool> BusinessService::migrateUrl(BusinessApplication app, bool useStaging)
{
    const QString old = app.url.value_or(QString());
    if (old.isEmpty() || isFullUrl(old)) {
        co_return false;
    }
    try {
        if (!app.id) {
            throw std::runtime_error("the data source has no id");
        }
        const QString migrated = toCloudUrl(old, useStaging);
        app.url = migrated;
        AppDatabase db;
        co_await db.updateBusinessApplicationById(*app.id, app);
        BusinessRequests::invalidateHttpClient(*app.id);
        LogHelper::writeInLog(QStringLiteral("URL migration: ") + old + QStringLiteral(" -> ") + migrated,
                              LogLevel::info);
        co_return true;
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("URL migration skipped for ") + app.id.value_or(QStringLiteral("null")) +
                              QStringLiteral(": ") + QString::fromUtf8(e.what()));
        co_return false;
    }
}

bool BusinessService::isFullUrl(const QString& address)
{
    return fullUrlPattern().match(address).hasMatch();
}

QString BusinessService::toCloudUrl(const QString& address, bool useStaging)
{
    return CloudUrlExtension::toCloudUrl(address, useStaging);
}
