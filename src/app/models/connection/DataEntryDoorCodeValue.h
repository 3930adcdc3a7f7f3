#pragma once

#include "models/RecordMacros.h"

namespace models {

// One door entry code of a data entry ("DoorCodes").
#define QV_FIELDS_DataEntryDoorCodeValue(X) \
    X(doorCode,          setDoorCode,          "DoorCode",          Text,    _, Resolve|Secret) \
    X(doorLocation,      setDoorLocation,      "DoorLocation",      Text,    _, Resolve) \
    X(isProtected,       setIsProtected,       "IsProtected",       Bool,    _, 0) \
    X(note,              setNote,              "Note",              Text,    _, Resolve) \
    X(safeCode,          setSafeCode,          "SafeCode",          Text,    _, Resolve|Secret) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0)

class DataEntryDoorCodeValue : public Record {
    QV_RECORD(DataEntryDoorCodeValue, Record, QV_FIELDS_DataEntryDoorCodeValue)
};

} // namespace models
