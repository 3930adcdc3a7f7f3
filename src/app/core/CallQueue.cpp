#include "core/CallQueue.h"

namespace {
// One queue per thread: each event loop orders its own tasks.
struct QueueState {
    std::deque<std::function<QCoro::Task<>()>> queue;
    bool running = false;
};

QueueState& state()
{
    thread_local QueueState s;
    return s;
}
} // namespace

int CallQueue::pendingCount() { return int(state().queue.size()); }

bool CallQueue::isRunning() { return state().running; }

void CallQueue::enqueue(Job job)
{
    state().queue.push_back(std::move(job));
    runNext();
}

void CallQueue::runNext()
{
    QueueState& s = state();
    if (s.running || s.queue.empty()) {
        return;
    }
    s.running = true;
    Job job = std::move(s.queue.front());
    s.queue.pop_front();
    runJob(std::move(job));
}

QCoro::Task<> CallQueue::runJob(Job job)
{
    // The job completes its caller's result itself and never throws.
    co_await job();
    state().running = false;
    runNext();
}
