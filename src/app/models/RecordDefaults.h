#pragma once

#include "models/Record.h"

#include <optional>

// Rows with a default value. Most tables know only "unset" (null); a few records that
// the cloud service exchanges treat a missing key as a fixed value instead (a missing
// permission flag is false, a missing vault type is 1). Such a row carries the flag
// Defaulted, with the default integer in the upper bits for Int and Enum rows:
//
//   X(type, setType, "type", Int, _, DefaultInt(1))
//   X(viewEntries, setViewEntries, "viewEntries", Bool, _, Defaulted)   // false
//   X(name, setName, "name", Text, _, Defaulted)                        // ""
//
// An unset defaulted row reads, is got and is written as its default; a value equal to
// the default is kept unset, so that a record written and read back stays equal to
// itself and two records that mean the same compare equal.
namespace models::FieldFlag {
inline constexpr quint32 Defaulted = 1u << 8;
// A RecordList row written as a JSON object instead of an array: a map from text keys
// to values (a permission assignment per user id, a change marker per vault id). Its
// element record has two rows, the key (Text) first and the value second; a member whose
// value is null keeps its key without a value. With Defaulted, an unset map reads and
// writes as the empty object.
inline constexpr quint32 KeyedObject = 1u << 9;
inline constexpr quint32 kDefaultShift = 16;
constexpr quint32 DefaultInt(quint32 value)
{
    return Defaulted | (value << kDefaultShift);
}
} // namespace models::FieldFlag

namespace models {
// The default of a row flagged Defaulted (Bool, Int, Enum, Text or a keyed RecordList);
// none otherwise.
std::optional<FieldValue> defaultValueOf(const FieldDef& field);
} // namespace models
