#include "core/AppUtils.h"

#include "core/MethodChannel.h"
#include "core/MissingBusinessContextException.h"
#include "core/PreferenceService.h"
#include "core/PreferenceStore.h"
#include "models/LockingOptions.h"
#include "models/SearchOptions.h"
#include "support/Async.h"
#include "support/LogFile.h"
#include "support/ManualTime.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
struct RecordingLock : AppLockState {
    int calls = 0;
    void setLockApp() override { ++calls; }
};

struct AppUtilsFixture : ::testing::Test {
    TempHome home;
    ManualTime time;
    PreferenceStore store{home.path() + QStringLiteral("/prefs.json")};
    RecordingLock lock;
    AppUtils utils{store, &lock};
    void SetUp() override { Clock::setInstance(&time.clock); }
    void TearDown() override
    {
        Clock::setInstance(nullptr);
        AppUtils::setHostNameSource(nullptr);
    }
    models::LockingOptions stored() { return utils.getLockingOptions(); }
};
} // namespace

TEST_F(AppUtilsFixture, InactivityLockChecksEveryCondition)
{
    struct Case {
        const char* label;
        bool lockWhenInactive;
        bool pin, biometric, windows;
        bool alreadyLocked;
        qint64 deadlineOffsetMs; // relative to now
        std::optional<bool> disableAppLock;
        bool locks;
    };
    const Case cases[] = {
        {"deadline passed", true, true, false, false, false, -1, std::nullopt, true},
        {"deadline equal to now", true, true, false, false, false, 0, std::nullopt, true},
        {"deadline ahead", true, true, false, false, false, 1, std::nullopt, false},
        {"never armed", true, false, true, false, false, INT64_MIN, std::nullopt, true},
        {"windows account only", true, false, false, true, false, -1, std::nullopt, true},
        {"no unlock method", true, false, false, false, false, -1, std::nullopt, false},
        {"lock off", false, true, true, true, false, -1, std::nullopt, false},
        {"already locked", true, true, false, false, true, -1, std::nullopt, false},
        {"developer switch", true, true, false, false, false, -1, true, false},
        {"developer switch off", true, true, false, false, false, -1, false, true},
    };
    for (const Case& c : cases) {
        store.clear();
        lock.calls = 0;
        models::LockingOptions options = models::LockingOptions::fromStoredText(std::nullopt);
        options.setLockWhenInactive(c.lockWhenInactive);
        options.setUsePIN(c.pin);
        options.setUseBiometric(c.biometric);
        options.setUseWindowsCredentials(c.windows);
        options.setAppIsLocked(c.alreadyLocked);
        options.setLockWhenInactiveTimestamp(c.deadlineOffsetMs == INT64_MIN ? 0 : time.clock.nowMs() + c.deadlineOffsetMs);
        ASSERT_TRUE(runTask(utils.setLockingOptions(options)));
        if (c.disableAppLock) {
            store.setBool(QStringLiteral("disableAppLock"), *c.disableAppLock);
        }
        runTask(utils.timerCallback());
        EXPECT_EQ(stored().appIsLocked().value_or(false), c.locks || c.alreadyLocked) << c.label;
        EXPECT_EQ(lock.calls, c.locks ? 1 : 0) << c.label;
    }
}

TEST_F(AppUtilsFixture, ArmingSetsTheDeadlineFromTheChosenTimeAndReadsTheFile)
{
    struct Case {
        qint64 selected;
        qint64 seconds;
    };
    for (const Case c : {Case{0, 30}, Case{1, 60}, Case{5, 300}, Case{9, 300}, Case{-3, 30}}) {
        models::LockingOptions options = models::LockingOptions::fromStoredText(std::nullopt);
        options.setLockWhenInactive(true);
        options.setSelectedInactiveTime(c.selected);
        // Written by another instance: arming reloads the file first.
        PreferenceStore other(store.filePath());
        other.setString(models::LockingOptions::kPreferenceKey, QString::fromStdString(options.toJson().dump()));
        runTask(utils.armInactivityDeadline());
        EXPECT_EQ(stored().lockWhenInactiveTimestamp(), time.clock.nowMs() + c.seconds * 1000) << c.selected;
    }
    models::LockingOptions off = models::LockingOptions::fromStoredText(std::nullopt);
    off.setLockWhenInactiveTimestamp(5);
    runTask(utils.setLockingOptions(off));
    runTask(utils.armInactivityDeadline());
    EXPECT_EQ(stored().lockWhenInactiveTimestamp(), 5);
}

TEST_F(AppUtilsFixture, StoredOptionsAndFlags)
{
    // The search options of older versions move to the new key.
    store.setString(QStringLiteral("ostrelSearchOptions"), QStringLiteral(R"({"includeTags": true})"));
    EXPECT_EQ(utils.getSearchOptions().includeTags(), true);
    EXPECT_FALSE(store.contains(QStringLiteral("ostrelSearchOptions")));
    EXPECT_TRUE(store.contains(QStringLiteral("searchOptions")));
    store.setString(QStringLiteral("searchOptions"), QStringLiteral("{not json"));
    EXPECT_EQ(utils.getSearchOptions().includeTags(), false);
    store.remove(QStringLiteral("searchOptions"));
    EXPECT_EQ(utils.getSearchOptions().defaultVaultIds().value_or(QList<std::optional<QString>>()).size(), 0);

    EXPECT_EQ(utils.getSearchParameter(), models::SearchParameter::AND);
    runTask(utils.setSearchParameters(models::SearchParameter::OR));
    EXPECT_EQ(store.getString(QStringLiteral("searchParameter")), QStringLiteral("OR"));
    EXPECT_EQ(utils.getSearchParameter(), models::SearchParameter::OR);

    for (const auto& [text, expected] : {std::pair{"True", false}, std::pair{"1", false}, std::pair{"true", true}}) {
        store.setString(QStringLiteral("ignorePwnCheck"), QString::fromLatin1(text));
        EXPECT_EQ(utils.getIgnorePwnCheck(), expected) << text;
    }
    store.remove(QStringLiteral("ignorePwnCheck"));
    runTask(utils.setIgnorePwnCheck());
    EXPECT_TRUE(utils.getIgnorePwnCheck());

    EXPECT_EQ(runTask(utils.setSkipLocked(true)), true);
    EXPECT_EQ(stored().skipLocked(), true);
    EXPECT_EQ(utils.getOfflineOptions().forceOffline(), false);
}

TEST_F(AppUtilsFixture, DevelopmentComputer)
{
    struct Case {
        const char* host;
        const char* flag;
        bool expected;
    };
    const Case cases[] = {
        {"BUILD-QUENDUVAR-07", nullptr, true}, {"workstation", nullptr, false},
        {"workstation", "useDev", true},       {"workstation", "useTobrennMode", true},
    };
    for (const Case& c : cases) {
        store.clear();
        AppUtils::setHostNameSource([h = QString::fromLatin1(c.host)] { return h; });
        if (c.flag) {
            store.setBool(QString::fromLatin1(c.flag), true);
        }
        EXPECT_EQ(runTask(utils.isDevelopmentComputer()), c.expected) << c.host << " " << (c.flag ? c.flag : "");
    }
}

TEST(AppUtilsStatic, KeyFingerprint)
{
    QByteArray key(32, '\0');
    for (int i = 0; i < 32; ++i) {
        key[i] = char(i);
    }
    const std::optional<QString> hash = AppUtils::varnexHashOf(key);
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->size(), 8);
    EXPECT_TRUE(hash->endsWith(QLatin1Char('=')));
    // The last five bytes of the SHA-256 digest of bytes 0..31.
    const QByteArray digest = QByteArray::fromHex("630dcd2966c4336691125448bbb25b4ff412a49c732db2c8abc1b8581bd710dd");
    EXPECT_EQ(*hash, QString::fromLatin1(digest.right(5).toBase64()));
    EXPECT_EQ(*hash, QStringLiteral("WBvXEN0="));
    EXPECT_EQ(AppUtils::varnexHashOf(QByteArray(16, 'k')), std::nullopt);
    EXPECT_EQ(AppUtils::varnexHashOf(QByteArray()), std::nullopt);
    EXPECT_EQ(AppUtils::varnexHashOf(QByteArray(33, 'k')), std::nullopt);
    // Without a current cloud data source the lookup's failure reaches the caller.
    TempHome home;
    PreferenceService::setBusinessApplicationLookup(nullptr);
    EXPECT_THROW(runTask(AppUtils::getVarnexHash()), MissingBusinessContextException);
}

TEST(AppUtilsStatic, ReleaseNoteBanner)
{
    TempHome home;
    AppUtils::setPackageInfoSource([]() -> QCoro::Task<std::optional<PackageInfo>> {
        PackageInfo info = AppUtils::builtInPackageInfo();
        info.version = QStringLiteral("2026.2.5");
        co_return info;
    });
    struct Case {
        std::optional<QString> stored;
        bool shown;
    };
    const Case cases[] = {
        {std::nullopt, true},
        {QStringLiteral("2026.2.4"), true},
        {QStringLiteral("2026.2.5"), false},
        {QStringLiteral("2026.2.6"), false},
        {QStringLiteral("2025.12.9"), true},
        {QStringLiteral("2026.10.0"), false}, // numbers, not text
        {QStringLiteral("not a version"), false},
    };
    for (const Case& c : cases) {
        PreferenceStore& store = PreferenceStore::instance();
        store.reload();
        if (c.stored) {
            store.setString(QStringLiteral("atelionVersion"), *c.stored);
        } else {
            store.remove(QStringLiteral("atelionVersion"));
        }
        EXPECT_EQ(runTask(AppUtils::shouldShowReleaseNoteBanner()), c.shown) << c.stored.value_or("none").toStdString();
    }
    runTask(AppUtils::resetCurrentAtelionVersion());
    EXPECT_TRUE(runTask(AppUtils::shouldShowReleaseNoteBanner()));
    AppUtils::setPackageInfoSource(nullptr);
}

namespace {
struct RecordingLauncher {
    QList<QUrl> opened;
    bool answer = true;
};
} // namespace

TEST(AppUtilsStatic, OpenUrlOpensOnlyWebAndMailLinks)
{
    TempHome home;
    LogHelper::dispose(); // the log follows this home
    auto launcher = std::make_shared<RecordingLauncher>();
    AppUtils::setUrlLauncher([launcher](const QUrl& url) {
        launcher->opened << url;
        return launcher->answer;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/a?b=c", true},
        {"HTTP://example.org", true},
        {"mailto:help@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"smb://server/share", false},
        {"", false},
    };
    for (const Case& c : cases) {
        launcher->opened.clear();
        const QString url = QString::fromLatin1(c.url);
        if (c.opens) {
            EXPECT_NO_THROW(runTask(AppUtils::openUrl(url))) << c.url;
        } else {
            try {
                runTask(AppUtils::openUrl(url));
                ADD_FAILURE() << "opened " << c.url;
            } catch (const std::runtime_error& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Could not launch "))) << c.url;
            }
        }
        EXPECT_EQ(launcher->opened.size(), c.opens ? 1 : 0) << c.url;
    }
    const QString log = readLogFile();
    EXPECT_TRUE(log.contains(QStringLiteral("Error launching login page.")));
    EXPECT_TRUE(log.contains(QStringLiteral("scheme \"file\"")));
    // A launcher that fails is a failure too.
    launcher->answer = false;
    EXPECT_THROW(runTask(AppUtils::openUrl(QStringLiteral("https://example.org"))), std::runtime_error);
    AppUtils::setUrlLauncher(nullptr);
    EXPECT_THROW(runTask(AppUtils::openUrl(QStringLiteral("https://example.org"))), std::runtime_error);
}

namespace {
struct ExitFixture : ::testing::Test {
    TempHome home;
    ManualTime time;
    MethodChannelHub hub;
    QStringList events;
    QList<int> terminated;
    std::shared_ptr<Completer<bool>> hung = std::make_shared<Completer<bool>>();

    AppUtils::ExitHooks hooks()
    {
        AppUtils::ExitHooks h;
        h.hideWindow = [this] { events << QStringLiteral("hide"); };
        h.exitCleanup = [this]() -> QCoro::Task<> {
            events << QStringLiteral("cleanup");
            throw std::runtime_error("cleanup broke");
            co_return;
        };
        h.shutdownSteps = {
            {QStringLiteral("CrashReporting.close"), [this]() -> QCoro::Task<> {
                 events << QStringLiteral("crash");
                 co_return;
             }},
            {QStringLiteral("ObjectBoxService.closeAll"), [this]() -> QCoro::Task<> {
                 events << QStringLiteral("stores");
                 auto future = hung->future();
                 co_await future;
             }},
            {QStringLiteral("WorkerPool.dispose"), [this]() -> QCoro::Task<> {
                 events << QStringLiteral("pool");
                 throw std::runtime_error("pool broke");
                 co_return;
             }},
        };
        h.channels = &hub;
        h.terminate = [this](int code) { terminated << code; };
        return h;
    }
    void SetUp() override
    {
        LogHelper::dispose(); // the log follows this home
        Clock::setInstance(&time.clock);
        AppUtils::resetExitForTests();
    }
    void TearDown() override
    {
        AppUtils::setExitHooks({});
        AppUtils::resetExitForTests();
        Clock::setInstance(nullptr);
    }
};
} // namespace

TEST_F(ExitFixture, AHungStepCostsTwoSecondsAndTheChannelEndsTheProcess)
{
    int terminateCalls = 0;
    hub.channel(MethodChannelHub::kApplication)
        .setHostHandler([&](const QString& method, const Json&) -> QCoro::Task<Json> {
            events << method;
            ++terminateCalls;
            co_return Json();
        });
    AppUtils::setExitHooks(hooks());
    auto exit = AppUtils::exitApp();
    // The three steps started together; the store step hangs.
    EXPECT_EQ(events, QStringList({QStringLiteral("hide"), QStringLiteral("cleanup"), QStringLiteral("crash"),
                                   QStringLiteral("stores"), QStringLiteral("pool")}));
    // A second request returns at once and runs nothing.
    runTask(AppUtils::exitApp());
    EXPECT_EQ(events.size(), 5);
    time.timers.advanceMs(1999);
    EXPECT_EQ(terminateCalls, 0);
    time.timers.advanceMs(1);
    runTask(std::move(exit));
    EXPECT_EQ(terminateCalls, 1);
    EXPECT_EQ(events.last(), QStringLiteral("terminateProcess"));
    EXPECT_TRUE(terminated.isEmpty());
    const QString log = readLogFile();
    EXPECT_TRUE(log.contains(QStringLiteral("exitApp: ObjectBoxService.closeAll failed or timed out: ")));
    EXPECT_TRUE(log.contains(QStringLiteral("exitApp: WorkerPool.dispose failed or timed out: pool broke")));
    EXPECT_TRUE(log.contains(QStringLiteral("exitApp: StaleInstallCleanup exit cleanup failed: cleanup broke")));
    EXPECT_FALSE(log.contains(QStringLiteral("CrashReporting.close failed")));
    // The hung operation was not cancelled; finishing later changes nothing.
    hung->complete(true);
    EXPECT_TRUE(AppUtils::isExiting());
}

TEST_F(ExitFixture, AFailingChannelFallsBackToExitCodeZero)
{
    struct Case {
        const char* label;
        bool openChannel;
    };
    for (const Case& c : {Case{"handler fails", true}, Case{"no channel", false}}) {
        AppUtils::resetExitForTests();
        terminated.clear();
        hung->complete(true);
        if (c.openChannel) {
            hub.channel(MethodChannelHub::kApplication)
                .setHostHandler([](const QString&, const Json&) -> QCoro::Task<Json> {
                    throw MethodChannelError(QStringLiteral("closed"), QStringLiteral("the program is gone"));
                    co_return Json();
                });
        } else {
            hub.remove(MethodChannelHub::kApplication);
        }
        AppUtils::setExitHooks(hooks());
        runTask(AppUtils::exitApp());
        EXPECT_EQ(terminated, QList<int>({0})) << c.label;
    }
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("exitApp: terminateProcess channel failed, falling back to exit(0): ")));
}
