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

namespace {
template <typename Row>
QList<DataSourceRecord> toRecords(const QList<Row>& rows)
{
    QList<DataSourceRecord> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        out.append(RegistryDataSourceCatalog::toRecord(row));
    }
    return out;
}
} // namespace

QCoro::Task<QList<DataSourceRecord>> RegistryDataSourceCatalog::getAllBusinessApplications()
{
    AppDatabase db;
    const auto rows = co_await db.getAllBusinessApplications();
    co_return toRecords(rows);
}

QCoro::Task<QList<DataSourceRecord>> RegistryDataSourceCatalog::getAllOstrelApplications()
{
    AppDatabase db;
    const auto rows = co_await db.getAllOstrelApplications();
    co_return toRecords(rows);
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
