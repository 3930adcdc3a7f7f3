#include "core/LogHelper.h"
#include "main/Bootstrap.h"
#include "shell/RefHolder.h"
#include "shell/WindowScope.h"

#include "support/Async.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MemorySecureStorage : public SecureValueStore {
public:
    QMap<QString, QString> values;
    QCoro::Task<bool> containsKey(QString k) override { co_return values.contains(k); }
    QCoro::Task<std::optional<QString>> read(QString k) override
    {
        co_return values.contains(k) ? std::optional<QString>(values[k]) : std::nullopt;
    }
    QCoro::Task<> write(QString k, std::optional<QString> v) override
    {
        if (v) {
            values[k] = *v;
        }
        co_return;
    }
    QCoro::Task<bool> remove(QString k) override { co_return values.remove(k) > 0; }
};

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> prefs = std::make_unique<PreferenceStore>(dir.filePath("prefs.json"));
    std::shared_ptr<MemorySecureStorage> secure = std::make_shared<MemorySecureStorage>();
    bool biometricUsable = false;
    int keysMade = 0;
    BootstrapContext context;

    explicit Fixture(QStringList args = {})
    {
        context.arguments = std::move(args);
        context.services.preferences = prefs.get();
        context.services.secureStorage = secure;
        context.services.canUseBiometric = [this]() -> QCoro::Task<bool> { co_return biometricUsable; };
        context.services.generateKey = [this](int n) -> QCoro::Task<QByteArray> {
            ++keysMade;
            co_return QByteArray(n, char(0x41 + keysMade));
        };
        context.services.importExportKey = QStringLiteral("abcdefghijklmnopqrstuvwxyz012345");
    }
    ~Fixture() { context.root.reset(); }
    void run() { runTask(Bootstrap::run(context)); }
};

Json storedLockingOptions(const PreferenceStore& prefs)
{
    return Json::parse(prefs.getString(QStringLiteral("lockingOptions")).value_or("{}").toStdString());
}

} // namespace

TEST(Bootstrap, TheMainWindowRunsItsStepsInOrder)
{
    Fixture f;
    f.run();
    const QStringList expected = {
        // every window
        "initToolkitBindings", "loadDateFormatting", "loadPublicSuffixList", "initPackageInfo", "migrateAppDataFolders",
        "loadPreferences", "initCertificateTrustStore", "handPreferencesToIconStore", "setDeveloperMode",
        "requestPortraitOrientation", "loadEnvironmentAsset", "pruneStaleFeatureFlagOverrides", "initWindowManager",
        // the main window
        "registerUrlScheme", "initLogFile", "replayMigrationLog", "loadConfiguration", "loadGroupPolicies",
        "generatePolicyTemplates", "queueStaleInstallCleanup", "startUpdateChecks", "computeWindowSize",
        "applyMainWindowOptions", "createWebViewEnvironment", "initDatabase", "readStartValues", "resetSkipLockedView",
        "reconcileLockOptions", "detectStartLocale", "registerRelativeTimeTexts", "checkFirstOpened",
        "handleForceWindowsHello", "storeLockState", "setHomeView", "initQuickAccessBridge", "ensureSingleInstance",
        "initCrashReporting", "runAtelionApp", "initializeFirebase", "createImportExportKey", "createOstrelKey",
        "createSubWindow", "startWorkerPool"};
    EXPECT_EQ(f.context.stepsRun, expected);
    EXPECT_EQ(f.context.role, WindowRole::main);
    // The root exists afterwards: the state container is reachable from outside.
    EXPECT_NO_THROW(RefHolder::ref());
    EXPECT_NE(WindowScope::main(), nullptr);
}

TEST(Bootstrap, RolesComeFromTheArguments)
{
    struct Case {
        QStringList args;
        WindowRole role;
        const char* lastStep;
    };
    const Case cases[] = {
        {{}, WindowRole::main, "startWorkerPool"},
        {{"multi_window", "2", R"({"args1":"create_sub_window"})"}, WindowRole::quickAccess, "startWorkerPool"},
        {{"multi_window", "3", R"({"other":"telemetry_monitor"})"}, WindowRole::telemetryMonitor, "runTelemetryMonitorApp"},
        {{"multi_window", "4", "{not json"}, WindowRole::emptySecondary, "initWindowManager"},
        {{"multi_window", "5"}, WindowRole::emptySecondary, "initWindowManager"},
    };
    for (const auto& c : cases) {
        Fixture f(c.args);
        f.run();
        EXPECT_EQ(f.context.role, c.role) << c.args.join(' ').toStdString();
        EXPECT_EQ(f.context.stepsRun.last(), QString::fromUtf8(c.lastStep)) << c.args.join(' ').toStdString();
    }
    EXPECT_EQ(Bootstrap::malformedRoleArgument({"multi_window", "4", "{not json"}), "the window options are not JSON");
    EXPECT_EQ(Bootstrap::malformedRoleArgument({"multi_window", "4", "[1]"}), "the window options are not a JSON object");
    EXPECT_EQ(Bootstrap::malformedRoleArgument({"multi_window", "4"}), "no window options were given");
}

TEST(Bootstrap, AMalformedWindowArgumentIsLogged)
{
    LogHelper::init();
    Fixture f({"multi_window", "9", "{not json"});
    f.run();
    LogHelper::dispose();
    QFile log(LogHelper::getLogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Secondary window shows nothing: the window options are not JSON"));
}

TEST(Bootstrap, TheServerKeyIsKeptWhenPresentAndMadeOnceWhenMissing)
{
    Fixture existing;
    existing.secure->values[QStringLiteral("ostrelKey")] = QStringLiteral("kept");
    existing.run();
    EXPECT_EQ(existing.secure->values[QStringLiteral("ostrelKey")], QStringLiteral("kept"));
    EXPECT_EQ(existing.keysMade, 0);

    Fixture fresh;
    fresh.run();
    const QString made = fresh.secure->values.value(QStringLiteral("ostrelKey"));
    EXPECT_EQ(QByteArray::fromBase64(made.toLatin1()).size(), 32);
    runTask(Bootstrap::createOstrelKey(fresh.context));
    EXPECT_EQ(fresh.secure->values.value(QStringLiteral("ostrelKey")), made);
    EXPECT_EQ(fresh.keysMade, 1);

    // The import/export key: an empty stored text counts as present.
    EXPECT_EQ(QByteArray::fromBase64(fresh.secure->values.value("importExportKey").toLatin1()),
              QByteArray("abcdefghijklmnopqrstuvwxyz012345"));
    Fixture emptyText;
    emptyText.secure->values[QStringLiteral("importExportKey")] = QString("");
    runTask(Bootstrap::createImportExportKey(emptyText.context));
    EXPECT_EQ(emptyText.secure->values.value("importExportKey"), QString(""));
}

TEST(Bootstrap, EveryStartWithALockMethodStartsLocked)
{
    struct Case {
        const char* stored;
        bool biometricUsable;
        bool forceHello;
        bool locked;
        bool biometric;
        bool pin;
    };
    const Case cases[] = {
        {R"({"useBiometric":true,"appIsLocked":true})", false, false, false, false, false},
        {R"({"useBiometric":true,"usePIN":true})", false, false, true, false, true},
        {R"({"usePIN":true,"appIsLocked":false})", false, false, true, false, true},
        {R"({"usePIN":true})", true, true, true, true, false},   // forced biometric where it works
        {R"({"usePIN":true})", false, true, true, false, true},  // not forced where it cannot work
        {R"({})", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.prefs->setString(QStringLiteral("lockingOptions"), QString::fromUtf8(c.stored));
        f.biometricUsable = c.biometricUsable;
        f.context.services.policyFlag = [&](const QString& name) { return c.forceHello && name == "forceWindowsHello"; };
        f.run();
        const Json stored = storedLockingOptions(*f.prefs);
        EXPECT_EQ(stored.value("appIsLocked", false), c.locked) << c.stored;
        EXPECT_EQ(stored.value("useBiometric", false), c.biometric) << c.stored;
        EXPECT_EQ(stored.value("usePIN", false), c.pin) << c.stored;
        EXPECT_FALSE(f.prefs->getBool("skipLockedView").value_or(true));
    }
}

TEST(Bootstrap, WindowSizeLanguageAndFirstStartValues)
{
    EXPECT_EQ(Bootstrap::startWindowSize({1500, 1000}, QSize(1920, 1000)), QSize(1500, 1000));
    EXPECT_EQ(Bootstrap::startWindowSize({1500, 1001}, QSize(1920, 1000)), QSize(1920, 1000));
    EXPECT_EQ(Bootstrap::startWindowSize({1500, 1001}, std::nullopt), QSize(1500, 1001));

    struct Case {
        std::optional<QString> language;
        std::optional<QString> country;
        QString preferred;
        QString tag;
    };
    const Case cases[] = {{std::nullopt, std::nullopt, "en_US", "en-US"},
                          {QStringLiteral("system-default"), QString(""), "fr_CA", "fr-CA"},
                          {std::nullopt, std::nullopt, "", "en-US"},
                          {std::nullopt, std::nullopt, "de", "en-US"},
                          {QStringLiteral("de"), std::nullopt, "en_US", "de"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Bootstrap::detectPlatformLanguage(c.language, c.country, c.preferred).toLanguageTag(), c.tag);
    }

    Fixture f;
    f.prefs->setBool(QStringLiteral("windowFullScreen"), true);
    f.prefs->setDouble(QStringLiteral("windowWidth"), 1300.0);
    f.prefs->setInt(QStringLiteral("treeviewSize"), 2);
    f.prefs->setBool(QStringLiteral("devActivated"), true);
    f.context.services.focusedMonitorSize = [] { return std::optional<QSize>(QSize(1920, 1000)); };
    f.run();
    EXPECT_FALSE(f.prefs->contains("windowFullScreen"));
    EXPECT_EQ(f.context.values.startSize, QSize(1300, 850));
    EXPECT_EQ(f.context.values.treeviewSize, 2);
    EXPECT_TRUE(f.context.values.devActivated);
}

TEST(Bootstrap, PreConfigurationIsAppliedOnce)
{
    int parses = 0;
    Fixture f;
    f.context.services.parseConfigurationFile = [&]() -> QCoro::Task<ConfigurationLoadResult> {
        ++parses;
        co_return ConfigurationLoadResult::applied;
    };
    f.run();
    EXPECT_TRUE(f.prefs->getBool("configDone").value_or(false));
    f.context.root.reset();
    f.context.stepsRun.clear();
    f.run();
    EXPECT_EQ(parses, 1);

    Fixture failing;
    failing.context.services.parseConfigurationFile = []() -> QCoro::Task<ConfigurationLoadResult> {
        throw std::runtime_error("unreadable");
        co_return ConfigurationLoadResult::failed;
    };
    failing.run(); // logged; the sequence goes on
    EXPECT_FALSE(failing.prefs->getBool("configDone").has_value());
    EXPECT_EQ(failing.context.stepsRun.last(), "startWorkerPool");
}
