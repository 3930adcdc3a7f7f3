#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// One named setting that a user keeps on the back end; structured values are JSON text.
#define QV_FIELDS_SharedSetting(X) \
    X(name,              setName,              "Name",              Text,    _, 0) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0) \
    X(value,             setValue,             "Value",             Text,    _, 0)

class SharedSetting : public Record {
    QV_RECORD(SharedSetting, Record, QV_FIELDS_SharedSetting)
};

} // namespace models
