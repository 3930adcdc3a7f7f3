#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// One HTTP header sent to an MCP server.
#define QV_FIELDS_MCPHttpHeader(X) \
    X(key,    setKey,    "Key",     Text,  _,  Resolve) \
    X(value,  setValue,  "Value",   Text,  _,  Resolve)

class MCPHttpHeader : public Record {
    QV_RECORD(MCPHttpHeader, Record, QV_FIELDS_MCPHttpHeader)
};

} // namespace models
