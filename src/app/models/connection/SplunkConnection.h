#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"

namespace models {

// A web console searched by the web record's search; its twin carries its own key only.
#define QV_FIELDS_SplunkConnection(X) \
    X(host, setHost,  "Host", Text, _, Resolve)

class SplunkConnection : public WebConnection {
    QV_RECORD(SplunkConnection, WebConnection, QV_FIELDS_SplunkConnection)
};

} // namespace models
