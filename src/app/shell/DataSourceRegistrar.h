#pragma once

#include "shell/AtelionConfiguration.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>

// What the pre-configuration needs of the data-source registry: read the registered
// addresses and register pending data sources. The registry layer installs it at
// start-up (ConfigurationParser::setRegistrar).
class DataSourceRegistrar {
public:
    virtual ~DataSourceRegistrar() = default;

    // The registered servers as rows holding their "serverUrl" column.
    virtual QCoro::Task<QList<QVariantMap>> ostrelServerUrlRows() = 0;
    // The registered cloud data sources as rows holding their "url" column.
    virtual QCoro::Task<QList<QVariantMap>> varnexUrlRows() = 0;
    // Registers a server that still has to be signed in to. False when it could not
    // be registered; a thrown error is a registry failure.
    virtual QCoro::Task<bool> createPendingOstrelApplication(QString serverUrl, QString name) = 0;
    // Registers a cloud data source that still has to be signed in to, under `name`.
    virtual QCoro::Task<bool> createPendingBusinessApplication(VarnexBusinessConfiguration entry, QString name) = 0;
};
