#include "main/Bootstrap.h"

#include "core/AppUtils.h"
#include "core/LogHelper.h"
#include "core/OutsideJson.h"
#include "shell/DataSourceMenu.h"
#include "shell/SplashService.h"
#include "stores/NativeClipboardHelper.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

using Ctx = BootstrapContext;

const QString kOstrelKey = QStringLiteral("ostrelKey");
const QString kImportExportKey = QStringLiteral("importExportKey");

// A step whose service the program does not have yet: it keeps its place in the
// order and does nothing.
QCoro::Task<> nothingYet(Ctx&)
{
    co_return;
}

// A step that runs one start-up service, when the program registered it.
template <std::function<QCoro::Task<>()> StartupServices::*service>
QCoro::Task<> runService(Ctx& ctx)
{
    if (ctx.services.*service) {
        co_await (ctx.services.*service)();
    }
}

bool lockFlag(const Json& options, const char* key)
{
    auto it = options.find(key);
    return it != options.end() && it->is_boolean() && it->get<bool>();
}

Json readLockingOptions(const Ctx& ctx)
{
    if (!ctx.services.preferences) {
        return Json::object();
    }
    const auto text = ctx.services.preferences->getString(QStringLiteral("lockingOptions"));
    if (!text) {
        return Json::object();
    }
    Json parsed = OutsideJson::tryParse(text->toUtf8()).value_or(Json());
    return parsed.is_object() ? parsed : Json::object();
}

QCoro::Task<> storeLockingOptions(Ctx& ctx)
{
    if (ctx.services.preferences) {
        ctx.services.preferences->setString(QStringLiteral("lockingOptions"),
                                            QString::fromStdString(ctx.lockingOptions.dump()));
    }
    co_return;
}

QCoro::Task<> loadConfiguration(Ctx& ctx)
{
    PreferenceStore* prefs = ctx.services.preferences;
    try {
        if (prefs && prefs->getBool(QStringLiteral("configDone")).value_or(false)) {
            co_return;
        }
        LogHelper::writeInLog(QStringLiteral("=== Pre-Configuration Check Started ==="), LogLevel::info);
        LogHelper::writeInLog(QStringLiteral("Platform: windows"), LogLevel::info);
        LogHelper::writeInLog(QStringLiteral("Checking for desktop configuration..."), LogLevel::info);
        ConfigurationLoadResult result = ConfigurationLoadResult::notFound;
        if (ctx.services.parseConfigurationFile) {
            result = co_await ctx.services.parseConfigurationFile();
        }
        switch (result) {
        case ConfigurationLoadResult::applied:
            LogHelper::writeInLog(QStringLiteral("✓ Desktop pre-configuration applied successfully"), LogLevel::info);
            if (prefs) {
                prefs->setBool(QStringLiteral("configDone"), true);
            }
            break;
        case ConfigurationLoadResult::notFound:
            LogHelper::writeInLog(QStringLiteral("No desktop configuration found"), LogLevel::info);
            LogHelper::writeInLog(QStringLiteral("Pre-configuration not applied - it will be checked again on next launch"),
                                  LogLevel::info);
            break;
        case ConfigurationLoadResult::failed:
            LogHelper::writeInLog(QStringLiteral("Pre-configuration not applied - it will be checked again on next launch"),
                                  LogLevel::info);
            break;
        }
        LogHelper::writeInLog(QStringLiteral("=== Pre-Configuration Check Completed ==="), LogLevel::info);
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Error during configuration loading: ") + QString::fromUtf8(e.what()));
        LogHelper::writeInLog(QStringLiteral("Stack trace: "));
    }
}

QCoro::Task<> initDatabase(Ctx& ctx)
{
    const bool useStaging =
        ctx.services.preferences ? ctx.services.preferences->getBool(QStringLiteral("useDev")).value_or(false) : false;
    if (ctx.services.openGlobalStore) {
        co_await ctx.services.openGlobalStore();
    }
    if (!ctx.services.catalog) {
        co_return;
    }
    ctx.businessApplications = co_await ctx.services.catalog->getAllBusinessApplications();
    ctx.ostrelApplications = co_await ctx.services.catalog->getAllOstrelApplications();
    const QList<DataSourceRecord> business = *ctx.businessApplications;
    const QList<DataSourceRecord> ostrel = *ctx.ostrelApplications;
    // Short cloud addresses become full ones before any store opens.
    if (ctx.services.migrateCloudAddresses) {
        co_await ctx.services.migrateCloudAddresses(useStaging);
    }
    if (ctx.services.openDataSourceStore) {
        for (const auto& app : business) {
            co_await ctx.services.openDataSourceStore(app.id);
        }
        for (const auto& app : ostrel) {
            co_await ctx.services.openDataSourceStore(app.id);
        }
    }
}

QCoro::Task<> checkFirstOpened(Ctx& ctx)
{
    PreferenceStore* prefs = ctx.services.preferences;
    if (!prefs || !ctx.services.catalog) {
        co_return;
    }
    if (!ctx.businessApplications) {
        ctx.businessApplications = co_await ctx.services.catalog->getAllBusinessApplications();
    }
    if (!ctx.ostrelApplications) {
        ctx.ostrelApplications = co_await ctx.services.catalog->getAllOstrelApplications();
    }
    const QList<DataSourceRecord> business = *ctx.businessApplications;
    const QList<DataSourceRecord> ostrel = *ctx.ostrelApplications;
    const bool neverStored = !prefs->getBool(QStringLiteral("firstOpened")).has_value();
    prefs->setBool(QStringLiteral("firstOpened"), business.isEmpty() && ostrel.isEmpty() && neverStored);
}

QCoro::Task<> reconcileLockOptions(Ctx& ctx)
{
    ctx.lockingOptions = readLockingOptions(ctx);
    bool usable = false;
    if (ctx.services.canUseBiometric) {
        usable = co_await ctx.services.canUseBiometric();
    }
    if (!usable && lockFlag(ctx.lockingOptions, "useBiometric")) {
        ctx.lockingOptions["useBiometric"] = false;
        ctx.lockingOptions["appIsLocked"] = false;
        co_await storeLockingOptions(ctx);
    }
}

QCoro::Task<> handleForceWindowsHello(Ctx& ctx)
{
    const bool forced =
        ctx.services.policyFlag ? ctx.services.policyFlag(QStringLiteral("forceWindowsHello")) : false;
    if (!forced) {
        co_return;
    }
    bool usable = false;
    if (ctx.services.canUseBiometric) {
        usable = co_await ctx.services.canUseBiometric();
    }
    if (!usable) {
        // Forcing an unlock method this machine lacks would lock the user out for good.
        LogHelper::writeInLog(QStringLiteral("forceWindowsHello policy ignored: biometric unlock is not available"),
                              LogLevel::warning);
        co_return;
    }
    ctx.lockingOptions["usePIN"] = false;
    ctx.lockingOptions["useBiometric"] = false;
    ctx.lockingOptions["useWindowsCredentials"] = false;
    ctx.lockingOptions["useBiometric"] = true;
}

QCoro::Task<> storeLockState(Ctx& ctx)
{
    const bool anyMethod = lockFlag(ctx.lockingOptions, "useBiometric") || lockFlag(ctx.lockingOptions, "usePIN") ||
                           lockFlag(ctx.lockingOptions, "useWindowsCredentials");
    ctx.lockingOptions["appIsLocked"] = anyMethod;
    co_await storeLockingOptions(ctx);
}

QCoro::Task<> computeWindowSize(Ctx& ctx)
{
    PreferenceStore* prefs = ctx.services.preferences;
    const double w = prefs ? prefs->getDouble(QStringLiteral("windowWidth")).value_or(1200) : 1200;
    const double h = prefs ? prefs->getDouble(QStringLiteral("windowHeight")).value_or(850) : 850;
    std::optional<QSize> monitor;
    if (ctx.services.focusedMonitorSize) {
        monitor = ctx.services.focusedMonitorSize();
    }
    ctx.values.startSize = Bootstrap::startWindowSize(QSize(qRound(w), qRound(h)), monitor);
    if (prefs) {
        prefs->remove(QStringLiteral("windowFullScreen"));
        ctx.values.windowMaximized = prefs->getBool(QStringLiteral("windowMaximized")).value_or(false);
    }
    co_return;
}

QCoro::Task<> applyWindowOptions(Ctx& ctx)
{
    if (QWidget* window = ctx.host.hostWindow) {
        window->setWindowTitle(QStringLiteral("Quenduvar Password Manager"));
        window->setMinimumSize(kMinimumWindowWidth, kMinimumWindowHeight);
        window->resize(ctx.values.startSize.expandedTo(QSize(kMinimumWindowWidth, kMinimumWindowHeight)));
        if (QScreen* screen = window->screen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
        if (ctx.values.windowMaximized) {
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
        }
    }
    co_return;
}

QCoro::Task<> readStartValues(Ctx& ctx)
{
    if (PreferenceStore* prefs = ctx.services.preferences) {
        ctx.values.treeviewSize = static_cast<int>(prefs->getInt(QStringLiteral("treeviewSize")).value_or(0));
        ctx.values.languageCode = prefs->getString(QStringLiteral("languageCode"));
        ctx.values.countryCode = prefs->getString(QStringLiteral("countryCode"));
    }
    co_return;
}

QCoro::Task<> detectStartLocale(Ctx& ctx)
{
    const QString preferred =
        ctx.services.desktopPreferredLanguage ? ctx.services.desktopPreferredLanguage() : QStringLiteral("en_US");
    ctx.values.startLocale = Bootstrap::detectPlatformLanguage(ctx.values.languageCode, ctx.values.countryCode, preferred);
    co_return;
}

QCoro::Task<> dismissSplash()
{
    try {
        co_await SplashService::dismiss();
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Splash dismissal failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> runAtelionApp(Ctx& ctx)
{
    ctx.root = std::make_unique<AppRoot>(ctx.host.hostWindow, ctx.values.startLocale, ctx.services.catalog.get(),
                                         ctx.services.preferences, ctx.role == WindowRole::main);
    co_await ctx.root->start();
    if (ctx.role == WindowRole::main && ctx.host.channels != nullptr) {
        // The splash goes once the first layout of the root view is done: the next
        // turn of the event loop, after the window has laid out and painted.
        SplashService::setChannels(ctx.host.channels);
        NativeClipboardHelper::setChannels(ctx.host.channels);
        QTimer::singleShot(0, [] { dismissSplash(); });
    }
}

} // namespace

UiLocale Bootstrap::detectPlatformLanguage(const std::optional<QString>& languageCode,
                                           const std::optional<QString>& countryCode, const QString& preferred)
{
    if (!languageCode || *languageCode == QStringLiteral("system-default")) {
        const int sep = static_cast<int>(preferred.indexOf(QLatin1Char('_')));
        if (preferred.isEmpty() || sep < 0) {
            return {QStringLiteral("en"), QStringLiteral("US")};
        }
        return {preferred.left(sep), preferred.mid(sep + 1)};
    }
    return {*languageCode, countryCode.value_or(QString())};
}

QSize Bootstrap::startWindowSize(QSize stored, std::optional<QSize> monitor)
{
    if (monitor && (stored.width() > monitor->width() || stored.height() > monitor->height())) {
        return *monitor;
    }
    return stored;
}

QString Bootstrap::malformedRoleArgument(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.first() != QLatin1String("multi_window")) {
        return {};
    }
    if (arguments.size() < 3 || arguments[2].isEmpty()) {
        return QStringLiteral("no window options were given");
    }
    const OutsideJson::Result read = OutsideJson::parse(arguments[2].toUtf8());
    if (!read.ok()) {
        return QStringLiteral("the window options are not JSON");
    }
    const Json& parsed = read.value;
    if (!parsed.is_object()) {
        return QStringLiteral("the window options are not a JSON object");
    }
    return QStringLiteral("the window options name no known window");
}

QCoro::Task<> Bootstrap::createOstrelKey(BootstrapContext& context)
{
    auto& storage = context.services.secureStorage;
    if (!storage || !context.services.generateKey) {
        co_return;
    }
    const auto existing = co_await storage->read(kOstrelKey);
    if (existing) {
        co_return;
    }
    const QByteArray key = co_await context.services.generateKey(32);
    if (key.size() != 32) {
        // No key is better than a weak one: the next start tries again.
        LogHelper::writeInLog(QStringLiteral("Could not generate the local key"));
        co_return;
    }
    co_await storage->write(kOstrelKey, QString::fromLatin1(key.toBase64()));
}

QCoro::Task<> Bootstrap::createImportExportKey(BootstrapContext& context)
{
    auto& storage = context.services.secureStorage;
    if (!storage || context.services.importExportKey.isEmpty()) {
        co_return;
    }
    const bool exists = co_await storage->containsKey(kImportExportKey);
    const auto value = co_await storage->read(kImportExportKey);
    if (exists && value) {
        co_return;
    }
    co_await storage->write(kImportExportKey, QString::fromLatin1(context.services.importExportKey.toLatin1().toBase64()));
}

StartupSequence<BootstrapContext> Bootstrap::prelude()
{
    StartupSequence<Ctx> s;
    s.add(QStringLiteral("initToolkitBindings"), nothingYet)
        .add(QStringLiteral("loadDateFormatting"), nothingYet)
        .add(QStringLiteral("loadPublicSuffixList"), nothingYet)
        .add(QStringLiteral("initPackageInfo"), [](Ctx&) { return AppUtils::initPackageInfo(); })
        .add(QStringLiteral("migrateAppDataFolders"),
             runService<&StartupServices::migrateAppDataFolders>)
        .add(QStringLiteral("loadPreferences"), nothingYet)
        .add(QStringLiteral("initCertificateTrustStore"),
             runService<&StartupServices::initCertificateTrustStore>)
        .add(QStringLiteral("handPreferencesToIconStore"), nothingYet)
        .add(QStringLiteral("setDeveloperMode"),
             [](Ctx& c) -> QCoro::Task<> {
                 c.values.devActivated =
                     c.services.preferences ? c.services.preferences->getBool(QStringLiteral("devActivated")).value_or(false)
                                            : false;
                 co_return;
             })
        .add(QStringLiteral("requestPortraitOrientation"), nothingYet)
        .add(QStringLiteral("loadEnvironmentAsset"), nothingYet)
        .add(QStringLiteral("pruneStaleFeatureFlagOverrides"), nothingYet)
        .add(QStringLiteral("initWindowManager"), nothingYet);
    return s;
}

StartupSequence<BootstrapContext> Bootstrap::mainSequence()
{
    StartupSequence<Ctx> s;
    s.add(QStringLiteral("registerUrlScheme"), nothingYet)
        .add(QStringLiteral("initLogFile"),
             [](Ctx&) -> QCoro::Task<> {
                 LogHelper::createLogFile();
                 LogHelper::init();
                 co_return;
             })
        .add(QStringLiteral("replayMigrationLog"),
             runService<&StartupServices::replayMigrationLog>)
        .add(QStringLiteral("loadConfiguration"), loadConfiguration)
        .add(QStringLiteral("loadGroupPolicies"),
             runService<&StartupServices::loadAllPolicies>)
        .addBackground(QStringLiteral("generatePolicyTemplates"),
                       runService<&StartupServices::generatePolicyTemplates>)
        .addBackground(QStringLiteral("queueStaleInstallCleanup"), nothingYet)
        .add(QStringLiteral("startUpdateChecks"), nothingYet)
        .add(QStringLiteral("computeWindowSize"), computeWindowSize)
        .add(QStringLiteral("applyMainWindowOptions"), applyWindowOptions)
        .add(QStringLiteral("createWebViewEnvironment"), nothingYet)
        .add(QStringLiteral("initDatabase"), initDatabase)
        .add(QStringLiteral("readStartValues"), readStartValues)
        .add(QStringLiteral("resetSkipLockedView"),
             [](Ctx& c) -> QCoro::Task<> {
                 if (c.services.preferences) {
                     c.services.preferences->setBool(QStringLiteral("skipLockedView"), false);
                 }
                 co_return;
             })
        .add(QStringLiteral("reconcileLockOptions"), reconcileLockOptions)
        .add(QStringLiteral("detectStartLocale"), detectStartLocale)
        .add(QStringLiteral("registerRelativeTimeTexts"), nothingYet)
        .add(QStringLiteral("checkFirstOpened"), checkFirstOpened)
        .add(QStringLiteral("handleForceWindowsHello"), handleForceWindowsHello)
        .add(QStringLiteral("storeLockState"), storeLockState)
        .add(QStringLiteral("setHomeView"), nothingYet)
        .add(QStringLiteral("initQuickAccessBridge"), nothingYet)
        .addBackground(QStringLiteral("ensureSingleInstance"), nothingYet)
        .add(QStringLiteral("initCrashReporting"), nothingYet)
        .add(QStringLiteral("runAtelionApp"), runAtelionApp)
        .addBackground(QStringLiteral("initializeFirebase"), nothingYet)
        .add(QStringLiteral("createImportExportKey"), createImportExportKey)
        .add(QStringLiteral("createOstrelKey"), createOstrelKey)
        .addBackground(QStringLiteral("createSubWindow"), nothingYet)
        .add(QStringLiteral("startWorkerPool"), nothingYet);
    return s;
}

StartupSequence<BootstrapContext> Bootstrap::quickAccessSequence()
{
    StartupSequence<Ctx> s;
    s.addBackground(QStringLiteral("setUpSecondaryWindow"), nothingYet)
        .add(QStringLiteral("setQuickAccessEngine"),
             [](Ctx& c) -> QCoro::Task<> {
                 c.values.quickAccessEngine = true;
                 co_return;
             })
        .add(QStringLiteral("loadQuickAccessLocale"),
             [](Ctx& c) -> QCoro::Task<> {
                 // Any failure here gives US English.
                 try {
                     co_await runService<&StartupServices::loadAllPolicies>(c);
                     co_await readStartValues(c);
                     co_await detectStartLocale(c);
                 } catch (...) {
                     c.values.startLocale = {QStringLiteral("en"), QStringLiteral("US")};
                 }
             })
        .add(QStringLiteral("runQuickAccessApp"), nothingYet)
        .add(QStringLiteral("startWorkerPool"), nothingYet);
    return s;
}

StartupSequence<BootstrapContext> Bootstrap::telemetrySequence()
{
    StartupSequence<Ctx> s;
    s.add(QStringLiteral("runTelemetryMonitorApp"), nothingYet);
    return s;
}

QCoro::Task<> Bootstrap::run(BootstrapContext& context)
{
    auto record = [&context](const QString& name) { context.stepsRun << name; };
    context.role = windowRoleFromArguments(context.arguments);
    // The sequences are kept in locals: they must outlive every suspension of run().
    const auto common = prelude();
    co_await common.run(context, record);
    switch (context.role) {
    case WindowRole::main: {
        const auto sequence = mainSequence();
        co_await sequence.run(context, record);
        break;
    }
    case WindowRole::quickAccess: {
        const auto sequence = quickAccessSequence();
        co_await sequence.run(context, record);
        break;
    }
    case WindowRole::telemetryMonitor: {
        const auto sequence = telemetrySequence();
        co_await sequence.run(context, record);
        break;
    }
    case WindowRole::emptySecondary:
        LogHelper::writeInLog(QStringLiteral("Secondary window shows nothing: ") +
                                  malformedRoleArgument(context.arguments),
                              LogLevel::warning);
        break;
    }
}
