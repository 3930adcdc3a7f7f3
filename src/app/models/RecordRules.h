#pragma once

#include "models/Record.h"

#include <initializer_list>

namespace models {

namespace FieldFlag {
// An Enum row that travels as the member's name instead of its code; a name of no
// member fails the read. (Bits 8 and 9 and those from 16 up are taken by the row
// defaults and keyed maps of the cloud records.)
inline constexpr quint32 ByName = 1u << 10;
} // namespace FieldFlag

// Rules of a record's table beyond its rows, registered once beside the table
// (QV_DEFINE_RECORD) and applied by the one reader and writer:
//  - defaults: a JSON object text of the values keys take when they are absent or
//    null in the object being read ("version" 1 unless the back end sends another);
//  - required keys: the read fails when one is absent or null;
// (An Enum row that travels by name carries the ByName flag in its table.)
//
//   QV_RECORD_RULES(GatewayMetadata, .defaults = R"({"version": 1})")
struct RecordRules {
    const char* defaults = nullptr;
    std::initializer_list<const char*> required = {};
};

bool registerRecordRules(RecordType::Getter type, const RecordRules& rules);

// Whether the reader fills or requires the field (a test fills such fields always).
bool hasRecordRule(const RecordType& type, int index);

// The debug text form, "Name(field: value, field: null)" in write order; fields flagged
// Secret that are set show as "***", so the form may reach a log line.
QString recordTextForm(const Record& record);
// A hash that agrees with ==.
size_t recordHash(const Record& record);

} // namespace models

#define QV_RECORD_RULES(Name, ...)                                                                                 \
    namespace {                                                                                                    \
    [[maybe_unused]] const bool qvRules##Name =                                                                    \
        ::models::registerRecordRules(&Name::staticType, ::models::RecordRules{__VA_ARGS__});                     \
    }
