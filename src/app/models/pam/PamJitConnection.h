#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// An entry a privilege set applies to. The key is "Id", not "ID".
#define QV_FIELDS_PamJitConnection(X) \
    X(id,   setId,   "Id",   Text, _, 0) \
    X(name, setName, "Name", Text, _, Resolve)

class PamJitConnection : public Record {
    QV_RECORD(PamJitConnection, Record, QV_FIELDS_PamJitConnection)
};

} // namespace models
