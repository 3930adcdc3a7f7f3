#pragma once

#include "models/BaseConnection.h"

namespace models {

// A customer entry: nothing but "UnknownProperties". Held under "Customer".
#define QV_FIELDS_CustomerConnection(X)

class CustomerConnection : public BaseConnection {
    QV_RECORD(CustomerConnection, BaseConnection, QV_FIELDS_CustomerConnection)
};

} // namespace models
