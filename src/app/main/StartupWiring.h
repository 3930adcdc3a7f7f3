#pragma once

#include "main/StartupServices.h"

// The services of this program that the start-up sequence calls.
StartupServices defaultStartupServices();
