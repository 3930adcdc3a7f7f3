#pragma once

namespace models {

class RecordType;

// Bounds how deep a record may be nested, directly or through other records, inside
// records of its own type while it is read ("Children" of an entry, "TemplateGroup",
// a jump command's "ParentConnection", a gateway's "Members"). Settings from outside
// could nest an entry in itself without end, and copying, writing and resolving a
// record all recurse along the same path; so every record reader enters one of these
// for each record it reads, and the read fails past the limit.
//
// The count is kept per thread for the records being read on it, so a reader needs
// no extra parameter to carry it.
class RecordNesting {
public:
    // A record may sit inside at most this many records of its own type, unless its
    // table allows more (RecordExtras::maxSameTypeNesting: a tree of one node type).
    static constexpr int kMaxSameTypeNesting = 16;

    // Enters the reading of a record of `type`. Throws RecordReadError (a type error
    // keyed at the record itself) when the record would be nested deeper than allowed.
    explicit RecordNesting(const RecordType& type);
    ~RecordNesting();
    RecordNesting(const RecordNesting&) = delete;
    RecordNesting& operator=(const RecordNesting&) = delete;
};

} // namespace models
