#pragma once

#include "models/connection/BaseConnectionInfo.h"

namespace models {

// One recently used entry ("MRUConnections" of the internal record): the entry's summary,
// then when it was used and an address.
#define QV_FIELDS_MRUConnection(X) \
    X(date, setDate, "Date", DateTime, _, 0) \
    X(url,  setUrl,  "Url",  Text,     _, Resolve)

class MRUConnection : public BaseConnectionInfo {
    QV_RECORD(MRUConnection, BaseConnectionInfo, QV_FIELDS_MRUConnection)
};

} // namespace models
