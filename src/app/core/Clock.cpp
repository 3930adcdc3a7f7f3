#include "core/Clock.h"

namespace {
SystemClock g_systemClock;
Clock* g_clock = nullptr;
} // namespace

Clock& Clock::instance()
{
    return g_clock != nullptr ? *g_clock : g_systemClock;
}

void Clock::setInstance(Clock* clock)
{
    g_clock = clock;
}
