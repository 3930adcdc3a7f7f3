#include "core/CallQueue.h"

#include "core/Completer.h"
#include "support/Async.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// A task whose end the test decides.
struct Gate {
    std::shared_ptr<Completer<int>> done = std::make_shared<Completer<int>>();
    bool started = false;
};

std::function<QCoro::Task<int>()> gated(Gate& gate, QStringList& log, QString name)
{
    return [&gate, &log, name]() -> QCoro::Task<int> {
        gate.started = true;
        log << name + QStringLiteral(" start");
        auto future = gate.done->future();
        const int value = co_await future;
        log << name + QStringLiteral(" end");
        co_return value;
    };
}
} // namespace

TEST(CallQueue, TasksRunOneAfterAnotherInOrderPastAFailure)
{
    Gate first, second, third;
    QStringList log;
    auto a = CallQueue::add<int>(gated(first, log, QStringLiteral("a")));
    auto b = CallQueue::add<int>(gated(second, log, QStringLiteral("b")));
    auto c = CallQueue::add<int>(gated(third, log, QStringLiteral("c")));
    // Added while idle: the first starts at once, the others wait.
    EXPECT_TRUE(first.started);
    EXPECT_FALSE(second.started);
    EXPECT_EQ(CallQueue::pendingCount(), 2);

    first.done->completeError(std::make_exception_ptr(std::runtime_error("first failed")));
    EXPECT_TRUE(second.started);
    EXPECT_FALSE(third.started);
    second.done->complete(2);
    third.done->complete(3);

    EXPECT_THROW(runTask(std::move(a)), std::runtime_error);
    EXPECT_EQ(runTask(std::move(b)), 2);
    EXPECT_EQ(runTask(std::move(c)), 3);
    EXPECT_EQ(log, QStringList({QStringLiteral("a start"), QStringLiteral("b start"), QStringLiteral("b end"),
                                QStringLiteral("c start"), QStringLiteral("c end")}));
    EXPECT_FALSE(CallQueue::isRunning());
}

TEST(CallQueue, TasksWithoutResultAndTasksThatDoNotSuspend)
{
    QStringList log;
    auto first = CallQueue::add<void>([&log]() -> QCoro::Task<> {
        log << QStringLiteral("void");
        co_return;
    });
    auto second = CallQueue::add<QString>([&log]() -> QCoro::Task<QString> {
        log << QStringLiteral("text");
        co_return QStringLiteral("done");
    });
    runTask(std::move(first));
    EXPECT_EQ(runTask(std::move(second)), QStringLiteral("done"));
    EXPECT_EQ(log, QStringList({QStringLiteral("void"), QStringLiteral("text")}));

    auto failing = CallQueue::add<void>([]() -> QCoro::Task<> {
        throw std::logic_error("no");
        co_return;
    });
    EXPECT_THROW(runTask(std::move(failing)), std::logic_error);
    // The queue is free again for the next caller.
    EXPECT_EQ(runTask(CallQueue::add<int>([]() -> QCoro::Task<int> { co_return 7; })), 7);
}
