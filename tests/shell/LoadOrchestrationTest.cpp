#include "CachedEntry.h"
#include "core/AppExceptions.h"
#include "core/Clock.h"
#include "shell/ApplicationNotifier.h"
#include "shell/AtelionServices.h"
#include "shell/DesktopLoading.h"
#include "shell/EntryCacheNotifier.h"
#include "shell/OfflineNotifier.h"
#include "shell/ShellHolders.h"
#include "shell/WindowScope.h"

#include "support/Async.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <deque>

namespace {

// Note: QCoro moves a non-const lvalue given to co_return, so the fakes return copies
// of their members.
class FakeCatalog : public DataSourceCatalog {
public:
    QList<DataSourceRecord> business;
    QList<DataSourceRecord> ostrel;
    std::optional<SelectedApplicationContext> context;
    int contextReads = 0;

    QCoro::Task<QList<DataSourceRecord>> getAllBusinessApplications() override { co_return QList<DataSourceRecord>(business); }
    QCoro::Task<QList<DataSourceRecord>> getAllOstrelApplications() override { co_return QList<DataSourceRecord>(ostrel); }
    QCoro::Task<std::optional<SelectedApplicationContext>> getSelectedApplicationContext() override
    {
        ++contextReads;
        co_return std::optional<SelectedApplicationContext>(context);
    }
    QCoro::Task<bool> setSelectedApplicationContext(SelectedApplicationContext c) override
    {
        context = c;
        co_return true;
    }
};

// Each step answers its queued outcome; a step with a gate waits until the test opens it.
struct Step {
    std::shared_ptr<Completer<bool>> gate;
    LoadResult result;
    std::exception_ptr error;
};

QCoro::Task<LoadResult> play(std::deque<Step>& steps, int& calls)
{
    ++calls;
    if (steps.empty()) {
        co_return LoadResult::ok();
    }
    Step step = steps.front();
    steps.pop_front();
    if (step.gate) {
        co_await step.gate->future();
    }
    if (step.error) {
        std::rethrow_exception(step.error);
    }
    co_return step.result;
}

class FakeServer : public ServerDataSourceLoader {
public:
    bool cacheReady = false;
    bool canOffline = true;
    std::deque<Step> preLoginSteps;
    std::deque<Step> dataSteps;
    int preLogins = 0;
    int dataLoads = 0;
    QList<int> refreshes;
    QString currentId;

    QCoro::Task<bool> isCacheReady(const DataSourceRecord&) override { co_return cacheReady; }
    QCoro::Task<bool> userCanAccessOffline(const DataSourceRecord&) override { co_return canOffline; }
    void setCurrentOstrelAppId(const QString& id) override { currentId = id; }
    QCoro::Task<LoadResult> loadPreLogin() override { return play(preLoginSteps, preLogins); }
    QCoro::Task<LoadResult> loadData() override { return play(dataSteps, dataLoads); }
    void scheduleBackgroundRefresh(const DataSourceRecord&, int generation) override { refreshes << generation; }
};

class FakeCloud : public CloudDataSourceLoader {
public:
    bool cacheReady = false;
    std::deque<Step> preLoginSteps;
    std::deque<Step> dataSteps;
    int preLogins = 0;
    int dataLoads = 0;
    QList<int> refreshes;

    QCoro::Task<bool> isCacheReady(const DataSourceRecord&) override { co_return cacheReady; }
    QCoro::Task<bool> userCanAccessOffline(const DataSourceRecord&) override { co_return false; }
    QCoro::Task<LoadResult> loadPreLogin(const PreLoginOptions&) override { return play(preLoginSteps, preLogins); }
    QCoro::Task<LoadResult> loadData() override { return play(dataSteps, dataLoads); }
    void scheduleBackgroundRefresh(bool, int generation, const DataSourceRecord&) override { refreshes << generation; }
    void markEmergencyKeyChecked() override {}
};

class FakeMenu : public DataSourceMenu {
public:
    std::optional<DataSourceRecord> current;
    ApplicationType type = ApplicationType::Startup;
    std::function<void(ApplicationType)> onType;
    std::optional<DataSourceRecord> currentApplication() const override { return current; }
    ApplicationType currentApplicationType() const override { return type; }
    void setCurrentApplication(std::optional<DataSourceRecord> application) override { current = application; }
    void setCurrentApplicationType(ApplicationType t) override
    {
        type = t;
        if (onType) {
            onType(t);
        }
    }
};

const DataSourceRecord kServer{ApplicationType::Ostrel, QStringLiteral("srv-1"), QStringLiteral("u1"), 0,
                               QStringLiteral("https://srv.example"), QStringLiteral("Server")};
const DataSourceRecord kCloud{ApplicationType::Cloud, QStringLiteral("cl-1"), QStringLiteral("u2"), 0,
                              QStringLiteral("cloud.example"), QStringLiteral("Cloud")};

std::shared_ptr<Completer<bool>> gate()
{
    return std::make_shared<Completer<bool>>();
}

class LoadOrchestration : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::setInstance(&clock);
        TimerFactory::setInstance(&timers);
        registerShellModels();
        scope.createModels();
        scope.setMenu(&menu);
        WindowScope::setMain(&scope);
        auto& env = container.read(loadEnvironmentProvider);
        env.catalog = &catalog;
        env.cloud = &cloud;
        env.server = &server;
        env.startupLandingPage = [this] { return landingPage; };
        env.writeAdvanced = [this](const QString& line) { advancedLog << line; };
        menu.onType = [this](ApplicationType t) { view().loadView(t); };
    }
    void TearDown() override
    {
        baseSub.close();
        loaderSub.close();
        WindowScope::setMain(nullptr);
        TimerFactory::setInstance(nullptr);
        Clock::setInstance(nullptr);
    }

    BaseViewNotifier& view()
    {
        if (!baseSub.isOpen()) {
            baseSub = container.listen<BaseViewNotifier>(baseViewNotifierProvider, [this](BaseViewNotifier& n) {
                seen << n.state();
            });
        }
        return container.read(baseViewNotifierProvider);
    }
    // Settles a fresh view at the start page (no data source registered yet). The
    // orchestrator is watched, as the desktop base view watches it.
    void startAtStartupPage()
    {
        loaderSub = container.listen<DesktopLoadingNotifier>(desktopLoadingNotifierProvider, [](DesktopLoadingNotifier&) {});
        view();
        ASSERT_TRUE(waitUntil([&] { return view().state() == BaseViewState::data(ApplicationType::Startup); }));
        seen.clear();
    }
    OfflineNotifier& offline() { return *scope.model<OfflineNotifier>(); }
    bool sawLoading() const
    {
        return std::any_of(seen.begin(), seen.end(), [](const BaseViewState& s) { return s.kind == BaseViewState::Kind::Loading; });
    }

    ManualClock clock{0};
    ManualTimerFactory timers{clock};
    ProviderContainer container;
    WindowScope scope{container};
    FakeMenu menu;
    FakeCatalog catalog;
    FakeCloud cloud;
    FakeServer server;
    std::optional<QString> landingPage;
    QStringList advancedLog;
    Subscription baseSub;
    Subscription loaderSub;
    QList<BaseViewState> seen;
};

} // namespace

TEST_F(LoadOrchestration, WithNoDataSourcesTheViewShowsTheStartPage)
{
    view();
    ASSERT_TRUE(waitUntil([&] { return view().state().kind == BaseViewState::Kind::Data; }));
    EXPECT_EQ(view().state().type, ApplicationType::Startup);
    EXPECT_EQ(catalog.contextReads, 0) << "no selected context is read without data sources";
}

TEST_F(LoadOrchestration, LastUsedDataSourceIsMadeCurrentAndLoaded)
{
    catalog.ostrel = {kServer};
    catalog.context = SelectedApplicationContext{kServer.id, kServer.address, kServer.userId, 3};
    view();
    ASSERT_TRUE(waitUntil([&] { return server.dataLoads == 1; }));
    EXPECT_EQ(menu.current, kServer);
    EXPECT_EQ(menu.type, ApplicationType::Ostrel);
    timers.advanceMs(kMinimumLoadingMs);
    EXPECT_EQ(view().state(), BaseViewState::data(ApplicationType::Ostrel));
    EXPECT_TRUE(container.read(atelionServicesProvider).isOstrel);
    EXPECT_EQ(server.currentId, kServer.id);
}

TEST_F(LoadOrchestration, StartPageChoices)
{
    struct Case {
        std::optional<QString> landing;
        std::optional<SelectedApplicationContext> context;
        std::optional<ApplicationType> expectedBuild;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, ApplicationType::Startup},                    // last used, no row
        {QStringLiteral("unknown-id"), std::nullopt, ApplicationType::Startup},    // no such data source
        {kCloud.id, std::nullopt, std::nullopt},                                   // a data source: its load runs
    };
    for (const auto& c : cases) {
        LandingPageUtils utils{[&] { return c.landing; }, std::nullopt, std::nullopt};
        catalog.business = {kCloud};
        catalog.context = c.context;
        landingPage = c.landing;
        BaseViewNotifier notifier(container.read(loadEnvironmentProvider));
        EXPECT_EQ(runTask(notifier.build()), c.expectedBuild);
    }
    EXPECT_EQ(menu.type, ApplicationType::Cloud);
    // The data source's load runs in the window's view: let it finish (it waits its
    // minimum loading time), so that no load is left suspended when the test ends.
    EXPECT_TRUE(waitUntil([&] {
        timers.advanceMs(kMinimumLoadingMs);
        return view().state().kind != BaseViewState::Kind::Loading && timers.pendingCount() == 0;
    }));
    ASSERT_TRUE(catalog.context.has_value());
    EXPECT_EQ(catalog.context->type, 2);

    struct LandingCase {
        std::optional<QString> stored;
        StartupLandingPageType expected;
    };
    for (const auto& c : {LandingCase{std::nullopt, StartupLandingPageType::LastUsed},
                          LandingCase{QStringLiteral("1"), StartupLandingPageType::LastUsed},
                          LandingCase{QStringLiteral(""), StartupLandingPageType::DataSource},
                          LandingCase{QStringLiteral("abc"), StartupLandingPageType::DataSource}}) {
        LandingPageUtils utils{[&] { return c.stored; }, std::nullopt, std::nullopt};
        EXPECT_EQ(utils.getStartupLandingPageType(), c.expected);
    }
}

TEST_F(LoadOrchestration, OfTwoLoadsInARowOnlyTheSecondOutcomeIsApplied)
{
    startAtStartupPage();
    catalog.ostrel = {kServer};
    auto first = gate();
    auto second = gate();
    server.dataSteps.push_back({first, LoadResult::ok(), nullptr});
    server.dataSteps.push_back(
        {second, LoadResult::fail(LoadError::enumValue(LoadError::Kind::OstrelForbidResultReason, 1)), nullptr});
    view().loadView(ApplicationType::Ostrel);
    view().loadView(ApplicationType::Ostrel);
    ASSERT_EQ(server.dataLoads, 2);
    second->complete(true); // the newer load finishes first
    timers.advanceMs(kMinimumLoadingMs);
    ASSERT_EQ(view().state().kind, BaseViewState::Kind::Error);
    first->complete(true); // the older one finishes later with success: dropped
    timers.advanceMs(kMinimumLoadingMs);
    EXPECT_EQ(view().state().kind, BaseViewState::Kind::Error);
    EXPECT_EQ(view().state().error.code, 1);
}

TEST_F(LoadOrchestration, ALoadStartedWhileLockedWaitsAndTheUnlockLoadWins)
{
    startAtStartupPage();
    catalog.ostrel = {kServer};
    auto& lock = container.read(appLockStateNotifierProvider);
    lock.setLockApp(true);
    view().loadView(ApplicationType::Ostrel);
    EXPECT_EQ(server.preLogins, 0) << "nothing runs while locked";
    EXPECT_EQ(view().state().kind, BaseViewState::Kind::Loading);

    lock.setLockApp(false); // the waiting load goes on...
    view().loadView(ApplicationType::Ostrel); // ...and the unlock starts the one that counts
    timers.advanceMs(kMinimumLoadingMs);
    EXPECT_EQ(server.preLogins, 2) << "the superseded load still runs its steps";
    EXPECT_EQ(view().state(), BaseViewState::data(ApplicationType::Ostrel));
}

TEST_F(LoadOrchestration, ALockDuringALoadDropsItsResult)
{
    startAtStartupPage();
    catalog.ostrel = {kServer};
    auto g = gate();
    server.dataSteps.push_back({g, LoadResult::ok(), nullptr});
    view().loadView(ApplicationType::Ostrel);
    ASSERT_EQ(server.dataLoads, 1);
    container.read(appLockStateNotifierProvider).setLockApp(true);
    g->complete(true);
    timers.advanceMs(kMinimumLoadingMs);
    EXPECT_EQ(view().state().kind, BaseViewState::Kind::Loading) << "the state stays until the next load";
    EXPECT_FALSE(container.read(desktopLoadingNotifierProvider).state().loading);
}

TEST_F(LoadOrchestration, ANetworkLoadShowsLoadingForAtLeast500Ms)
{
    startAtStartupPage();
    catalog.ostrel = {kServer};
    view().loadView(ApplicationType::Ostrel);
    EXPECT_EQ(view().state().kind, BaseViewState::Kind::Loading);
    EXPECT_TRUE(container.read(desktopLoadingNotifierProvider).state().loading);
    timers.advanceMs(kMinimumLoadingMs - 1);
    EXPECT_EQ(view().state().kind, BaseViewState::Kind::Loading);
    timers.advanceMs(1);
    EXPECT_EQ(view().state(), BaseViewState::data(ApplicationType::Ostrel));
    const auto loading = container.read(desktopLoadingNotifierProvider).state();
    EXPECT_EQ(loading.toString().toStdString(), std::string("DesktopLoading(loading: false, isOffline: false, applicationType: "
                                                 "ApplicationType.Ostrel, dataSourceId: srv-1, cacheHydrated: true, "
                                                 "backgroundRefreshing: false)"));
}

TEST_F(LoadOrchestration, ACacheFirstLoadNeverShowsLoadingAndSchedulesARefresh)
{
    startAtStartupPage();
    catalog.ostrel = {kServer};
    catalog.context = SelectedApplicationContext{kServer.id, kServer.address, kServer.userId, 3};
    menu.current = kServer;
    server.cacheReady = true;
    runTask(view().loadView(ApplicationType::Ostrel));
    EXPECT_FALSE(sawLoading());
    EXPECT_EQ(view().state(), BaseViewState::data(ApplicationType::Ostrel));
    EXPECT_EQ(timers.pendingCount(), 0) << "no minimum loading time";
    EXPECT_TRUE(offline().useLocalCache()) << "stays set until the background refresh starts";
    const auto loading = container.read(desktopLoadingNotifierProvider).state();
    EXPECT_TRUE(loading.cacheHydrated);
    EXPECT_TRUE(loading.backgroundRefreshing);
    EXPECT_EQ(server.refreshes, (QList<int>{1}));
}

TEST_F(LoadOrchestration, ServerReauthGivesReconnectingAndMarksTheSourceDisconnected)
{
    startAtStartupPage();
    catalog.ostrel = {kServer};
    // Directly, and nested inside another error.
    std::exception_ptr nested;
    try {
        try {
            throw OstrelReauthRequiredException(kServer.id);
        } catch (...) {
            std::throw_with_nested(std::runtime_error("http client failure"));
        }
    } catch (...) {
        nested = std::current_exception();
    }
    for (auto error : {std::make_exception_ptr(OstrelReauthRequiredException(kServer.id)), nested}) {
        offline().setIsDisconnected(false);
        server.preLoginSteps.push_back({nullptr, LoadResult::ok(), error});
        view().loadView(ApplicationType::Ostrel);
        timers.advanceMs(kMinimumLoadingMs);
        ASSERT_EQ(view().state().kind, BaseViewState::Kind::Error);
        EXPECT_EQ(view().state().error.kind, LoadError::Kind::Text);
        EXPECT_EQ(view().state().error.text, kOstrelReconnecting);
        EXPECT_TRUE(offline().isDisconnected());
    }
    // Any other error ends the load with that error.
    server.preLoginSteps.push_back({nullptr, LoadResult::ok(), std::make_exception_ptr(std::runtime_error("other"))});
    view().loadView(ApplicationType::Ostrel);
    ASSERT_EQ(view().state().kind, BaseViewState::Kind::Error);
    EXPECT_TRUE(view().state().error.holds<std::runtime_error>());
}

TEST_F(LoadOrchestration, CloudLoadsPendingCacheFirstFallbackAndMissingContext)
{
    startAtStartupPage();
    catalog.business = {kCloud};
    catalog.context = SelectedApplicationContext{kCloud.id, kCloud.address, kCloud.userId, 2};
    menu.current = kCloud;

    // A failed cache-first data load is logged and retried over the network.
    cloud.cacheReady = true;
    cloud.dataSteps.push_back({nullptr, LoadResult::ok(), std::make_exception_ptr(std::runtime_error("corrupt cache"))});
    runTask(view().loadView(ApplicationType::Cloud));
    EXPECT_EQ(view().state(), BaseViewState::data(ApplicationType::Cloud));
    EXPECT_EQ(cloud.preLogins, 2);
    EXPECT_EQ(cloud.dataLoads, 2);
    ASSERT_EQ(advancedLog.size(), 1);
    EXPECT_TRUE(advancedLog[0].startsWith("DesktopLoadingNotifier: cache-first Varnex load failed: corrupt cache"));
    EXPECT_FALSE(container.read(atelionServicesProvider).isOstrel);

    // A data source awaiting approval is never read from the cache.
    catalog.business[0].status = 1;
    menu.current = catalog.business[0];
    cloud.preLoginSteps.push_back({nullptr, LoadResult::fail(LoadError::enumValue(LoadError::Kind::ApplicationStatus, 1)), nullptr});
    const int dataLoads = cloud.dataLoads;
    view().loadView(ApplicationType::Cloud);
    timers.advanceMs(kMinimumLoadingMs);
    EXPECT_EQ(view().state().error.kind, LoadError::Kind::ApplicationStatus);
    EXPECT_EQ(cloud.dataLoads, dataLoads);

    // A missing encryption context marks the data source disconnected.
    cloud.cacheReady = false;
    cloud.dataSteps.push_back(
        {nullptr, LoadResult::fail(LoadError::ofException(std::make_exception_ptr(MissingBusinessContextException(kCloud.id)))), nullptr});
    catalog.business[0].status = 0;
    view().loadView(ApplicationType::Cloud);
    timers.advanceMs(kMinimumLoadingMs);
    EXPECT_TRUE(view().state().error.holds<MissingBusinessContextException>());
    EXPECT_TRUE(offline().isDisconnected());
}

TEST_F(LoadOrchestration, OtherKindsSucceedAtOnceAndWaitOnALanguageChange)
{
    startAtStartupPage();
    view().loadView(ApplicationType::Settings, LoadViewOptions{std::nullopt, true, false, std::nullopt});
    EXPECT_EQ(view().state().kind, BaseViewState::Kind::Loading);
    timers.advanceMs(kMinimumLoadingMs);
    EXPECT_EQ(view().state(), BaseViewState::data(ApplicationType::Settings));
    const auto loading = container.read(desktopLoadingNotifierProvider).state();
    EXPECT_EQ(loading.applicationType, ApplicationType::Settings);
    EXPECT_FALSE(loading.dataSourceId.has_value());
}

TEST_F(LoadOrchestration, TheOrchestratorLivesWhilePinnedByALoadOnly)
{
    startAtStartupPage();
    loaderSub.close();
    catalog.ostrel = {kServer};
    auto g = gate();
    server.dataSteps.push_back({g, LoadResult::ok(), nullptr});
    view().loadView(ApplicationType::Ostrel);
    QCoreApplication::processEvents();
    ASSERT_TRUE(container.exists(desktopLoadingNotifierProvider));
    auto* loader = &container.read(desktopLoadingNotifierProvider);
    EXPECT_EQ(loader->pinCount(), 1);
    g->complete(true);
    timers.advanceMs(kMinimumLoadingMs);
    QCoreApplication::processEvents();
    EXPECT_FALSE(container.exists(desktopLoadingNotifierProvider));
}


TEST_F(LoadOrchestration, DecryptedEntriesAreReleasedWithTheirDataSourceAndOnLock)
{
    startAtStartupPage();
    catalog.ostrel = {kServer};
    catalog.business = {kCloud};
    auto& cache = container.read(entryCacheNotifierProvider);
    auto entry = cachedEntry(QStringLiteral("e1"), QStringLiteral("E"), false);
    auto fill = [&] { cache.replaceAll({entry}); };

    catalog.context = SelectedApplicationContext{kServer.id, kServer.address, kServer.userId, 3};
    server.cacheReady = true;
    runTask(view().loadView(ApplicationType::Ostrel));
    fill();
    runTask(view().loadView(ApplicationType::Ostrel)); // the same data source: kept
    EXPECT_EQ(cache.getAllEntries().size(), 1);

    catalog.context = SelectedApplicationContext{kCloud.id, kCloud.address, kCloud.userId, 2};
    view().loadView(ApplicationType::Cloud); // another data source: released
    EXPECT_TRUE(cache.getAllEntries().isEmpty());
    timers.advanceMs(kMinimumLoadingMs);

    fill();
    container.read(appLockStateNotifierProvider).setLockApp(true);
    EXPECT_TRUE(cache.getAllEntries().isEmpty()) << "nothing decrypted stays behind the lock";
}
