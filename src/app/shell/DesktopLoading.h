#pragma once

#include "core/Clock.h"
#include "models/ApplicationType.h"
#include "shell/Container.h"
#include "shell/DataSourceLoaders.h"
#include "shell/NotifierPin.h"

#ifndef Q_MOC_RUN // moc cannot read the C++20 library headers
#include <QCoroTask>
#endif
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class OfflineNotifier;
class WindowScope;

// The bookkeeping of the running data-source load.
struct DesktopLoading {
    bool loading = false;
    std::optional<bool> isOffline;
    std::optional<ApplicationType> applicationType;
    std::optional<QString> dataSourceId;
    bool cacheHydrated = false;
    bool backgroundRefreshing = false;

    bool operator==(const DesktopLoading&) const = default;
    QString toString() const;
};

// What a load needs besides the state holders: the registry, the two back-end
// loaders and the window-level hooks. Filled in at start-up.
struct LoadEnvironment {
    DataSourceCatalog* catalog = nullptr;
    CloudDataSourceLoader* cloud = nullptr;
    ServerDataSourceLoader* server = nullptr;
    // The start-page preference "startupLandingPage" (absent when not stored).
    std::function<std::optional<QString>()> startupLandingPage;
    // A one-off connectivity check: true when there is no network at all.
    std::function<QCoro::Task<bool>()> checkNoNetwork;
    // Closes any open overlay dialog before a load.
    std::function<QCoro::Task<>()> dismissOverlays;
    // The policy step that runs before every load (forced idle lock, clipboard limit).
    std::function<QCoro::Task<>()> showPolicyError;
    // An advanced log line.
    std::function<void(const QString&)> writeAdvanced;
    // The window whose menu and models the load uses (the main window when null).
    std::function<WindowScope*()> scope;
};

inline const Provider<LoadEnvironment> loadEnvironmentProvider{
    QStringLiteral("loadEnvironmentProvider"), false, [](Ref&) { return std::make_shared<LoadEnvironment>(); }};

inline constexpr qint64 kMinimumLoadingMs = 500;

// Runs the login and data load of the current kind; see BaseViewNotifier.
class DesktopLoadingNotifier : public StateNotifier<DesktopLoading>, public NotifierPin {
public:
    explicit DesktopLoadingNotifier(LoadEnvironment& env) : NotifierPin(static_cast<NotifierBase&>(*this)), m_env(env) {}

    struct LoadRequest {
        ApplicationType application = ApplicationType::Startup;
        bool didChangeLanguage = false;
        std::optional<int> businessForbidReason;
        bool forcePromptLoginUnlocked = false;
        std::optional<int> lockedSpaceReason;
    };

    QCoro::Task<LoadResult> showLoadingView(LoadRequest request);
    QCoro::Task<> waitUntilUnlocked();
    QCoro::Task<bool> canCacheFirstBoot(ApplicationType type, std::optional<DataSourceRecord> business,
                                        std::optional<DataSourceRecord> ostrel,
                                        std::optional<int> businessForbidReason, std::optional<int> lockedSpaceReason);
    QCoro::Task<bool> userCanAccessOffline(ApplicationType type, std::optional<DataSourceRecord> business,
                                           std::optional<DataSourceRecord> ostrel);
    void beginOstrelCacheHydration(const DataSourceRecord& application);

    int backgroundRefreshGeneration() const { return m_backgroundRefreshGeneration; }
    const std::optional<DataSourceRecord>& currentBusinessApp() const { return m_currentBusinessApp; }
    const std::optional<DataSourceRecord>& currentOstrelApp() const { return m_currentOstrelApp; }

private:
    QCoro::Task<LoadResult> run(LoadRequest request);
    QCoro::Task<LoadResult> loadBusiness(const LoadRequest& request, bool& cacheFirst);
    QCoro::Task<LoadResult> loadOstrel(bool& cacheFirst);
    QCoro::Task<LoadResult> ostrelSteps();
    WindowScope& scope() const;
    OfflineNotifier& offline() const;

    LoadEnvironment& m_env;
    std::optional<DataSourceRecord> m_currentBusinessApp;
    std::optional<DataSourceRecord> m_currentOstrelApp;
    int m_backgroundRefreshGeneration = 0;
};

inline const Provider<DesktopLoadingNotifier> desktopLoadingNotifierProvider{
    QStringLiteral("desktopLoadingNotifierProvider"), true,
    [](Ref& ref) { return std::make_shared<DesktopLoadingNotifier>(ref.read(loadEnvironmentProvider)); }};

// What the main content area shows: loading, a kind (or none yet), or the error of
// the last load.
struct BaseViewState {
    enum class Kind { Loading, Data, Error };
    Kind kind = Kind::Loading;
    std::optional<ApplicationType> type;
    LoadError error;
    QString stackTrace;

    static BaseViewState loading() { return {}; }
    static BaseViewState data(std::optional<ApplicationType> t)
    {
        BaseViewState s;
        s.kind = Kind::Data;
        s.type = t;
        return s;
    }
    static BaseViewState failure(LoadError e)
    {
        BaseViewState s;
        s.kind = Kind::Error;
        s.error = std::move(e);
        return s;
    }
    bool operator==(const BaseViewState& o) const
    {
        return kind == o.kind && type == o.type && error == o.error && stackTrace == o.stackTrace;
    }
};

// The named arguments of BaseViewNotifier::loadView.
struct LoadViewOptions {
    std::optional<int> businessForbidReason;
    bool didChangeLanguage = false;
    bool forcePromptLoginUnlocked = false;
    std::optional<int> lockedSpaceReason;
};

// Starts every load of a kind. A new load cancels the previous one and raises the
// generation, so only the newest load's outcome is applied; a lock cancels the
// running load.
class BaseViewNotifier : public StateNotifier<BaseViewState> {
public:
    explicit BaseViewNotifier(LoadEnvironment& env) : m_env(env) {}

    // Chooses what to show at start; starts the first load when a data source is
    // current. Returns the kind, or none while that load runs.
    QCoro::Task<std::optional<ApplicationType>> build();
    QCoro::Task<> loadView(ApplicationType application, LoadViewOptions options = {});

    int loadGeneration() const { return m_loadGeneration; }

protected:
    void onCreated() override;

private:
    struct CancelToken {
        bool cancelled = false;
    };
    WindowScope* scope() const;

    LoadEnvironment& m_env;
    std::shared_ptr<CancelToken> m_currentLoad;
    int m_loadGeneration = 0;
    Subscription m_lockSubscription;
};

inline const Provider<BaseViewNotifier> baseViewNotifierProvider{
    QStringLiteral("baseViewNotifierProvider"), true,
    [](Ref& ref) { return std::make_shared<BaseViewNotifier>(ref.read(loadEnvironmentProvider)); }};

// The start-page choice: the last used data source or a given one.
enum class StartupLandingPageType { LastUsed, DataSource };

struct LandingPageUtils {
    std::function<std::optional<QString>()> readPreference;
    std::optional<QString> startupLandingPage;
    std::optional<StartupLandingPageType> startupLandingPageType;

    StartupLandingPageType getStartupLandingPageType();
};
