#include "core/Completer.h"
#include "ui/AtelionNavigator.h"
#include "ui/LockRouteCoordinator.h"

#include "support/Async.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A navigator that records pushes and pops; a pushed route completes when popped.
class RecordingNavigator : public NavigatorPort {
public:
    struct Push {
        QString route;
        QVariant arguments;
    };
    QList<Push> pushes;
    QList<std::optional<QVariant>> pops;
    int pages = 1;
    bool failPush = false;
    NavigatorPort* parent = nullptr;
    QList<Completer<QVariant>> open;

    bool canPop() const override { return pages > 1; }
    void pop(const std::optional<QVariant>& result) override
    {
        pops << result;
        --pages;
        if (!open.isEmpty()) {
            open.takeLast().complete(result.value_or(QVariant()));
        }
    }
    QCoro::Task<QVariant> pushNamed(QString route, QVariant arguments) override
    {
        if (failPush) {
            throw std::runtime_error("no such route");
        }
        pushes << Push{route, arguments};
        ++pages;
        Completer<QVariant> done;
        open << done;
        co_return co_await done.future();
    }
    NavigatorPort* root() override { return parent != nullptr ? parent->root() : this; }
};

class RecordingOverlays : public OverlayDialogPort {
public:
    int openDialogs = 0;
    QList<std::optional<QVariant>> dismissed;
    bool hasOpenDialog() const override { return openDialogs > 0; }
    void dismiss(const std::optional<QVariant>& result) override
    {
        --openDialogs;
        dismissed << result;
    }
};

// Parameters live in the coroutine frame; a capturing lambda's captures would not.
QCoro::Task<> showAndMark(bool& done)
{
    co_await LockRouteCoordinator::show(true);
    done = true;
}

struct LockRouteFixture : ::testing::Test {
    QList<std::function<void()>> frames;
    RecordingNavigator navigator;

    void SetUp() override
    {
        LockRouteCoordinator::resetForTests();
        LockRouteCoordinator::setPostFrameScheduler([this](std::function<void()> cb) { frames << std::move(cb); });
    }
    void TearDown() override
    {
        AtelionNavigator::setMainNavigator(nullptr);
        LockRouteCoordinator::setPostFrameScheduler(nullptr);
        LockRouteCoordinator::resetForTests();
    }
    void nextFrame()
    {
        const auto due = std::exchange(frames, {});
        for (const auto& cb : due) {
            cb();
        }
        QCoreApplication::processEvents();
    }
};

TEST_F(LockRouteFixture, RequestsBeforeTheNavigatorExistsBecomeOneRouteWithMergedFlags)
{
    runTask(LockRouteCoordinator::show(true));
    runTask(LockRouteCoordinator::show(false, true));
    EXPECT_TRUE(LockRouteCoordinator::isLockScreenShown());
    EXPECT_EQ(frames.size(), 1);

    // Still no navigator at the next frame: the request waits one more frame.
    nextFrame();
    EXPECT_EQ(frames.size(), 1);
    EXPECT_TRUE(navigator.pushes.isEmpty());

    AtelionNavigator::setMainNavigator(&navigator);
    nextFrame();
    ASSERT_EQ(navigator.pushes.size(), 1);
    EXPECT_EQ(navigator.pushes[0].route, QStringLiteral("/lock"));
    EXPECT_EQ(LockViewRouteArguments::fromRouteArguments(navigator.pushes[0].arguments),
              (LockViewRouteArguments{true, true}));
    EXPECT_TRUE(LockRouteCoordinator::isPresenting());

    // While the lock route is up, further requests do nothing.
    runTask(LockRouteCoordinator::show(true, true));
    EXPECT_EQ(navigator.pushes.size(), 1);
    EXPECT_TRUE(frames.isEmpty());

    navigator.pop(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_FALSE(LockRouteCoordinator::isPresenting());
    // The lock view clears the flag after the unlock, not the coordinator.
    EXPECT_TRUE(LockRouteCoordinator::isLockScreenShown());
}

TEST_F(LockRouteFixture, AFailedPushIsPassedOnAndLeavesTheCoordinatorIdle)
{
    AtelionNavigator::setMainNavigator(&navigator);
    navigator.failPush = true;
    EXPECT_THROW(runTask(LockRouteCoordinator::show(true)), std::runtime_error);
    EXPECT_FALSE(LockRouteCoordinator::isPresenting());
    navigator.failPush = false;
    bool done = false;
    auto task = showAndMark(done);
    EXPECT_EQ(navigator.pushes.size(), 1);
    EXPECT_FALSE(done);
    navigator.pop(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_TRUE(done);
}

TEST(LockViewRouteArgumentsTest, OtherArgumentsGiveBothFlagsFalse)
{
    EXPECT_EQ(LockViewRouteArguments::fromRouteArguments(QVariant(QStringLiteral("x"))), LockViewRouteArguments{});
    EXPECT_EQ(LockViewRouteArguments::fromRouteArguments(QVariant()), LockViewRouteArguments{});
    EXPECT_EQ(LockViewRouteArguments::fromRouteArguments(QVariant::fromValue(LockViewRouteArguments{false, true})),
              (LockViewRouteArguments{false, true}));
}

struct PopFixture : ::testing::Test {
    RecordingNavigator mainNavigator;
    RecordingNavigator nested;
    RecordingOverlays overlays;
    QWidget mainHost;
    QWidget* nestedHost = new QWidget(&mainHost);
    QWidget* page = new QWidget(nestedHost);

    void SetUp() override
    {
        mainNavigator.attach(&mainHost);
        nested.attach(nestedHost);
        nested.parent = &mainNavigator;
        AtelionNavigator::setMainNavigator(&mainNavigator);
        AtelionNavigator::setOverlayDialogs(&overlays);
    }
    void TearDown() override
    {
        AtelionNavigator::setMainNavigator(nullptr);
        AtelionNavigator::setOverlayDialogs(nullptr);
    }
};

TEST_F(PopFixture, AnOpenOverlayDialogClosesAloneBeforeAnyPage)
{
    overlays.openDialogs = 1;
    nested.pages = 2;
    mainNavigator.pages = 2;
    AtelionNavigator::pop(page, QVariant(7));
    ASSERT_EQ(overlays.dismissed.size(), 1);
    EXPECT_EQ(overlays.dismissed[0], std::optional<QVariant>(QVariant(7)));
    EXPECT_TRUE(nested.pops.isEmpty());
    EXPECT_TRUE(mainNavigator.pops.isEmpty());
}

TEST_F(PopFixture, PagesCloseOnTheNearestTheRootOrTheMainNavigator)
{
    struct Case {
        const char* name;
        int nestedPages;
        int mainPages;
        bool rootNavigator;
        int nestedPops;
        int mainPops;
    };
    const Case cases[] = {
        {"nearest navigator", 2, 2, false, 1, 0},
        {"root chosen, tested on the nearest", 2, 2, true, 0, 1},
        {"root chosen but nearest cannot pop: main navigator", 1, 2, true, 0, 1},
        {"nearest cannot pop: main navigator", 1, 2, false, 0, 1},
        {"nothing to pop", 1, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nested.pops.clear();
        mainNavigator.pops.clear();
        nested.pages = c.nestedPages;
        mainNavigator.pages = c.mainPages;
        AtelionNavigator::pop(page, std::nullopt, c.rootNavigator, false);
        EXPECT_EQ(nested.pops.size(), c.nestedPops);
        EXPECT_EQ(mainNavigator.pops.size(), c.mainPops);
    }
}

} // namespace
