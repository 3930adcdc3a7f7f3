#pragma once

#include "shell/DataSourceMenu.h"

class BusinessApplication;
class OstrelApplication;

// The data sources of the registry database, as the shell reads them.
class RegistryDataSourceCatalog : public DataSourceCatalog {
public:
    QCoro::Task<QList<DataSourceRecord>> getAllBusinessApplications() override;
    QCoro::Task<QList<DataSourceRecord>> getAllOstrelApplications() override;
    QCoro::Task<std::optional<SelectedApplicationContext>> getSelectedApplicationContext() override;
    QCoro::Task<bool> setSelectedApplicationContext(SelectedApplicationContext context) override;

    static DataSourceRecord toRecord(const BusinessApplication& app);
    static DataSourceRecord toRecord(const OstrelApplication& app);
};
