#include "shell/DataSourceMenu.h"

QCoro::Task<std::optional<DataSourceRecord>> DataSourceCatalog::currentBusinessApplication()
{
    const auto context = co_await getSelectedApplicationContext();
    const QString id = context ? context->id.value_or(QString()) : QString();
    const auto all = co_await getAllBusinessApplications();
    for (const auto& app : all) {
        if (app.id == id) {
            co_return app;
        }
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<DataSourceRecord>> DataSourceCatalog::currentOstrelApplication()
{
    const auto context = co_await getSelectedApplicationContext();
    const auto all = co_await getAllOstrelApplications();
    if (context) {
        for (const auto& app : all) {
            if (app.id == context->id) {
                co_return app;
            }
        }
    }
    if (all.isEmpty()) {
        co_return std::nullopt;
    }
    co_return all.first();
}
