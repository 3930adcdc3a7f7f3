#include "core/AppUtils.h"

#include "core/Clock.h"
#include "core/Completer.h"
#include "core/LogHelper.h"
#include "core/MethodChannel.h"
#include "core/PreferenceService.h"
#include "core/PreferenceStore.h"

#include <QCryptographicHash>
#include <QVersionNumber>

#include <cstdlib>
#include <vector>

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <QRegularExpression>
#include <QUrl>

#include <mutex>
#include <stdexcept>

namespace {

// Read by log writers on any thread, loaded on the main thread.
struct PackageState {
    std::mutex mutex;
    std::optional<PackageInfo> info;
    bool busy = false;
    AppUtils::PackageInfoSource source;
};

PackageState& packageState()
{
    static PackageState s;
    return s;
}

// The package information the build recorded: the version of the CMake project.
QCoro::Task<std::optional<PackageInfo>> buildPackageInfo()
{
    PackageInfo info = AppUtils::builtInPackageInfo();
    info.version = QStringLiteral(QUENDUVAR_VERSION);
    co_return info;
}

QString versionText(const QString& version, ApplicationVersionOptions options)
{
    if (options.stripBuildNumber) {
        return version;
    }
    if (!options.onlyMajorVersion) {
        return version + QStringLiteral(" build ") + AppUtils::kBuildNumber;
    }
    return version.split(QLatin1Char('.')).mid(0, 2).join(QLatin1Char('.'));
}

QString loadedVersion()
{
    PackageState& s = packageState();
    std::lock_guard lock(s.mutex);
    return s.info ? s.info->version : AppUtils::builtInPackageInfo().version;
}

bool isLoaded()
{
    PackageState& s = packageState();
    std::lock_guard lock(s.mutex);
    return s.info.has_value();
}

} // namespace

PackageInfo AppUtils::builtInPackageInfo()
{
    return PackageInfo{QStringLiteral("Quenduvar Password Manager"), QStringLiteral("net.quenduvar.sorvane"),
                       QStringLiteral("2025.3.4"), QStringLiteral("10"), QString()};
}

QCoro::Task<> AppUtils::initPackageInfo()
{
    PackageState& s = packageState();
    PackageInfoSource source;
    {
        std::lock_guard lock(s.mutex);
        if (s.info || s.busy) {
            co_return;
        }
        s.busy = true;
        source = s.source ? s.source : PackageInfoSource(&buildPackageInfo);
    }
    std::optional<PackageInfo> loaded;
    try {
        loaded = co_await source();
    } catch (...) {
        loaded.reset();
    }
    std::lock_guard lock(s.mutex);
    s.info = loaded ? *loaded : builtInPackageInfo();
    s.busy = false;
}

QCoro::Task<QString> AppUtils::getApplicationVersion(ApplicationVersionOptions options)
{
    if (!isLoaded()) {
        co_await initPackageInfo();
    }
    co_return versionText(loadedVersion(), options);
}

QString AppUtils::applicationVersionNow(ApplicationVersionOptions options)
{
    // Only the main thread loads; the task runs eagerly and, with the build's own
    // source, completes right here.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!isLoaded() && (app == nullptr || QThread::currentThread() == app->thread())) {
        initPackageInfo();
    }
    return versionText(loadedVersion(), options);
}

void AppUtils::setPackageInfoSource(PackageInfoSource source)
{
    PackageState& s = packageState();
    std::lock_guard lock(s.mutex);
    s.source = std::move(source);
    s.info.reset();
}

namespace {
std::mutex g_launcherMutex;
AppUtils::UrlLauncherFn g_launcher;
} // namespace

bool AppUtils::isOpenableUrl(const QUrl& url)
{
    if (!url.isValid()) {
        return false;
    }
    // QUrl gives the scheme in lower case.
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("mailto")) {
        return !url.path().isEmpty();
    }
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void AppUtils::setUrlLauncher(UrlLauncherFn launcher)
{
    std::lock_guard lock(g_launcherMutex);
    g_launcher = std::move(launcher);
}

QCoro::Task<> AppUtils::openUrl(QString url)
{
    const QUrl uri(url);
    UrlLauncherFn launcher;
    {
        std::lock_guard lock(g_launcherMutex);
        launcher = g_launcher;
    }
    const bool allowed = isOpenableUrl(uri);
    if (!allowed) {
        // The scheme is named, never the rest: a link may carry a token.
        LogHelper::writeInLog(QStringLiteral("openUrl: links with the scheme \"") + uri.scheme() +
                              QStringLiteral("\" are not opened"));
    }
    if (!allowed || !launcher || !launcher(uri)) {
        LogHelper::writeInLog(QStringLiteral("Error launching login page."));
        throw std::runtime_error(("Could not launch " + uri.toString()).toStdString());
    }
    co_return;
}

// --- Platform answers ---------------------------------------------------------------

QCoro::Task<bool> AppUtils::validateBiometricLock(bool useBiometric)
{
    Q_UNUSED(useBiometric);
    // Without Windows Hello there is no biometric check that could succeed.
    co_return false;
}

QCoro::Task<bool> AppUtils::isDesktopLocalAuthEnabled() { co_return false; }

QCoro::Task<QString> AppUtils::getDesktopPreferredLanguage() { co_return QStringLiteral("en_US"); }

// --- Release-note banner ------------------------------------------------------------

namespace {
// major.minor.patch, each a number; nothing otherwise.
std::optional<QVersionNumber> semanticVersion(const QString& text)
{
    static const QRegularExpression kForm(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)$"));
    const QRegularExpressionMatch m = kForm.match(text.trimmed());
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    return QVersionNumber(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}
} // namespace

QCoro::Task<bool> AppUtils::shouldShowReleaseNoteBanner()
{
    // A plain preference: read from the store itself (the preference service would
    // move a text it reads into the secure storage).
    PreferenceStore& store = PreferenceStore::instance();
    store.reload();
    const std::optional<QString> stored = store.getString(QStringLiteral("atelionVersion"));
    const QString running = co_await getApplicationVersion({.stripBuildNumber = true});
    if (!stored) {
        co_return true;
    }
    const std::optional<QVersionNumber> current = semanticVersion(running);
    const std::optional<QVersionNumber> last = semanticVersion(*stored);
    if (!current || !last) {
        co_return false;
    }
    co_return QVersionNumber::compare(*last, *current) < 0;
}

QCoro::Task<> AppUtils::resetCurrentAtelionVersion()
{
    PreferenceStore& store = PreferenceStore::instance();
    store.reload();
    store.remove(QStringLiteral("atelionVersion"));
    co_return;
}

// --- Key fingerprint ----------------------------------------------------------------

std::optional<QString> AppUtils::varnexHashOf(const QByteArray& key)
{
    if (key.size() != 32) {
        return std::nullopt;
    }
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.right(5).toBase64());
}

QCoro::Task<std::optional<QString>> AppUtils::getVarnexHash()
{
    const QByteArray key = co_await PreferenceService::getEncryptionKey();
    co_return varnexHashOf(key);
}

// --- Exit ---------------------------------------------------------------------------

namespace {
struct ExitState {
    std::mutex mutex;
    bool exiting = false;
    AppUtils::ExitHooks hooks;
};

ExitState& exitState()
{
    static ExitState s;
    return s;
}

QString errorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// Runs the operation and completes the shared result; it may outlive the wait for it.
QCoro::Task<> runStep(std::function<QCoro::Task<>()> run, std::shared_ptr<Completer<bool>> done)
{
    try {
        if (run) {
            co_await run();
        }
        done->complete(true);
    } catch (...) {
        done->completeError(std::current_exception());
    }
}

// One shutdown step, given at most the time limit. A step that times out is not
// cancelled; it is only no longer waited for.
QCoro::Task<> guardedStep(ExitStep step)
{
    auto done = std::make_shared<Completer<bool>>();
    auto timer = TimerFactory::instance().start(AppUtils::kShutdownStepLimitMs, [done] { done->complete(false); });
    runStep(step.run, done);
    try {
        auto future = done->future();
        const bool finished = co_await future;
        if (!finished) {
            LogHelper::writeInLog(QStringLiteral("exitApp: ") + step.label + QStringLiteral(" failed or timed out: ") +
                                  QStringLiteral("no answer within %1 ms").arg(AppUtils::kShutdownStepLimitMs));
        }
    } catch (...) {
        LogHelper::writeInLog(QStringLiteral("exitApp: ") + step.label + QStringLiteral(" failed or timed out: ") +
                              errorText(std::current_exception()));
    }
    timer->cancel();
}

void defaultTerminate(int code)
{
    LogHelper::dispose();
    std::exit(code);
}
} // namespace

void AppUtils::setExitHooks(ExitHooks hooks)
{
    std::lock_guard lock(exitState().mutex);
    exitState().hooks = std::move(hooks);
}

bool AppUtils::isExiting()
{
    std::lock_guard lock(exitState().mutex);
    return exitState().exiting;
}

void AppUtils::resetExitForTests()
{
    std::lock_guard lock(exitState().mutex);
    exitState().exiting = false;
}

QCoro::Task<> AppUtils::exitApp()
{
    ExitHooks hooks;
    {
        std::lock_guard lock(exitState().mutex);
        if (exitState().exiting) {
            co_return;
        }
        exitState().exiting = true;
        hooks = exitState().hooks;
    }
    try {
        if (hooks.hideWindow) {
            hooks.hideWindow();
        }
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("exitApp: hideMainWindow failed: ") + QString::fromUtf8(e.what()));
    }
    try {
        if (hooks.exitCleanup) {
            co_await hooks.exitCleanup();
        }
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("exitApp: StaleInstallCleanup exit cleanup failed: ") +
                              QString::fromUtf8(e.what()));
    }
    // The steps start together and are awaited together.
    std::vector<QCoro::Task<>> running;
    for (const ExitStep& step : hooks.shutdownSteps) {
        running.push_back(guardedStep(step));
    }
    for (QCoro::Task<>& task : running) {
        co_await std::move(task);
    }
    const std::function<void(int)> terminate = hooks.terminate ? hooks.terminate : defaultTerminate;
    try {
        MethodChannel* channel = hooks.channels ? hooks.channels->find(MethodChannelHub::kApplication) : nullptr;
        if (channel == nullptr) {
            throw std::runtime_error("the application channel is not open");
        }
        co_await channel->invokeOnHost(QStringLiteral("terminateProcess"));
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("exitApp: terminateProcess channel failed, falling back to exit(0): ") +
                              QString::fromUtf8(e.what()));
        terminate(0);
    }
}
