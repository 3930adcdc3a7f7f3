#include "core/AppUtils.h"

#include "support/Async.h"

#include <QTimer>
#include <QCoroTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// Restores the build's own package information after a test.
struct SourceGuard {
    ~SourceGuard() { AppUtils::setPackageInfoSource(nullptr); }
};
} // namespace

TEST(AppUtils, VersionTextsFromTheBuild)
{
    SourceGuard guard;
    AppUtils::setPackageInfoSource(nullptr);
    const QString version = QStringLiteral(QUENDUVAR_VERSION_FOR_TESTS);
    const QString major = version.section(QLatin1Char('.'), 0, 1);
    struct Case {
        ApplicationVersionOptions options;
        QString text;
    };
    const Case cases[] = {
        {{}, version + QStringLiteral(" build 12")},
        {{.onlyMajorVersion = true}, major},
        {{.stripBuildNumber = true}, version},
        {{.onlyMajorVersion = true, .stripBuildNumber = true}, version},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runTask(AppUtils::getApplicationVersion(c.options)), c.text);
        EXPECT_EQ(AppUtils::applicationVersionNow(c.options), c.text);
    }
}

TEST(AppUtils, AFailingPlatformGivesTheBuiltInRecord)
{
    SourceGuard guard;
    AppUtils::setPackageInfoSource([]() -> QCoro::Task<std::optional<PackageInfo>> {
        throw std::runtime_error("no package information here");
        co_return std::nullopt;
    });
    EXPECT_EQ(runTask(AppUtils::getApplicationVersion()), QStringLiteral("2025.3.4 build 12"));

    AppUtils::setPackageInfoSource([]() -> QCoro::Task<std::optional<PackageInfo>> { co_return std::nullopt; });
    EXPECT_EQ(runTask(AppUtils::getApplicationVersion({.onlyMajorVersion = true})), QStringLiteral("2025.3"));
}

TEST(AppUtils, ASecondFirstCallDoesNotWaitForTheLoad)
{
    SourceGuard guard;
    int loads = 0;
    AppUtils::setPackageInfoSource([&loads]() -> QCoro::Task<std::optional<PackageInfo>> {
        ++loads;
        QTimer timer;
        timer.start(50);
        co_await timer;
        PackageInfo info = AppUtils::builtInPackageInfo();
        info.version = QStringLiteral("2030.1.2");
        co_return info;
    });
    auto first = AppUtils::getApplicationVersion();
    // The first load is still waiting on its timer: the second answers at once.
    EXPECT_EQ(runTask(AppUtils::getApplicationVersion({.stripBuildNumber = true})), QStringLiteral("2025.3.4"));
    EXPECT_EQ(runTask(std::move(first)), QStringLiteral("2030.1.2 build 12"));
    EXPECT_EQ(runTask(AppUtils::getApplicationVersion({.stripBuildNumber = true})), QStringLiteral("2030.1.2"));
    EXPECT_EQ(loads, 1);
}
