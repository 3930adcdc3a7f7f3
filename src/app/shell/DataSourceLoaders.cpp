#include "shell/DataSourceLoaders.h"

#include "stores/LocalDatabaseService.h"

QCoro::Task<bool> CloudDataSourceLoader::isCacheReady(const DataSourceRecord& application)
{
    BusinessApplication app;
    app.id = application.id;
    app.userId = application.userId;
    co_return co_await LocalDatabaseService::isVarnexCacheReady(app);
}

QCoro::Task<bool> ServerDataSourceLoader::isCacheReady(const DataSourceRecord& application)
{
    OstrelApplication app;
    app.id = application.id;
    app.userID = application.userId;
    co_return co_await LocalDatabaseService::isOstrelCacheReady(app);
}
