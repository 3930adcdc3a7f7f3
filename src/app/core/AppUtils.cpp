#include "core/AppUtils.h"

#include <QStringList>

namespace {

struct PackageState {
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
    const PackageState& s = packageState();
    return s.info ? s.info->version : AppUtils::builtInPackageInfo().version;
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
    if (s.info || s.busy) {
        co_return;
    }
    s.busy = true;
    std::optional<PackageInfo> loaded;
    try {
        PackageInfoSource source = s.source ? s.source : PackageInfoSource(&buildPackageInfo);
        loaded = co_await source();
    } catch (...) {
        loaded.reset();
    }
    s.info = loaded ? *loaded : builtInPackageInfo();
    s.busy = false;
}

QCoro::Task<QString> AppUtils::getApplicationVersion(ApplicationVersionOptions options)
{
    if (!packageState().info) {
        co_await initPackageInfo();
    }
    co_return versionText(loadedVersion(), options);
}

QString AppUtils::applicationVersionNow(ApplicationVersionOptions options)
{
    if (!packageState().info && !packageState().busy) {
        // The task runs eagerly; with the build's own source it completes right here.
        initPackageInfo();
    }
    return versionText(loadedVersion(), options);
}

void AppUtils::setPackageInfoSource(PackageInfoSource source)
{
    PackageState& s = packageState();
    s.source = std::move(source);
    s.info.reset();
}
