#pragma once

#include "shell/DataSourceRegistrar.h"

// The pre-configuration's access to the registry database: reads the registered
// addresses and registers pending data sources (not signed in yet).
class RegistryDataSourceRegistrar : public DataSourceRegistrar {
public:
    QCoro::Task<QList<QVariantMap>> ostrelServerUrlRows() override;
    QCoro::Task<QList<QVariantMap>> varnexUrlRows() override;
    // A new server row under a new id, its local object store opened first.
    QCoro::Task<bool> createPendingOstrelApplication(QString serverUrl, QString name) override;
    // A new cloud row under a new id; an http(s) address is kept as its host name.
    QCoro::Task<bool> createPendingBusinessApplication(VarnexBusinessConfiguration entry, QString name) override;

    // Installs the registry-backed neighbours of the local-state services: this
    // registrar for the pre-configuration file and the data-source lookup of the
    // preference service.
    static void install();
};
