#include "shell/RegistryDataSourceCatalog.h"

#include "stores/AppDatabase.h"

DataSourceRecord RegistryDataSourceCatalog::toRecord(const BusinessApplication& app)
{
    return DataSourceRecord{ApplicationType::Cloud, app.id.value_or(QString()), app.userId.value_or(QString()),
                            static_cast<int>(app.status), app.url.value_or(QString()), app.name.value_or(QString())};
}

DataSourceRecord RegistryDataSourceCatalog::toRecord(const OstrelApplication& app)
{
    return DataSourceRecord{ApplicationType::Ostrel,
                            app.id.value_or(QString()),
                            app.userID.value_or(QString()),
                            static_cast<int>(app.status),
                            app.access.value_or(app.serverUrl.value_or(QString())),
                            app.display.value_or(app.name.value_or(QString()))};
}

QCoro::Task<QList<DataSourceRecord>> RegistryDataSourceCatalog::getAllBusinessApplications()
{
    AppDatabase db;
    const auto rows = co_await db.getAllBusinessApplications();
    QList<DataSourceRecord> out;
    for (const auto& row : rows) {
        out.append(toRecord(row));
    }
    co_return out;
}

QCoro::Task<QList<DataSourceRecord>> RegistryDataSourceCatalog::getAllOstrelApplications()
{
    AppDatabase db;
    const auto rows = co_await db.getAllOstrelApplications();
    QList<DataSourceRecord> out;
    for (const auto& row : rows) {
        out.append(toRecord(row));
    }
    co_return out;
}

QCoro::Task<std::optional<SelectedApplicationContext>> RegistryDataSourceCatalog::getSelectedApplicationContext()
{
    AppDatabase db;
    auto context = co_await db.getSelectedApplicationContext();
    co_return context;
}

QCoro::Task<bool> RegistryDataSourceCatalog::setSelectedApplicationContext(SelectedApplicationContext context)
{
    AppDatabase db;
    const bool written = co_await db.setSelectedApplicationContext(
        context.id.value_or(QString()), context.serverUrl.value_or(QString()), context.userID.value_or(QString()),
        context.type.value_or(4));
    co_return written;
}
