#pragma once

#include "shell/DataSourceMenu.h"
#include "shell/LoadResult.h"

#ifndef Q_MOC_RUN // moc cannot read the C++20 library headers
#include <QCoroTask>
#endif

#include <optional>

// The cloud side of a data-source load: what the orchestration asks of the cloud
// login, the data load, the local store and the background refresh.
class CloudDataSourceLoader {
public:
    struct PreLoginOptions {
        bool forcePromptLoginUnlocked = false;
        std::optional<int> businessForbidReason;
        std::optional<int> lockedSpaceReason;
        bool useSessionGate = true;
    };

    virtual ~CloudDataSourceLoader() = default;
    // The local store holds a usable cache (offline user, settings, a vault); by default
    // the local store facade's answer for the data source's id and user.
    virtual QCoro::Task<bool> isCacheReady(const DataSourceRecord& application);
    // The stored user of the data source may work offline.
    virtual QCoro::Task<bool> userCanAccessOffline(const DataSourceRecord& application) = 0;
    virtual QCoro::Task<LoadResult> loadPreLogin(const PreLoginOptions& options) = 0;
    virtual QCoro::Task<LoadResult> loadData() = 0;
    virtual void scheduleBackgroundRefresh(bool forcePromptLoginUnlocked, int refreshGeneration,
                                           const DataSourceRecord& application) = 0;
    virtual void markEmergencyKeyChecked() = 0;
};

// The server side of a data-source load.
class ServerDataSourceLoader {
public:
    virtual ~ServerDataSourceLoader() = default;
    // The stored server user, user entity and at least one vault exist; by default the
    // local store facade's answer for the data source's id and user.
    virtual QCoro::Task<bool> isCacheReady(const DataSourceRecord& application);
    // False only when the stored user entity's offline mode is exactly 0.
    virtual QCoro::Task<bool> userCanAccessOffline(const DataSourceRecord& application) = 0;
    virtual void setCurrentOstrelAppId(const QString& id) = 0;
    virtual QCoro::Task<LoadResult> loadPreLogin() = 0;
    virtual QCoro::Task<LoadResult> loadData() = 0;
    virtual void scheduleBackgroundRefresh(const DataSourceRecord& application, int refreshGeneration) = 0;
};
