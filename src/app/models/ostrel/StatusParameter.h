#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/ConnectionStatusBehavior.h"

namespace models {

// The body that sets an entry's status.
#define QV_FIELDS_StatusParameter(X) \
    X(status,         setStatus,         "status",         Enum,          ConnectionStatusBehavior,              0) \
    X(message,        setMessage,        "message",        Text,          _,                                     0) \
    X(expirationDate, setExpirationDate, "expirationDate", DateTime,      _,                                     0)
class StatusParameter : public Record {
    QV_RECORD(StatusParameter, Record, QV_FIELDS_StatusParameter)

public:
    // The status as the user chose it: an empty message and any message of Default are
    // sent as null; the expiry date only with Expired.
    static StatusParameter make(ConnectionStatusBehavior status, const QString& message,
                                std::optional<DateTime> expirationDate);
};

} // namespace models
