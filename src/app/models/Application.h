#pragma once

#include "core/JsonFwd.h"

// The common base of the two kinds of data source (cloud and server), so that the shell can
// hold the current one of either kind in one place.
class Application {
public:
    virtual ~Application() = default;
    virtual Json toJson() const = 0;
};
