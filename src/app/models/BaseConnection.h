#pragma once

#include "models/RecordMacros.h"

#include <string_view>

namespace models {

// The base of Connection and of the records Connection holds directly: one list kept
// exactly as read under "UnknownProperties", written first and read last.
#define QV_FIELDS_BaseConnection(X) X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0)

class BaseConnection : public Record {
    QV_RECORD(BaseConnection, Record, QV_FIELDS_BaseConnection)

    // The key lookup of every reader of the family: the value under the key with its
    // first character upper-cased when that is not null, else the value under the key
    // with its first character lower-cased, else null. `key` must not be empty.
    static Json readValue(const Json& map, std::string_view key);
    // The same for "UnknownProperties".
    static Json readValue(const Json& map) { return readValue(map, "UnknownProperties"); }
};

} // namespace models
