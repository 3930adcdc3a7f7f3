#pragma once

#include "models/BaseConnection.h"
#include "models/enums/SessionRecordingDirectoryMode.h"
#include "models/enums/SessionRecordingDynamicMode.h"
#include "models/enums/SessionRecordingFileNameMode.h"
#include "models/enums/SessionRecordingFileUploadingMode.h"
#include "models/enums/SessionRecordingGatewayMode.h"
#include "models/enums/SessionRecordingMode.h"
#include "models/enums/SessionRecordingTarget.h"

namespace models {

// Session-recording settings of an entry. Held under "Recording".
#define QV_FIELDS_RecordingConnection(X) \
    X(customFileName,              setCustomFileName,              "CustomFileName",              Text, _,                                 Resolve) \
    X(customPromptForName,         setCustomPromptForName,         "CustomPromptForName",         Bool, _,                                 0) \
    X(destination,                 setDestination,                 "Destination",                 Text, _,                                 Resolve) \
    X(directoryMode,               setDirectoryMode,               "DirectoryMode",               Enum, SessionRecordingDirectoryMode,     0) \
    X(dynamicMode,                 setDynamicMode,                 "DynamicMode",                 Enum, SessionRecordingDynamicMode,       0) \
    X(fileNameMode,                setFileNameMode,                "FileNameMode",                Enum, SessionRecordingFileNameMode,      0) \
    X(fileUploadingMode,           setFileUploadingMode,           "FileUploadingMode",           Enum, SessionRecordingFileUploadingMode, 0) \
    X(mode,                        setMode,                        "Mode",                        Enum, SessionRecordingMode,              0) \
    X(recordingGatewayID,          setRecordingGatewayID,          "RecordingGatewayID",          Text, _,                                 Resolve) \
    X(sessionRecordingGatewayMode, setSessionRecordingGatewayMode, "SessionRecordingGatewayMode", Enum, SessionRecordingGatewayMode,       0) \
    X(sessionRecordingTarget,      setSessionRecordingTarget,      "SessionRecordingTarget",      Enum, SessionRecordingTarget,            0) \
    X(isEmpty,                     setIsEmpty,                     "IsEmpty",                     Bool, _,                                 0)

class RecordingConnection : public BaseConnection {
    QV_RECORD(RecordingConnection, BaseConnection, QV_FIELDS_RecordingConnection)
};

} // namespace models
