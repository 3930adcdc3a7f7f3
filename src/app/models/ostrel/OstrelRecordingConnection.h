#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/SessionRecordingDirectoryMode.h"
#include "models/enums/SessionRecordingFileNameMode.h"
#include "models/enums/SessionRecordingMode.h"
#include "models/enums/SessionRecordingTarget.h"

namespace models {

// The session recording settings of a server tree node (camelCase keys; the entry's own
// recording settings are RecordingConnection).
#define QV_FIELDS_OstrelRecordingConnection(X) \
    X(customFileName,         setCustomFileName,         "customFileName",         Text,          _,                                     0) \
    X(customPromptForName,    setCustomPromptForName,    "customPromptForName",    Bool,          _,                                     0) \
    X(destination,            setDestination,            "destination",            Text,          _,                                     0) \
    X(directoryMode,          setDirectoryMode,          "directoryMode",          Enum,          SessionRecordingDirectoryMode,         0) \
    X(fileNameMode,           setFileNameMode,           "fileNameMode",           Enum,          SessionRecordingFileNameMode,          0) \
    X(mode,                   setMode,                   "mode",                   Enum,          SessionRecordingMode,                  0) \
    X(sessionRecordingTarget, setSessionRecordingTarget, "sessionRecordingTarget", Enum,          SessionRecordingTarget,                0)
class OstrelRecordingConnection : public Record {
    QV_RECORD(OstrelRecordingConnection, Record, QV_FIELDS_OstrelRecordingConnection)
};

} // namespace models
