#pragma once

#include "models/RecordMacros.h"
#include "models/enums/PortForwardMode.h"

namespace models {

// One SSH port-forwarding rule.
#define QV_FIELDS_PortForward(X) \
    X(description,       setDescription,       "Description",       Text,    _,               Resolve) \
    X(destination,       setDestination,       "Destination",       Text,    _,               Resolve) \
    X(destinationPort,   setDestinationPort,   "DestinationPort",   Int,     _,               0) \
    X(id,                setId,                "ID",                Text,    _,               Resolve) \
    X(mode,              setMode,              "Mode",              Enum,    PortForwardMode, 0) \
    X(source,            setSource,            "Source",            Text,    _,               Resolve) \
    X(sourcePort,        setSourcePort,        "SourcePort",        Int,     _,               0) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _,               0)

class PortForward : public Record {
    QV_RECORD(PortForward, Record, QV_FIELDS_PortForward)
};

} // namespace models
