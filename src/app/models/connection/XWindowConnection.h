#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

// An X window session file.
#define QV_FIELDS_XWindowConnection(X) \
    X(fileName, setFileName, "FileName", Text, _, Resolve)

class XWindowConnection : public BaseConnection {
    QV_RECORD(XWindowConnection, BaseConnection, QV_FIELDS_XWindowConnection)
};

} // namespace models
