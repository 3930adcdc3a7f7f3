#include "shell/RegistryDataSourceRegistrar.h"

#include "core/PreferenceService.h"
#include "shell/ConfigurationParser.h"
#include "stores/AppDatabase.h"
#include "stores/ObjectBoxService.h"

#include <QUrl>
#include <QUuid>

namespace {
QVariant orNull(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
} // namespace

QCoro::Task<QList<QVariantMap>> RegistryDataSourceRegistrar::ostrelServerUrlRows()
{
    AppDatabase db;
    QList<QVariantMap> rows;
    for (const OstrelApplication& app : co_await db.getAllOstrelApplications()) {
        rows << QVariantMap{{QStringLiteral("serverUrl"), orNull(app.serverUrl)}};
    }
    co_return rows;
}

QCoro::Task<QList<QVariantMap>> RegistryDataSourceRegistrar::varnexUrlRows()
{
    AppDatabase db;
    QList<QVariantMap> rows;
    for (const BusinessApplication& app : co_await db.getAllBusinessApplications()) {
        rows << QVariantMap{{QStringLiteral("url"), orNull(app.url)}};
    }
    co_return rows;
}

QCoro::Task<bool> RegistryDataSourceRegistrar::createPendingOstrelApplication(QString serverUrl, QString name)
{
    OstrelApplication app;
    app.id = newId();
    app.serverUrl = serverUrl;
    const QString display = name.trimmed();
    app.name = display.isEmpty() ? QStringLiteral("Quenduvar Server") : display;
    co_await ObjectBoxService::openObjectBoxStore(*app.id);
    AppDatabase db;
    co_return co_await db.createOstrelApplication(app);
}

QCoro::Task<bool> RegistryDataSourceRegistrar::createPendingBusinessApplication(VarnexBusinessConfiguration entry,
                                                                                QString name)
{
    QString address = entry.url.value_or(QString());
    const QString lower = address.toLower();
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"))) {
        address = QUrl(address).host();
    }
    BusinessApplication app;
    app.id = newId();
    const QString display = name.trimmed();
    app.name = display.isEmpty() ? QStringLiteral("Quenduvar Cloud") : display;
    app.url = address;
    app.type = QStringLiteral("Varnex");
    app.isCurrent = 1;
    app.organizationId = entry.organizationId;
    app.version = QStringLiteral("2020");
    app.userVaultId = QString();
    AppDatabase db;
    co_return co_await db.createBusinessApplication(app);
}

void RegistryDataSourceRegistrar::install()
{
    ConfigurationParser::setRegistrar(std::make_shared<RegistryDataSourceRegistrar>());
    PreferenceService::setBusinessApplicationLookup(
        [](std::optional<QString> applicationId) -> QCoro::Task<std::optional<BusinessApplicationRef>> {
            AppDatabase db;
            const std::optional<BusinessApplication> app = co_await db.getBusinessApplication(applicationId);
            if (!app) {
                co_return std::nullopt;
            }
            co_return BusinessApplicationRef{app->id};
        });
}
