#include "stores/AppDatabaseHttpRegistry.h"

#include "stores/AppDatabase.h"

namespace {
CloudAppInfo cloudInfo(const BusinessApplication& app)
{
    return {app.id.value_or(QString()), app.url.value_or(QString()), app.hash.value_or(QString())};
}
} // namespace

QCoro::Task<std::optional<ServerAppInfo>> AppDatabaseHttpRegistry::ostrelApplication(std::optional<QString> id)
{
    AppDatabase db;
    const std::optional<OstrelApplication> app = co_await db.getOstrelApplication(id);
    if (!app) {
        co_return std::nullopt;
    }
    co_return ServerAppInfo{app->id.value_or(QString()), app->serverUrl.value_or(QString()),
                            app->serverVersion.value_or(QString())};
}

QCoro::Task<std::optional<CloudAppInfo>> AppDatabaseHttpRegistry::businessApplication(std::optional<QString> id)
{
    AppDatabase db;
    const std::optional<BusinessApplication> app = co_await db.getBusinessApplication(id);
    if (!app) {
        co_return std::nullopt;
    }
    co_return cloudInfo(*app);
}

QCoro::Task<QList<CloudAppInfo>> AppDatabaseHttpRegistry::allBusinessApplications()
{
    AppDatabase db;
    QList<CloudAppInfo> infos;
    for (const BusinessApplication& app : co_await db.getAllBusinessApplications()) {
        infos.append(cloudInfo(app));
    }
    co_return infos;
}

QCoro::Task<std::optional<AccountInfo>> AppDatabaseHttpRegistry::quenduvarAccount(QString id)
{
    AppDatabase db;
    const std::optional<QuenduvarAccount> account = co_await db.getQuenduvarAccountById(id);
    if (!account) {
        co_return std::nullopt;
    }
    co_return AccountInfo{account->id, account->email, static_cast<int>(account->isStaging)};
}

QCoro::Task<> AppDatabaseHttpRegistry::setAccountLastAuthenticated(QString id, QString isoTime)
{
    AppDatabase db;
    co_await db.setQuenduvarAccountLastAuthenticated(id, isoTime);
}

QCoro::Task<std::optional<SelectedApplicationContext>> AppDatabaseHttpRegistry::selectedApplicationContext()
{
    AppDatabase db;
    co_return co_await db.getSelectedApplicationContext();
}
