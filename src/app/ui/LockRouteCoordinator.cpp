#include "ui/LockRouteCoordinator.h"

#include "core/LogHelper.h"
#include "ui/AtelionNavigator.h"

#include <QCoreApplication>
#include <QTimer>

#include <optional>

namespace {
bool g_presenting = false;
bool g_scheduled = false;
bool g_lockScreenShown = false;
std::optional<LockViewRouteArguments> g_pending;
LockRouteCoordinator::PostFrameScheduler g_scheduler;

void runAfterNextFrame(std::function<void()> callback)
{
    if (g_scheduler) {
        g_scheduler(std::move(callback));
        return;
    }
    // Zero-delay timers run once the pending paint events of this turn are done.
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(callback));
}
} // namespace

LockViewRouteArguments LockViewRouteArguments::fromRouteArguments(const QVariant& arguments)
{
    if (arguments.canConvert<LockViewRouteArguments>() &&
        arguments.metaType() == QMetaType::fromType<LockViewRouteArguments>()) {
        return arguments.value<LockViewRouteArguments>();
    }
    return {};
}

QCoro::Task<> LockRouteCoordinator::show(bool locked, bool isManuallyLock)
{
    const LockViewRouteArguments arguments{locked, isManuallyLock};
    co_await showArguments(arguments);
}

QCoro::Task<> LockRouteCoordinator::showArguments(LockViewRouteArguments arguments)
{
    if (g_presenting) {
        co_return;
    }
    NavigatorPort* navigator = AtelionNavigator::mainNavigator();
    if (navigator == nullptr) {
        scheduleShow(arguments);
        co_return;
    }
    g_presenting = true;
    g_lockScreenShown = true;
    try {
        const QVariant routeArguments = QVariant::fromValue(arguments);
        co_await navigator->pushNamed(kLockRoute, routeArguments);
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("[LockRouteCoordinator] Failed to present lock route: ") +
                              QString::fromUtf8(e.what()) + QLatin1Char('\n'));
        g_presenting = false;
        throw;
    }
    g_presenting = false;
}

void LockRouteCoordinator::scheduleShow(const LockViewRouteArguments& arguments)
{
    g_lockScreenShown = true;
    g_pending = g_pending ? g_pending->merged(arguments) : arguments;
    if (g_scheduled) {
        return;
    }
    g_scheduled = true;
    runAfterNextFrame([] {
        g_scheduled = false;
        const LockViewRouteArguments pending = g_pending.value_or(LockViewRouteArguments{});
        g_pending.reset();
        // Nobody waits for a scheduled request; a failed push is already logged.
        [](LockViewRouteArguments a) -> QCoro::Task<> {
            try {
                co_await showArguments(a);
            } catch (const std::exception&) {
            }
        }(pending);
    });
}

bool LockRouteCoordinator::isLockScreenShown()
{
    return g_lockScreenShown;
}

void LockRouteCoordinator::setLockScreenShown(bool shown)
{
    g_lockScreenShown = shown;
}

bool LockRouteCoordinator::isPresenting()
{
    return g_presenting;
}

void LockRouteCoordinator::setPostFrameScheduler(PostFrameScheduler scheduler)
{
    g_scheduler = std::move(scheduler);
}

void LockRouteCoordinator::resetForTests()
{
    g_presenting = false;
    g_scheduled = false;
    g_lockScreenShown = false;
    g_pending.reset();
}
