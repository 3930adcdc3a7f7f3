#include "CachedEntry.h"
#include "core/Clock.h"
#include "shell/ApplicationNotifier.h"
#include "shell/DataSourceMenu.h"
#include "shell/NavigationHistory.h"
#include "shell/RootModels.h"
#include "shell/ShellHolders.h"
#include "core/PlatformColorScheme.h"
#include "shell/ThemeState.h"
#include "shell/WindowScope.h"

#include "support/Async.h"

#include <gtest/gtest.h>

namespace {

struct CloudVault {
    QString id;
};
struct ServerVault {
    QString id;
};

class Menu : public DataSourceMenu {
public:
    std::optional<DataSourceRecord> current;
    std::optional<DataSourceRecord> currentApplication() const override { return current; }
    ApplicationType currentApplicationType() const override { return ApplicationType::Startup; }
    void setCurrentApplication(std::optional<DataSourceRecord> a) override { current = a; }
    void setCurrentApplicationType(ApplicationType) override {}
};

DataSourceRecord source(ApplicationType kind, const char* id)
{
    return DataSourceRecord{kind, QString::fromUtf8(id), {}, 0, {}, {}};
}

NavigationHistoryEntry place(const char* app, const char* vault, std::optional<QString> entry = std::nullopt)
{
    NavigationHistoryEntry e;
    e.applicationId = QString::fromUtf8(app);
    e.vaultId = QString::fromUtf8(vault);
    e.entryId = std::move(entry);
    return e;
}

} // namespace

template <>
struct VaultKindOf<CloudVault> {
    static constexpr VaultKind value = VaultKind::Cloud;
};
template <>
struct VaultKindOf<ServerVault> {
    static constexpr VaultKind value = VaultKind::Server;
};

TEST(RootModels, AllRegisteredModelsExistOnceInTableOrder)
{
    ASSERT_EQ(RootModels::tableOrder().size(), 50);
    registerShellModels();
    // A later layer's model registered now still comes in its table position.
    RootModels::registerFactory(QStringLiteral("VaultModel"), [] { return std::make_unique<QObject>(); });
    RootModels::registerFactory(QStringLiteral("MobileMenuController"), [] { return std::make_unique<QObject>(); });
    RootModels one;
    RootModels two;
    RootModels::unregisterFactory(QStringLiteral("VaultModel"));
    RootModels::unregisterFactory(QStringLiteral("MobileMenuController"));
    EXPECT_EQ(one.createdNames(), (QStringList{"VaultModel", "OfflineNotifier", "ApplicationNotifier", "MobileMenuController"}));
    EXPECT_NE(one.model<ApplicationNotifier>(), nullptr);
    EXPECT_NE(one.model<ApplicationNotifier>(), two.model<ApplicationNotifier>()) << "each window has its own";
}

TEST(ApplicationNotifier, RemembersThePlaceOfTheCurrentDataSource)
{
    Menu menu;
    ApplicationNotifier notifier([&] { return &menu; });
    int told = 0;
    QObject::connect(&notifier, &ApplicationNotifier::changed, [&] { ++told; });

    // Same id in both lists: one state.
    notifier.addAppState({source(ApplicationType::Cloud, "a")}, {source(ApplicationType::Ostrel, "a"), source(ApplicationType::Ostrel, "b")});
    EXPECT_EQ(notifier.appStates().size(), 2u);
    EXPECT_EQ(told, 1);

    // No current data source: nothing changes, listeners still hear it.
    auto entry = cachedEntry(QStringLiteral("e"), {}, false);
    notifier.setCurrentAppStateEntry(entry);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(notifier.getAppStateBySpaceId(QStringLiteral("a"))->entry, nullptr);

    menu.current = source(ApplicationType::Cloud, "a");
    notifier.setCurrentAppStateEntry(entry);
    notifier.setCurrentAppStateVault(CloudVault{QStringLiteral("v1")});
    notifier.setCurrentAppStateVault(ServerVault{QStringLiteral("v2")});
    notifier.setCurrentAppStateVault(42); // another kind: ignored
    AppState* state = notifier.getCurrentAppState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(std::any_cast<CloudVault>(state->vault).id, QStringLiteral("v1"));
    EXPECT_EQ(std::any_cast<ServerVault>(state->ostrelVault).id, QStringLiteral("v2"));
    EXPECT_EQ(state->entry, entry);

    notifier.setCurrentAppStateMenuIndex(MenuIndex::otps);
    EXPECT_EQ(state->menuIndex, MenuIndex::otps);
    EXPECT_EQ(state->entry, nullptr);

    // A second add keeps the selections.
    notifier.addAppState({source(ApplicationType::Cloud, "a")}, {});
    EXPECT_EQ(notifier.getCurrentAppState()->menuIndex, MenuIndex::otps);
}

TEST(ApplicationNotifier, TheUnlockGateReleasesEachWaiterOnce)
{
    ApplicationNotifier notifier;
    int first = 0;
    int second = 0;
    auto wait = [](ApplicationNotifier& n, int& count) -> QCoro::Task<> {
        co_await n.unlockGate();
        ++count;
    };
    wait(notifier, first);
    wait(notifier, first);
    notifier.resetCompleter(); // still pending: nothing happens to the waiters
    EXPECT_EQ(first, 0);
    notifier.complete();
    notifier.complete();
    EXPECT_EQ(first, 2);
    notifier.resetCompleter();
    wait(notifier, second);
    EXPECT_EQ(second, 0);
    notifier.complete();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 2);
    notifier.dispatchReloadAppListController(); // nobody listening: no failure
}

TEST(ShellHolders, SurfacesIntentsAndSections)
{
    DesktopSurfaceNotifier surfaces;
    int told = 0;
    QObject::connect(&surfaces, &NotifierBase::changed, [&] { ++told; });
    surfaces.toggle(DesktopSurfaceType::settings);
    EXPECT_EQ(surfaces.state(), DesktopSurfaceType::settings);
    surfaces.open(DesktopSurfaceType::settings);
    EXPECT_EQ(told, 1) << "opening the open surface tells nobody";
    surfaces.toggle(DesktopSurfaceType::tools);
    EXPECT_EQ(surfaces.state(), DesktopSurfaceType::tools);
    surfaces.toggle(DesktopSurfaceType::tools);
    EXPECT_EQ(surfaces.state(), std::nullopt);

    AppLaunchIntentController intents;
    intents.emitIntent({true, QStringLiteral("app"), QStringLiteral("e1"), QStringLiteral("v1"), false});
    EXPECT_TRUE(intents.getIntent(true).has_value());
    EXPECT_FALSE(intents.getIntent(false).has_value());
    EXPECT_EQ(intents.consumeValue("vaultId", std::nullopt, {"entryId"}), std::nullopt);
    EXPECT_TRUE(intents.state()->consumedKeys.isEmpty());
    EXPECT_EQ(intents.consumeValue("vaultId", QStringLiteral("v1"), {"entryId"}), QStringLiteral("v1"));
    EXPECT_TRUE(intents.state().has_value());
    EXPECT_EQ(intents.consumeValue("entryId", QStringLiteral("e1"), {"entryId"}), QStringLiteral("e1"));
    EXPECT_FALSE(intents.state().has_value());

    MenuIndexes sections;
    QList<MenuIndex> left;
    QObject::connect(&sections, &MenuIndexes::sectionLeft, [&](MenuIndex m) { left << m; });
    sections.setMenuIndex(MenuIndex::vaults);
    sections.setMenuIndex(MenuIndex::administration);
    sections.setMenuIndex(MenuIndex::administration);
    sections.setMenuIndex(MenuIndex::vaults);
    EXPECT_EQ(left, (QList<MenuIndex>{MenuIndex::administration, MenuIndex::administration}));

    DesktopFullScreenNotifier fullScreen;
    fullScreen.setFullScreen(nullptr);
    EXPECT_FALSE(fullScreen.isFullScreen());
}

TEST(ThemeState, TheModeSelectsColoursAndBrightness)
{
    ProviderContainer container;
    Brightness platform = Brightness::dark;
    setPlatformBrightnessSource([&] { return platform; });
    auto sub = container.listen<ComputedValue<AppThemeData>>(themeDataProvider, [](auto&) {});
    auto& mode = container.read(themeModeNotifierProvider);
    auto& desktop = container.read(platformBrightnessProvider);
    struct Case {
        ThemeMode mode;
        Brightness platform;
        Brightness expected;
    };
    for (const auto& c : {Case{ThemeMode::dark, Brightness::light, Brightness::dark},
                          Case{ThemeMode::light, Brightness::dark, Brightness::light},
                          Case{ThemeMode::system, Brightness::dark, Brightness::dark},
                          Case{ThemeMode::system, Brightness::light, Brightness::light}}) {
        platform = c.platform;
        desktop.refresh();
        mode.setState(ThemeMode::light);
        mode.setState(ThemeMode::dark);
        mode.setState(c.mode);
        const auto& theme = container.read(themeDataProvider).state();
        EXPECT_EQ(theme.brightness, c.expected);
        EXPECT_EQ(theme.colors->isDark(), c.expected == Brightness::dark);
        EXPECT_EQ(theme.fontFamily, QStringLiteral("OpenSans"));
    }
    // Following the system, a desktop switch alone rebuilds the theme.
    mode.setState(ThemeMode::system);
    platform = Brightness::dark;
    desktop.refresh();
    EXPECT_EQ(container.read(themeDataProvider).state().brightness, Brightness::dark);
    platform = Brightness::light;
    desktop.refresh();
    EXPECT_EQ(container.read(themeDataProvider).state().brightness, Brightness::light);
    EXPECT_EQ(container.read(themeDataProvider).state().surface(), QColor(0xFF, 0xFF, 0xFF));

    mode.setState(ThemeMode::light);
    EXPECT_EQ(themeDataNavigation().brightness, Brightness::dark);
    EXPECT_EQ(themeDataNavigation().surface(), QColor(0x16, 0x1B, 0x26));
    setPlatformBrightnessSource({});
}

TEST(NavigationHistory, VisitsBackForwardAndTraversals)
{
    ManualClock clock(0);
    ManualTimerFactory timers(clock);
    TimerFactory::setInstance(&timers);
    {
        NavigationHistoryNotifier history;
        for (int i = 0; i < 21; ++i) {
            history.moveToTop(place("a", "v", QString::number(i)));
        }
        EXPECT_EQ(history.state().entries.size(), 20);
        EXPECT_EQ(history.state().entries.first().entryId, QStringLiteral("1"));
        EXPECT_EQ(history.state().currentIndex, 19);
    }
    NavigationHistoryNotifier history;
    EXPECT_EQ(history.back(), std::nullopt);
    const auto A = place("a", "v", QStringLiteral("A"));
    const auto B = place("a", "v", QStringLiteral("B"));
    const auto C = place("a", "v", QStringLiteral("C"));
    history.moveToTop(A);
    history.moveToTop(B);
    history.moveToTop(A);
    EXPECT_EQ(history.state().entries, (QList<NavigationHistoryEntry>{B, A}));
    EXPECT_EQ(history.state().currentIndex, 1);
    history.moveToTop(C);
    // B, A, C at 2: back gives A; forward at the end gives nothing.
    history.beginTraversal();
    EXPECT_EQ(history.back(), A);
    history.endTraversal();
    EXPECT_TRUE(history.isRecentTraversal("a", "v", QStringLiteral("A")));
    EXPECT_TRUE(history.isRecentTraversal("a", "v", std::nullopt)) << "its vault too";
    timers.advanceMs(NavigationHistoryNotifier::kRecentTraversalMs);
    EXPECT_FALSE(history.isRecentTraversal("a", "v", QStringLiteral("A")));
    EXPECT_EQ(history.forward(), C);
    EXPECT_EQ(history.forward(), std::nullopt);
    EXPECT_TRUE(history.isAlreadyTrackedVault("a", "v"));

    NavigationHistoryState withDuplicates{{A, B, A}, 2};
    EXPECT_EQ(withDuplicates.dedupedEntries(), (QList<NavigationHistoryEntry>{A, B}));

    for (int i = 0; i < 31; ++i) {
        history.cacheOstrelEntry(QString::number(i), i);
    }
    EXPECT_EQ(history.ostrelCachedEntry("0"), nullptr);
    EXPECT_NE(history.ostrelCachedEntry("30"), nullptr);
    TimerFactory::setInstance(nullptr);
}

namespace {
// A desktop whose light/dark preference the test switches.
class SwitchableColorScheme : public PlatformColorScheme {
public:
    Preference value = Preference::noPreference;
    Preference preference() const override { return value; }
    void set(Preference p)
    {
        value = p;
        emit changed();
    }
};
} // namespace

TEST(ThemeState, TheInstalledReaderDrivesTheSystemTheme)
{
    SwitchableColorScheme desktop;
    PlatformColorScheme::install(&desktop);
    {
        ProviderContainer container;
        auto sub = container.listen<ComputedValue<AppThemeData>>(themeDataProvider, [](auto&) {});
        container.read(themeModeNotifierProvider).setState(ThemeMode::system);
        for (const auto& [preference, expected] :
             {std::pair{PlatformColorScheme::Preference::dark, Brightness::dark},
              std::pair{PlatformColorScheme::Preference::light, Brightness::light},
              std::pair{PlatformColorScheme::Preference::dark, Brightness::dark}}) {
            desktop.set(preference);
            EXPECT_EQ(container.read(themeDataProvider).state().brightness, expected);
        }
        // An explicit mode ignores the desktop.
        container.read(themeModeNotifierProvider).setState(ThemeMode::light);
        desktop.set(PlatformColorScheme::Preference::dark);
        EXPECT_EQ(container.read(themeDataProvider).state().brightness, Brightness::light);
    }
    PlatformColorScheme::install(nullptr);
}
