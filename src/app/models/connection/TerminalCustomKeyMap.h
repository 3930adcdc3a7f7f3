#pragma once

#include "models/RecordMacros.h"
#include "models/enums/TerminalCustomKeyMapKey.h"
#include "models/enums/TerminalCustomKeyMapModifier.h"

namespace models {

// The sequence sent for one key with one modifier combination.
#define QV_FIELDS_TerminalCustomKeyMap(X) \
    X(key,               setKey,               "Key",               Enum,    TerminalCustomKeyMapKey,      0) \
    X(modifier,          setModifier,          "Modifier",          Enum,    TerminalCustomKeyMapModifier, 0) \
    X(sequence,          setSequence,          "Sequence",          Text,    _,                            Resolve) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _,                            0)

class TerminalCustomKeyMap : public Record {
    QV_RECORD(TerminalCustomKeyMap, Record, QV_FIELDS_TerminalCustomKeyMap)
};

} // namespace models
