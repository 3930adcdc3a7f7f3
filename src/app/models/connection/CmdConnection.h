#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/CustomParameters.h"
#include "models/connection/ParameterData.h"
#include "models/enums/CmdParamDataType.h"
#include "models/enums/CommandLineCaptureOutputMode.h"
#include "models/enums/CommandLineExecutionMode.h"

namespace models {

// A command-line program with up to five parameters.
#define QV_FIELDS_CmdConnection(X) \
    X(arguments,                  setArguments,                  "Arguments",                  Text,       _,                            Resolve) \
    X(captureOutputFilePath,      setCaptureOutputFilePath,      "CaptureOutputFilePath",      Text,       _,                            Resolve) \
    X(captureOutputMode,          setCaptureOutputMode,          "CaptureOutputMode",          Enum,       CommandLineCaptureOutputMode, 0) \
    X(customParameters,           setCustomParameters,           "CustomParameters",           Record,     CustomParameters,             Resolve) \
    X(domain,                     setDomain,                     "Domain",                     Text,       _,                            Resolve) \
    X(embeddedWaitTime,           setEmbeddedWaitTime,           "EmbeddedWaitTime",           Int,        _,                            0) \
    X(executionMode,              setExecutionMode,              "ExecutionMode",              Enum,       CommandLineExecutionMode,     0) \
    X(extraParametersData,        setExtraParametersData,        "ExtraParametersData",        RecordList, ParameterData,                Resolve) \
    X(forceCmdSlashCAdvanced,     setForceCmdSlashCAdvanced,     "ForceCmdSlashCAdvanced",     Bool,       _,                            0) \
    X(host,                       setHost,                       "Host",                       Text,       _,                            Resolve) \
    X(parameter1DataType,         setParameter1DataType,         "Parameter1DataType",         Enum,       CmdParamDataType,             0) \
    X(parameter1DefaultValue,     setParameter1DefaultValue,     "Parameter1DefaultValue",     Text,       _,                            Secret | Resolve) \
    X(parameter1Label,            setParameter1Label,            "Parameter1Label",            Text,       _,                            Resolve) \
    X(parameter2DataType,         setParameter2DataType,         "Parameter2DataType",         Enum,       CmdParamDataType,             0) \
    X(parameter2DefaultValue,     setParameter2DefaultValue,     "Parameter2DefaultValue",     Text,       _,                            Secret | Resolve) \
    X(parameter2Label,            setParameter2Label,            "Parameter2Label",            Text,       _,                            Resolve) \
    X(parameter3DataType,         setParameter3DataType,         "Parameter3DataType",         Enum,       CmdParamDataType,             0) \
    X(parameter3DefaultValue,     setParameter3DefaultValue,     "Parameter3DefaultValue",     Text,       _,                            Secret | Resolve) \
    X(parameter3Label,            setParameter3Label,            "Parameter3Label",            Text,       _,                            Resolve) \
    X(parameter4DataType,         setParameter4DataType,         "Parameter4DataType",         Enum,       CmdParamDataType,             0) \
    X(parameter4DefaultValue,     setParameter4DefaultValue,     "Parameter4DefaultValue",     Text,       _,                            Secret | Resolve) \
    X(parameter4Label,            setParameter4Label,            "Parameter4Label",            Text,       _,                            Resolve) \
    X(parameter5DataType,         setParameter5DataType,         "Parameter5DataType",         Enum,       CmdParamDataType,             0) \
    X(parameter5DefaultValue,     setParameter5DefaultValue,     "Parameter5DefaultValue",     Text,       _,                            Secret | Resolve) \
    X(parameter5Label,            setParameter5Label,            "Parameter5Label",            Text,       _,                            Resolve) \
    X(parametersData,             setParametersData,             "ParametersData",             RecordList, ParameterData,                Resolve) \
    X(password,                   setPassword,                   "Password",                   Text,       _,                            Secret | Resolve) \
    X(port,                       setPort,                       "Port",                       Int,        _,                            0) \
    X(processName,                setProcessName,                "ProcessName",                Text,       _,                            Resolve) \
    X(promptForParametersOnOpen,  setPromptForParametersOnOpen,  "PromptForParametersOnOpen",  Bool,       _,                            0) \
    X(runAsAdministrator,         setRunAsAdministrator,         "RunAsAdministrator",         Bool,       _,                            0) \
    X(runAsDifferentUser,         setRunAsDifferentUser,         "RunAsDifferentUser",         Bool,       _,                            0) \
    X(runAsDomain,                setRunAsDomain,                "RunAsDomain",                Text,       _,                            Resolve) \
    X(runAsNetOnly,               setRunAsNetOnly,               "RunAsNetOnly",               Bool,       _,                            0) \
    X(runAsPassword,              setRunAsPassword,              "RunAsPassword",              Text,       _,                            Secret | Resolve) \
    X(runAsUsername,              setRunAsUsername,              "RunAsUsername",              Text,       _,                            Resolve) \
    X(safeParam1Default,          setSafeParam1Default,          "SafeParam1Default",          Text,       _,                            Secret | Resolve) \
    X(safeParam2Default,          setSafeParam2Default,          "SafeParam2Default",          Text,       _,                            Secret | Resolve) \
    X(safeParam3Default,          setSafeParam3Default,          "SafeParam3Default",          Text,       _,                            Secret | Resolve) \
    X(safeParam4Default,          setSafeParam4Default,          "SafeParam4Default",          Text,       _,                            Secret | Resolve) \
    X(safeParam5Default,          setSafeParam5Default,          "SafeParam5Default",          Text,       _,                            Secret | Resolve) \
    X(safePassword,               setSafePassword,               "SafePassword",               Text,       _,                            Secret | Resolve) \
    X(safeRunAsPassword,          setSafeRunAsPassword,          "SafeRunAsPassword",          Text,       _,                            Secret | Resolve) \
    X(useDefaultWorkingDirectory, setUseDefaultWorkingDirectory, "UseDefaultWorkingDirectory", Bool,       _,                            0) \
    X(userName,                   setUserName,                   "UserName",                   Text,       _,                            Resolve) \
    X(useShellExecute,            setUseShellExecute,            "UseShellExecute",            Bool,       _,                            0) \
    X(isEmpty,                    setIsEmpty,                    "IsEmpty",                    Bool,       _,                            0)

class CmdConnection : public BaseConnection {
    QV_RECORD(CmdConnection, BaseConnection, QV_FIELDS_CmdConnection)
};

} // namespace models
