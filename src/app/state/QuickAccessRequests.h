#pragma once

// The quick-access window's channel to the main window: one request dispatcher keyed by
// method name, answered on the main side. The window set-up registers the
// implementation; tests give doubles.

#include "core/Json.h"

#include <QCoroTask>
#include <QString>

class QuickAccessRequests {
public:
    virtual ~QuickAccessRequests() = default;
    // The main window's answer (null for a method it does not know). A failed exchange
    // throws.
    virtual QCoro::Task<Json> request(QString method, Json argument) = 0;
};
