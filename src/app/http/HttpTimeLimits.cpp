#include "http/HttpTimeLimits.h"

HttpTimeLimits& HttpTimeLimits::current()
{
    static HttpTimeLimits limits;
    return limits;
}
