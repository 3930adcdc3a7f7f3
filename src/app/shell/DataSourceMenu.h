#pragma once

#include "models/ApplicationType.h"
#include "models/SelectedApplicationContext.h"

#ifndef Q_MOC_RUN // moc cannot read the C++20 library headers
#include <QCoroTask>
#endif
#include <QList>
#include <QString>

#include <optional>

// A registered data source as the shell needs it: enough to choose, load and name
// it. The registry's full records carry more; the registry adapter fills this in.
struct DataSourceRecord {
    ApplicationType kind = ApplicationType::Cloud; // Cloud or Ostrel
    QString id;
    QString userId;
    int status = 0; // 1 = awaiting approval
    QString address; // cloud: its address; server: its access address
    QString name;
    bool operator==(const DataSourceRecord&) const = default;
};

// The registry of data sources, as the shell reads it.
class DataSourceCatalog {
public:
    virtual ~DataSourceCatalog() = default;
    virtual QCoro::Task<QList<DataSourceRecord>> getAllBusinessApplications() = 0;
    virtual QCoro::Task<QList<DataSourceRecord>> getAllOstrelApplications() = 0;
    virtual QCoro::Task<std::optional<SelectedApplicationContext>> getSelectedApplicationContext() = 0;
    virtual QCoro::Task<bool> setSelectedApplicationContext(SelectedApplicationContext context) = 0;

    // The cloud data source named by the selected context, or none.
    QCoro::Task<std::optional<DataSourceRecord>> currentBusinessApplication();
    // The server data source named by the selected context, else the first one, or none.
    QCoro::Task<std::optional<DataSourceRecord>> currentOstrelApplication();
};

// The data-source menu of the window: which data source and which kind are current.
// The desktop menu bar implements it; the shell only reads and sets the choice.
class DataSourceMenu {
public:
    virtual ~DataSourceMenu() = default;
    virtual std::optional<DataSourceRecord> currentApplication() const = 0;
    virtual ApplicationType currentApplicationType() const = 0;
    virtual void setCurrentApplication(std::optional<DataSourceRecord> application) = 0;
    // Stores the kind and starts a load of it.
    virtual void setCurrentApplicationType(ApplicationType type) = 0;
};
