#pragma once

#include <QCoroTask>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>

// The arguments of the lock route: whether the application is locked, and whether
// the user locked it by command.
struct LockViewRouteArguments {
    bool isLocked = false;
    bool isManuallyLock = false;

    // Each flag true when either side has it.
    LockViewRouteArguments merged(const LockViewRouteArguments& other) const
    {
        return {isLocked || other.isLocked, isManuallyLock || other.isManuallyLock};
    }
    // The flags a route received; (false, false) for arguments of another kind.
    static LockViewRouteArguments fromRouteArguments(const QVariant& arguments);
    bool operator==(const LockViewRouteArguments&) const = default;
};
Q_DECLARE_METATYPE(LockViewRouteArguments)

// Puts the lock screen ("/lock") over the main navigator exactly once: requests
// made while it is being shown are dropped, and requests made before the navigator
// exists are merged into one, shown after the next frame.
class LockRouteCoordinator {
public:
    static inline const QString kLockRoute = QStringLiteral("/lock");
    // Runs a callback after the next frame has been drawn.
    using PostFrameScheduler = std::function<void(std::function<void()>)>;

    // Completes when the lock route has been closed again, or at once when the request
    // was merged into a scheduled one or the route is already up. A failed push is
    // logged and passed on; the coordinator is idle again afterwards.
    static QCoro::Task<> show(bool locked, bool isManuallyLock = false);

    // Set whenever the lock route is presented or scheduled; the lock view clears it
    // once the user has unlocked.
    static bool isLockScreenShown();
    static void setLockScreenShown(bool shown);
    static bool isPresenting();

    // Tests drive the frames themselves; null restores the event-loop scheduler.
    static void setPostFrameScheduler(PostFrameScheduler scheduler);
    // Back to idle (tests only).
    static void resetForTests();

private:
    static QCoro::Task<> showArguments(LockViewRouteArguments arguments);
    static void scheduleShow(const LockViewRouteArguments& arguments);
};
