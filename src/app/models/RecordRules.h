#pragma once

#include "models/Record.h"

namespace models {

namespace FieldFlag {
// An Enum row that travels as the member's name instead of its code; a name of no
// member fails the read, or with Lenient reads as no value. (RecordExtras.cpp checks that the flags declared beside the
// engine's own take bits of their own.)
inline constexpr quint32 ByName = 1u << 10;
} // namespace FieldFlag

// The debug text form, "Name(field: value, field: null)" in write order; fields flagged
// Secret that are set show as "***", so the form may reach a log line.
QString recordTextForm(const Record& record);
// A hash that agrees with ==.
size_t recordHash(const Record& record);

} // namespace models
