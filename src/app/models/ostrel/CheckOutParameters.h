#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The body of a check-out of a plain server entry; the end is sent as text.
#define QV_FIELDS_CheckOutParameters(X) \
    X(comment,        setComment,        "comment",        Text,          _,                                     0) \
    X(connectionID,   setConnectionID,   "connectionID",   Text,          _,                                     0) \
    X(expirationDate, setExpirationDate, "expirationDate", Text,          _,                                     0)
class CheckOutParameters : public Record {
    QV_RECORD(CheckOutParameters, Record, QV_FIELDS_CheckOutParameters)
};

} // namespace models
