#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/NotificationFieldKeyword.h"

namespace models {

// The payload of a desktop notification of a server notification, read back on a click.
#define QV_FIELDS_OstrelNotificationPayload(X) \
    X(ostrelAppId, setOstrelAppId, "ostrelAppId", Text,       _,                        0) \
    X(fields,      setFields,      "fields",      RecordList, NotificationFieldKeyword, 0)
class OstrelNotificationPayload : public Record {
    QV_RECORD(OstrelNotificationPayload, Record, QV_FIELDS_OstrelNotificationPayload)
};

} // namespace models
