#pragma once

#include "models/RecordMacros.h"
#include "models/enums/PortKnockProtocolType.h"

namespace models {

// One knock of a port-knocking sequence.
#define QV_FIELDS_PortKnock(X) \
    X(port,              setPort,              "Port",              Int,     _,                     0) \
    X(protocolType,      setProtocolType,      "ProtocolType",      Enum,    PortKnockProtocolType, 0) \
    X(sortPriority,      setSortPriority,      "SortPriority",      Int,     _,                     0) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _,                     0)

class PortKnock : public Record {
    QV_RECORD(PortKnock, Record, QV_FIELDS_PortKnock)
};

} // namespace models
