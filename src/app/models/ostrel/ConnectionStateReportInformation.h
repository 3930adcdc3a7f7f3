#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/ConnectionType.h"
#include "models/ostrel/ConnectionStateInformationDetail.h"

namespace models {

// A row of the dashboard's list of check-outs: a connection state detail with what the list
// shows of the entry. Read with the detail's defaults; its own keys stay absent when missing.
#define QV_FIELDS_ConnectionStateReportInformation(X) \
    X(connectionName,    setConnectionName,    "connectionName",    Text,          _,                                     0) \
    X(imageName,         setImageName,         "imageName",         Text,          _,                                     0) \
    X(customImageId,     setCustomImageId,     "customImageId",     Text,          _,                                     0) \
    X(imageBytes,        setImageBytes,        "imageBytes",        RawList,       _,                                     IntList) \
    X(connectionType,    setConnectionType,    "connectionType",    Enum,          ConnectionType,                        0) \
    X(connectionSubType, setConnectionSubType, "connectionSubType", Text,          _,                                     0)
class ConnectionStateReportInformation : public ConnectionStateInformationDetail {
    QV_RECORD(ConnectionStateReportInformation, ConnectionStateInformationDetail, QV_FIELDS_ConnectionStateReportInformation)
};

} // namespace models
