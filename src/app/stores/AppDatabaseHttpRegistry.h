#pragma once

#include "http/HttpPorts.h"

// The HTTP layer's view of the registry: data sources by exact id (the selected one
// without an id), maker accounts and the selected context, read from AppDatabase.
class AppDatabaseHttpRegistry final : public HttpRegistry {
public:
    QCoro::Task<std::optional<ServerAppInfo>> ostrelApplication(std::optional<QString> id) override;
    QCoro::Task<std::optional<CloudAppInfo>> businessApplication(std::optional<QString> id) override;
    QCoro::Task<QList<CloudAppInfo>> allBusinessApplications() override;
    QCoro::Task<std::optional<AccountInfo>> quenduvarAccount(QString id) override;
    QCoro::Task<> setAccountLastAuthenticated(QString id, QString isoTime) override;
    QCoro::Task<std::optional<SelectedApplicationContext>> selectedApplicationContext() override;
};
