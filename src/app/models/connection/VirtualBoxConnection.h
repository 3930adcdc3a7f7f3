#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

#define QV_FIELDS_VirtualBoxConnection(X) \
    X(headless,     setHeadless,     "Headless",      Bool,  _,  0) \
    X(machineName,  setMachineName,  "MachineName",   Text,  _,  Resolve)

class VirtualBoxConnection : public BaseConnection {
    QV_RECORD(VirtualBoxConnection, BaseConnection, QV_FIELDS_VirtualBoxConnection)
};

} // namespace models
