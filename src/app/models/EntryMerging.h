#pragma once

#include "core/Json.h"
#include "models/Entry.h"

namespace models {

class Connection;

// Key-by-key merging of two versions of one record through their JSON: B's non-null
// values win at every level, A's survive where B has null or lacks the key; nested
// objects merge, lists and other values are replaced whole. The export overlays an
// entry with its resolved form this way.
class JsonMerging {
public:
    JsonMerging() = delete;
    // The value's JSON as plain values when it is an object; an empty object otherwise.
    static Json deepJsonify(const Json& value);
    // A record's JSON as plain values.
    static Json deepJsonifyRecord(const Record& record);
    // A's keys in A's order, then B's other keys in B's order; neither input changes.
    static Json deepPreferAWithBNonNull(const Json& a, const Json& b);
};

class ConnectionMerging {
public:
    ConnectionMerging() = delete;
    // The connection `a` overlaid with the non-null values of `b`.
    static Connection merge(const Connection& a, const Connection& b);
};

// Entry metadata merge (the same rule as the connection's).
class EntryMetaDataMerging {
public:
    EntryMetaDataMerging() = delete;
    // The metadata `a` overlaid with the non-null values of `b`, read back as a record.
    static EntryMetaData merge(const EntryMetaData& a, const EntryMetaData& b);
    // The same merge on the records' JSON forms.
    static Json merge(const Json& a, const Json& b)
    {
        return JsonMerging::deepPreferAWithBNonNull(JsonMerging::deepJsonify(a), JsonMerging::deepJsonify(b));
    }
};

} // namespace models
