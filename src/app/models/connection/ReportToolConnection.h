#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/CustomParameters.h"
#include "models/enums/CustomReportScriptMode.h"
#include "models/enums/CustomReportToolType.h"

namespace models {

#define QV_FIELDS_ReportToolConnection(X) \
    X(containOldSettings,  setContainOldSettings,  "ContainOldSettings",   Bool,      _,                       0) \
    X(customParameters,    setCustomParameters,    "CustomParameters",     Record,    CustomParameters,        Resolve) \
    X(headers,             setHeaders,             "Headers",              TextList,  _,                       0) \
    X(parameter1Label,     setParameter1Label,     "Parameter1Label",      Text,      _,                       Resolve) \
    X(parameter2Label,     setParameter2Label,     "Parameter2Label",      Text,      _,                       Resolve) \
    X(parameter3Label,     setParameter3Label,     "Parameter3Label",      Text,      _,                       Resolve) \
    X(parameter4Label,     setParameter4Label,     "Parameter4Label",      Text,      _,                       Resolve) \
    X(parameter5Label,     setParameter5Label,     "Parameter5Label",      Text,      _,                       Resolve) \
    X(reportToolType,      setReportToolType,      "ReportToolType",       Enum,      CustomReportToolType,    0) \
    X(script,              setScript,              "Script",               Text,      _,                       Resolve) \
    X(scriptLinkID,        setScriptLinkID,        "ScriptLinkID",         Text,      _,                       Resolve) \
    X(scriptMode,          setScriptMode,          "ScriptMode",           Enum,      CustomReportScriptMode,  0) \
    X(scriptParameter1,    setScriptParameter1,    "ScriptParameter1",     Text,      _,                       Resolve) \
    X(scriptParameter2,    setScriptParameter2,    "ScriptParameter2",     Text,      _,                       Resolve) \
    X(scriptParameter3,    setScriptParameter3,    "ScriptParameter3",     Text,      _,                       Resolve) \
    X(scriptParameter4,    setScriptParameter4,    "ScriptParameter4",     Text,      _,                       Resolve) \
    X(scriptParameter5,    setScriptParameter5,    "ScriptParameter5",     Text,      _,                       Resolve) \
    X(timeout,             setTimeout,             "Timeout",              Int,       _,                       0) \
    X(isEmpty,             setIsEmpty,             "IsEmpty",              Bool,      _,                       0)

class ReportToolConnection : public BaseConnection {
    QV_RECORD(ReportToolConnection, BaseConnection, QV_FIELDS_ReportToolConnection)
};

} // namespace models
