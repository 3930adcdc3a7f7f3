#pragma once

#include "models/Record.h"
#include "models/RecordNesting.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace models {

// More field flags (RecordType.h has the others).
namespace FieldFlag {
// A RawRecord whose every member must be a text: a map of text to text.
inline constexpr quint32 TextMap = 1u << 11;
// A RawList whose every item must be a number, kept truncated to an integer.
inline constexpr quint32 IntList = 1u << 12;
// StrictList on a TextList: every item must be a text, null items fail the read.
} // namespace FieldFlag

// More attributes of a table beyond its rows, for the records where a missing key stands
// for a default or must not be missing. Declared beside the table:
//
//   QV_DEFINE_RECORD(Node, QV_FIELDS_Node, .keyLookup = RecordOptions::KeyLookup::Exact)
//   QV_RECORD_EXTRAS(Node, .readDefaults = R"({"count": 0})", .maxSameTypeNesting = 256)
//   QV_RECORD_EXTRAS(DesktopSize, .required = {"height", "width"})
struct RecordExtras {
    // Values the reader gives a field whose key is missing or null: a JSON object text,
    // key to value, each value in the form the key is read from, except that {} for a
    // nested record is a record with no field set. Without it a missing key leaves the
    // field unset.
    const char* readDefaults = nullptr;
    // Values of a record built in code (newRecord<T>()), in the same form, except that {}
    // for a nested record is a new record of its type. The reader replaces them all.
    const char* newDefaults = nullptr;
    // Keys that must hold a value: the read fails when one is absent or null (whatever the
    // value then converts to).
    std::initializer_list<const char*> required = {};
    // How many records of its own type a record may sit inside while it is read (see
    // RecordNesting): a tree of one node type needs more than the default.
    int maxSameTypeNesting = RecordNesting::kMaxSameTypeNesting;

    using Defaults = std::vector<std::pair<quint16, FieldValue>>;

    // Registers a table's extras (at load time, by QV_RECORD_EXTRAS).
    static bool define(RecordType::Getter type, RecordExtras extras);
    // The table's read defaults in index order, converted once; null when it has none.
    // Throws std::logic_error when the default text does not fit the table.
    static const Defaults* readDefaultsOf(const RecordType& type);
    static int maxSameTypeNestingOf(const RecordType& type);
    static bool hasReadDefault(const RecordType& type, int index);
    // The fields that must hold a value, by canonical index; empty when none.
    static const std::vector<quint16>& requiredOf(const RecordType& type);
    // Whether the reader fills or requires the field (a test fills such fields always).
    static bool hasReadRule(const RecordType& type, int index);
    // Gives the record the new-record values of its table.
    static void applyNewDefaults(Record& record);
};

// A record as built in code: with its table's new-record values.
template <class T>
T newRecord()
{
    T record;
    RecordExtras::applyNewDefaults(record);
    return record;
}

} // namespace models

#define QV_RECORD_EXTRAS(Name, ...)                                                                                \
    namespace {                                                                                                    \
    [[maybe_unused]] const bool qvExtras##Name =                                                                   \
        ::models::RecordExtras::define(&Name::staticType, ::models::RecordExtras{__VA_ARGS__});                    \
    }
