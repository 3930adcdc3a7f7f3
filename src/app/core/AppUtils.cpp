#include "core/AppUtils.h"

#include "core/LogHelper.h"
#include "services/UrlLauncher.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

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
std::shared_ptr<UrlLauncher> g_launcher;
} // namespace

void AppUtils::setUrlLauncher(std::shared_ptr<UrlLauncher> launcher)
{
    std::lock_guard lock(g_launcherMutex);
    g_launcher = std::move(launcher);
}

QCoro::Task<> AppUtils::openUrl(QString url)
{
    const QUrl uri(url);
    std::shared_ptr<UrlLauncher> launcher;
    {
        std::lock_guard lock(g_launcherMutex);
        launcher = g_launcher;
    }
    if (!UrlLauncher::isAllowed(uri)) {
        // The scheme is named, never the rest: a link may carry a token.
        LogHelper::writeInLog(QStringLiteral("openUrl: links with the scheme \"") + uri.scheme() +
                              QStringLiteral("\" are not opened"));
    }
    if (launcher == nullptr || !launcher->launch(uri)) {
        LogHelper::writeInLog(QStringLiteral("Error launching login page."));
        throw std::runtime_error(("Could not launch " + uri.toString()).toStdString());
    }
    co_return;
}
