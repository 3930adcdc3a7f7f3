#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"

namespace models {

// A web console searched by the web record's search; its twin carries its own key only.
#define QV_FIELDS_TicketingConnection(X) \
    X(url, setUrl,  "Url", Text, _, Resolve)

class TicketingConnection : public WebConnection {
    QV_RECORD(TicketingConnection, WebConnection, QV_FIELDS_TicketingConnection)
};

} // namespace models
