#pragma once

#include "core/Clock.h"

// Manual clock and timers installed for as long as the object lives, so a test
// advances time instead of waiting.
struct ManualTime {
    ManualClock clock;
    ManualTimerFactory timers{clock};
    ManualTime() { TimerFactory::setInstance(&timers); }
    ~ManualTime() { TimerFactory::setInstance(nullptr); }
};
