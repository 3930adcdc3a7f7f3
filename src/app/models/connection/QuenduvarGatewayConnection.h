#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

// A gateway entry's address. "Port" is a text.
#define QV_FIELDS_QuenduvarGatewayConnection(X) \
    X(host,    setHost,     "Host",    Text, _, Resolve) \
    X(port,    setPort,     "Port",    Text, _, Resolve) \
    X(isEmpty, setIsEmpty,  "IsEmpty", Bool, _, 0)

class QuenduvarGatewayConnection : public BaseConnection {
    QV_RECORD(QuenduvarGatewayConnection, BaseConnection, QV_FIELDS_QuenduvarGatewayConnection)
};

} // namespace models
