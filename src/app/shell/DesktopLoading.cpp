#include "shell/DesktopLoading.h"

#include "core/AppExceptions.h"
#include "shell/AtelionServices.h"
#include "shell/EntryCacheNotifier.h"
#include "shell/OfflineNotifier.h"
#include "shell/ShellHolders.h"
#include "shell/WindowScope.h"

#include <QPointer>

namespace {

QString boolText(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

const char* applicationTypeName(ApplicationType t)
{
    static const char* names[] = {"DeprecatedSorvane", "DeprecatedPersonal", "Cloud", "Ostrel", "Startup",
                                  "Settings",          "Tools",              "Help",  "Send"};
    return names[static_cast<int>(t)];
}

// Whether the failure is a server re-sign-in request, directly or nested in
// another error.
bool isReauthRequired(std::exception_ptr error)
{
    while (error) {
        try {
            std::rethrow_exception(error);
        } catch (const OstrelReauthRequiredException&) {
            return true;
        } catch (const std::nested_exception& nested) {
            error = nested.nested_ptr();
            continue;
        } catch (...) {
            return false;
        }
    }
    return false;
}

// Awaits the next change of a holder whose state satisfies the test.
template <typename T>
QCoro::Task<> waitFor(ProviderContainer& container, const Provider<T>& provider, std::function<bool(T&)> test)
{
    Completer<bool> done;
    Subscription sub = container.listen<T>(provider, [done, test](T& holder) mutable {
        if (test(holder)) {
            done.complete(true);
        }
    });
    co_await done.future();
}

} // namespace

QString DesktopLoading::toString() const
{
    auto opt = [](const auto& v, auto fn) { return v ? fn(*v) : QStringLiteral("null"); };
    return QStringLiteral("DesktopLoading(loading: ") + boolText(loading) + QStringLiteral(", isOffline: ") +
           opt(isOffline, boolText) + QStringLiteral(", applicationType: ") +
           opt(applicationType,
               [](ApplicationType t) { return QStringLiteral("ApplicationType.") + QLatin1String(applicationTypeName(t)); }) +
           QStringLiteral(", dataSourceId: ") + opt(dataSourceId, [](const QString& s) { return s; }) +
           QStringLiteral(", cacheHydrated: ") + boolText(cacheHydrated) + QStringLiteral(", backgroundRefreshing: ") +
           boolText(backgroundRefreshing) + QStringLiteral(")");
}

StartupLandingPageType LandingPageUtils::getStartupLandingPageType()
{
    if (startupLandingPageType && startupLandingPage) {
        return *startupLandingPageType;
    }
    auto stored = readPreference ? readPreference() : std::nullopt;
    startupLandingPage = stored.value_or(QStringLiteral("1"));
    startupLandingPageType =
        *startupLandingPage == QStringLiteral("1") ? StartupLandingPageType::LastUsed : StartupLandingPageType::DataSource;
    return *startupLandingPageType;
}

// ---- DesktopLoadingNotifier ---------------------------------------------------

WindowScope& DesktopLoadingNotifier::scope() const
{
    WindowScope* s = m_env.scope ? m_env.scope() : WindowScope::main();
    if (s == nullptr) {
        throw std::logic_error("The main window is not ready");
    }
    return *s;
}

OfflineNotifier& DesktopLoadingNotifier::offline() const
{
    auto* model = scope().model<OfflineNotifier>();
    if (model == nullptr) {
        throw std::logic_error("The main window has no connectivity model");
    }
    return *model;
}

QCoro::Task<> DesktopLoadingNotifier::waitUntilUnlocked()
{
    auto& lock = container()->read(appLockStateNotifierProvider);
    if (!lock.isLocked()) {
        co_return;
    }
    co_await waitFor<AppLockStateNotifier>(*container(), appLockStateNotifierProvider,
                                           [](AppLockStateNotifier& l) { return !l.isLocked(); });
}

QCoro::Task<bool> DesktopLoadingNotifier::canCacheFirstBoot(ApplicationType type, std::optional<DataSourceRecord> business,
                                                            std::optional<DataSourceRecord> ostrel,
                                                            std::optional<int> businessForbidReason,
                                                            std::optional<int> lockedSpaceReason)
{
    if (businessForbidReason || lockedSpaceReason) {
        co_return false;
    }
    WindowScope* s = m_env.scope ? m_env.scope() : WindowScope::main();
    if (s == nullptr || m_env.catalog == nullptr) {
        co_return false;
    }
    if (type == ApplicationType::Cloud && m_env.cloud != nullptr) {
        auto app = business;
        if (!app) {
            app = co_await m_env.catalog->currentBusinessApplication();
        }
        if (app && app->status != 1) {
            co_return co_await m_env.cloud->isCacheReady(*app);
        }
    } else if (type == ApplicationType::Ostrel && m_env.server != nullptr) {
        auto app = ostrel;
        if (!app) {
            app = co_await m_env.catalog->currentOstrelApplication();
        }
        if (app && app->status != 1) {
            co_return co_await m_env.server->isCacheReady(*app);
        }
    }
    co_return false;
}

QCoro::Task<bool> DesktopLoadingNotifier::userCanAccessOffline(ApplicationType type,
                                                               std::optional<DataSourceRecord> business,
                                                               std::optional<DataSourceRecord> ostrel)
{
    if (type == ApplicationType::Cloud) {
        auto app = business;
        if (!app && m_env.catalog != nullptr) {
            app = co_await m_env.catalog->currentBusinessApplication();
        }
        if (!app || app->userId.isEmpty() || app->id.isEmpty() || m_env.cloud == nullptr) {
            co_return false;
        }
        co_return co_await m_env.cloud->userCanAccessOffline(*app);
    }
    if (type == ApplicationType::Ostrel) {
        auto app = ostrel;
        if (!app && m_env.catalog != nullptr) {
            app = co_await m_env.catalog->currentOstrelApplication();
        }
        if (!app || app->userId.isEmpty() || m_env.server == nullptr) {
            co_return false;
        }
        co_return co_await m_env.server->userCanAccessOffline(*app);
    }
    co_return true;
}

void DesktopLoadingNotifier::beginOstrelCacheHydration(const DataSourceRecord& application)
{
    update([&](DesktopLoading& s) {
        s.applicationType = ApplicationType::Ostrel;
        s.dataSourceId = application.id;
        s.cacheHydrated = false;
        s.backgroundRefreshing = false;
    });
}

QCoro::Task<LoadResult> DesktopLoadingNotifier::showLoadingView(LoadRequest request)
{
    // Pinned for the whole load, so the orchestrator outlives its watchers.
    co_return co_await withPin<LoadResult>([this, request] { return run(request); });
}

QCoro::Task<LoadResult> DesktopLoadingNotifier::run(LoadRequest request)
{
    co_await waitUntilUnlocked();
    if (m_env.dismissOverlays) {
        co_await m_env.dismissOverlays();
    }
    if (m_env.showPolicyError) {
        co_await m_env.showPolicyError();
    }

    OfflineNotifier& off = offline();
    const bool offlineAtStart = off.isOffline();

    if (!off.forceOffline() && m_env.checkNoNetwork) {
        // Runs beside the load; clears the unreachable mark of an earlier load.
        [](std::function<QCoro::Task<bool>()> check, QPointer<OfflineNotifier> target) -> QCoro::Task<> {
            try {
                const bool noNetwork = co_await check();
                if (target) {
                    target->setIsCurrentSpaceUnreachable(false, noNetwork);
                }
            } catch (...) {
                // A failed check changes nothing.
            }
        }(m_env.checkNoNetwork, QPointer<OfflineNotifier>(&off));
    }

    if (!isDataSourceKind(request.application)) {
        container()->read(entryCacheNotifierProvider).setCurrentDataSource(std::nullopt);
        if (request.didChangeLanguage) {
            co_await TimerFactory::instance().delay(kMinimumLoadingMs);
        }
        update([&](DesktopLoading& s) {
            s.applicationType = request.application;
            s.dataSourceId.reset();
            s.cacheHydrated = false;
            s.backgroundRefreshing = false;
        });
        co_return LoadResult::ok();
    }

    setState(DesktopLoading{true, offlineAtStart, request.application, std::nullopt, false, false});
    const qint64 startMs = Clock::instance().nowMs();
    bool cacheFirst = false;
    LoadResult result;
    if (request.application == ApplicationType::Cloud) {
        result = co_await loadBusiness(request, cacheFirst);
    } else {
        result = co_await loadOstrel(cacheFirst);
    }

    if (!offlineAtStart && !cacheFirst) {
        const qint64 elapsed = Clock::instance().nowMs() - startMs;
        if (elapsed <= kMinimumLoadingMs) {
            co_await TimerFactory::instance().delay(kMinimumLoadingMs - elapsed);
        }
    }
    update([](DesktopLoading& s) { s.loading = false; });
    co_return result;
}

QCoro::Task<LoadResult> DesktopLoadingNotifier::loadBusiness(const LoadRequest& request, bool& cacheFirst)
{
    if (m_env.catalog == nullptr || m_env.cloud == nullptr) {
        throw std::logic_error("No cloud data-source loader registered");
    }
    OfflineNotifier& off = offline();
    m_currentBusinessApp = co_await m_env.catalog->currentBusinessApplication();
    const auto app = m_currentBusinessApp;
    container()->read(atelionServicesProvider).isOstrel = false;
    update([&](DesktopLoading& s) {
        s.dataSourceId = app ? std::optional<QString>(app->id) : std::nullopt;
    });
    container()->read(entryCacheNotifierProvider).setCurrentDataSource(state().dataSourceId);
    ++m_backgroundRefreshGeneration;

    const CloudDataSourceLoader::PreLoginOptions options{request.forcePromptLoginUnlocked, request.businessForbidReason,
                                                         request.lockedSpaceReason, true};
    bool useCache = false;
    if (!request.businessForbidReason && !request.lockedSpaceReason && app && app->status != 1) {
        useCache = co_await m_env.cloud->isCacheReady(*app);
    }

    LoadResult result;
    if (useCache) {
        cacheFirst = true;
        const int refreshGeneration = ++m_backgroundRefreshGeneration;
        if (state().isOffline == false) {
            off.setUseLocalCache(false);
            LoadResult pre = co_await m_env.cloud->loadPreLogin(options);
            if (!pre.success) {
                off.setUseLocalCache(false);
                co_return pre;
            }
        }
        off.setUseLocalCache(true);
        std::exception_ptr failure;
        try {
            result = co_await m_env.cloud->loadData();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            if (m_env.writeAdvanced) {
                m_env.writeAdvanced(QStringLiteral("DesktopLoadingNotifier: cache-first Varnex load failed: ") +
                                    describeError(failure) + QStringLiteral("\n"));
            }
            result = LoadResult::fail(LoadError::ofException(failure));
        }
        if (!result.success) {
            off.setUseLocalCache(false);
        }
        if (result.success && app && state().isOffline == false) {
            m_env.cloud->scheduleBackgroundRefresh(request.forcePromptLoginUnlocked, refreshGeneration, *app);
        } else if (result.success && state().isOffline == true) {
            m_env.cloud->markEmergencyKeyChecked();
        } else if (!result.success) {
            // The cache could not be read: go to the network in the same load.
            result = co_await m_env.cloud->loadPreLogin(options);
            if (result.success) {
                result = co_await m_env.cloud->loadData();
            }
        }
    } else {
        result = co_await m_env.cloud->loadPreLogin(options);
        if (result.success) {
            result = co_await m_env.cloud->loadData();
        }
    }
    if (result.error.holds<MissingBusinessContextException>()) {
        off.setIsDisconnected(true);
    }
    co_return result;
}

QCoro::Task<LoadResult> DesktopLoadingNotifier::ostrelSteps()
{
    std::exception_ptr failure;
    try {
        LoadResult result = co_await m_env.server->loadPreLogin();
        if (result.success) {
            result = co_await m_env.server->loadData();
        }
        if (result.success) {
            update([](DesktopLoading& s) { s.cacheHydrated = true; });
        }
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    if (isReauthRequired(failure)) {
        offline().setIsDisconnected(true);
        co_return LoadResult::fail(LoadError::ofText(kOstrelReconnecting));
    }
    std::rethrow_exception(failure);
}

QCoro::Task<LoadResult> DesktopLoadingNotifier::loadOstrel(bool& cacheFirst)
{
    if (m_env.catalog == nullptr || m_env.server == nullptr) {
        throw std::logic_error("No server data-source loader registered");
    }
    OfflineNotifier& off = offline();
    container()->read(skipForcePromptLoginProvider).setState(std::nullopt);
    m_currentOstrelApp = co_await m_env.catalog->currentOstrelApplication();
    const auto app = m_currentOstrelApp;
    container()->read(atelionServicesProvider).isOstrel = true;
    update([&](DesktopLoading& s) {
        s.dataSourceId = app ? std::optional<QString>(app->id) : std::nullopt;
    });
    container()->read(entryCacheNotifierProvider).setCurrentDataSource(state().dataSourceId);
    if (app) {
        m_env.server->setCurrentOstrelAppId(app->id);
    }
    bool useCache = false;
    if (app && app->status != 1) {
        useCache = co_await m_env.server->isCacheReady(*app);
    }
    if (!useCache) {
        co_return co_await ostrelSteps();
    }
    cacheFirst = true;
    const int refreshGeneration = ++m_backgroundRefreshGeneration;
    off.setUseLocalCache(true);
    std::exception_ptr failure;
    LoadResult result;
    try {
        result = co_await ostrelSteps();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        off.setUseLocalCache(false);
        std::rethrow_exception(failure);
    }
    if (!result.success) {
        off.setUseLocalCache(false);
    }
    if (result.success && app && state().isOffline == false) {
        update([](DesktopLoading& s) { s.backgroundRefreshing = true; });
        m_env.server->scheduleBackgroundRefresh(*app, refreshGeneration);
    }
    co_return result;
}

// ---- BaseViewNotifier ---------------------------------------------------------

WindowScope* BaseViewNotifier::scope() const
{
    return m_env.scope ? m_env.scope() : WindowScope::main();
}

void BaseViewNotifier::onCreated()
{
    [](BaseViewNotifier* self) -> QCoro::Task<> {
        QPointer<NotifierBase> guard(self);
        std::exception_ptr failure;
        std::optional<ApplicationType> result;
        try {
            result = co_await self->build();
        } catch (...) {
            failure = std::current_exception();
        }
        // A load started by build may already have applied its outcome.
        if (!guard || self->state().kind != BaseViewState::Kind::Loading) {
            co_return;
        }
        if (failure) {
            self->setState(BaseViewState::failure(LoadError::ofException(failure)));
        } else {
            self->setState(BaseViewState::data(result));
        }
    }(this);
}

QCoro::Task<std::optional<ApplicationType>> BaseViewNotifier::build()
{
    WindowScope* s = scope();
    if (s == nullptr || s->menu() == nullptr) {
        throw std::logic_error("The main window is not ready");
    }
    if (m_env.catalog == nullptr) {
        throw std::logic_error("No data-source registry registered");
    }
    DataSourceMenu* menu = s->menu();
    const auto business = co_await m_env.catalog->getAllBusinessApplications();
    const auto ostrel = co_await m_env.catalog->getAllOstrelApplications();
    if (business.isEmpty() && ostrel.isEmpty()) {
        co_return ApplicationType::Startup;
    }
    LandingPageUtils landing{m_env.startupLandingPage, std::nullopt, std::nullopt};
    if (landing.getStartupLandingPageType() == StartupLandingPageType::LastUsed) {
        const auto context = co_await m_env.catalog->getSelectedApplicationContext();
        if (!context) {
            co_return ApplicationType::Startup;
        }
        ApplicationType type;
        if (!context->type || !applicationTypeFromIndex(*context->type, type)) {
            co_return ApplicationType::Startup;
        }
        std::optional<DataSourceRecord> current;
        if (type == ApplicationType::Cloud) {
            current = co_await m_env.catalog->currentBusinessApplication();
            menu->setCurrentApplication(current);
        } else if (type == ApplicationType::Ostrel) {
            current = co_await m_env.catalog->currentOstrelApplication();
            menu->setCurrentApplication(current);
        }
        menu->setCurrentApplicationType(type);
        co_return std::nullopt;
    }
    const QString id = landing.startupLandingPage.value_or(QString());
    for (const auto& app : business) {
        if (app.id == id) {
            // The context is stored before the load starts, so the load reads this one.
            co_await m_env.catalog->setSelectedApplicationContext({app.id, app.address, app.userId, 2});
            menu->setCurrentApplication(app);
            menu->setCurrentApplicationType(ApplicationType::Cloud);
            co_return std::nullopt;
        }
    }
    for (const auto& app : ostrel) {
        if (app.id == id) {
            co_await m_env.catalog->setSelectedApplicationContext({app.id, app.address, app.userId, 3});
            menu->setCurrentApplication(app);
            menu->setCurrentApplicationType(ApplicationType::Ostrel);
            co_return std::nullopt;
        }
    }
    co_return ApplicationType::Startup;
}

QCoro::Task<> BaseViewNotifier::loadView(ApplicationType application, LoadViewOptions options)
{
    QPointer<NotifierBase> self(this);
    QPointer<ProviderContainer> container(this->container());
    if (!container) {
        throw std::logic_error("BaseViewNotifier used outside a state container");
    }
    if (m_currentLoad) {
        m_currentLoad->cancelled = true;
    }
    const int generation = ++m_loadGeneration;
    container->read(enforcedSettingsProvider).setState(nullptr);
    // Keeps the orchestrator alive for this call.
    Subscription keepLoader = container->listen<DesktopLoadingNotifier>(desktopLoadingNotifierProvider,
                                                                        [](DesktopLoadingNotifier&) {});
    auto stale = [&] { return !self || !container || generation != m_loadGeneration; };

    std::exception_ptr failure;
    try {
        auto& loader = container->read(desktopLoadingNotifierProvider);
        QPointer<NotifierBase> loaderGuard(&loader);
        std::optional<DataSourceRecord> business;
        std::optional<DataSourceRecord> ostrel;
        if (WindowScope* s = scope(); s != nullptr && s->menu() != nullptr) {
            if (auto current = s->menu()->currentApplication()) {
                (current->kind == ApplicationType::Cloud ? business : ostrel) = current;
            }
        }
        const bool cacheFirst = co_await loader.canCacheFirstBoot(application, business, ostrel,
                                                                  options.businessForbidReason, options.lockedSpaceReason);
        if (stale() || !loaderGuard) {
            co_return;
        }
        bool offlineCapable = false;
        if (state().kind == BaseViewState::Kind::Data && state().type == application && isDataSourceKind(application)) {
            offlineCapable = co_await loader.userCanAccessOffline(application, business, ostrel);
            if (stale() || !loaderGuard) {
                co_return;
            }
        }
        if (!cacheFirst && !offlineCapable) {
            setState(BaseViewState::loading());
        }
        if (!m_lockSubscription.isOpen()) {
            m_lockSubscription = container->listen<AppLockStateNotifier>(
                appLockStateNotifierProvider,
                [this](AppLockStateNotifier& lock) {
                    if (!lock.isLocked()) {
                        return;
                    }
                    if (m_currentLoad) {
                        m_currentLoad->cancelled = true;
                    }
                    // Decrypted entries are not kept behind the lock.
                    if (this->container() != nullptr) {
                        this->container()->read(entryCacheNotifierProvider).clear();
                    }
                },
                true);
        }
        auto token = std::make_shared<CancelToken>();
        m_currentLoad = token;
        const LoadResult result = co_await loader.showLoadingView(
            {application, options.didChangeLanguage, options.businessForbidReason, options.forcePromptLoginUnlocked,
             options.lockedSpaceReason});
        // A cancelled load never delivers its result.
        if (stale() || token->cancelled) {
            co_return;
        }
        setState(result.success ? BaseViewState::data(application) : BaseViewState::failure(result.error));
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (stale()) {
        co_return;
    }
    setState(BaseViewState::failure(LoadError::ofException(failure)));
}
