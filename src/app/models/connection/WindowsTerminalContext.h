#pragma once

#include "models/RecordMacros.h"
#include "models/connection/CustomParameters.h"
#include "models/connection/ParameterData.h"
#include "models/connection/WindowsTerminalProfile.h"
#include "models/enums/CmdParamDataType.h"
#include "models/enums/WindowsTerminalProfileMode.h"

namespace models {

// One command run in Windows Terminal, with its parameters and profile.
#define QV_FIELDS_WindowsTerminalContext(X) \
    X(arguments,                 setArguments,                 "Arguments",                 Text,       _,                          Resolve) \
    X(commandLine,               setCommandLine,               "CommandLine",               Text,       _,                          Resolve) \
    X(customParameters,          setCustomParameters,          "CustomParameters",          Record,     CustomParameters,           Resolve) \
    X(extraParametersData,       setExtraParametersData,       "ExtraParametersData",       RecordList, ParameterData,              Resolve) \
    X(isEmpty,                   setIsEmpty,                   "IsEmpty",                   Bool,       _,                          0) \
    X(parameter1DataType,        setParameter1DataType,        "Parameter1DataType",        Enum,       CmdParamDataType,           0) \
    X(parameter1DefaultValue,    setParameter1DefaultValue,    "Parameter1DefaultValue",    Text,       _,                          Resolve) \
    X(parameter1Label,           setParameter1Label,           "Parameter1Label",           Text,       _,                          Resolve) \
    X(parameter2DataType,        setParameter2DataType,        "Parameter2DataType",        Enum,       CmdParamDataType,           0) \
    X(parameter2DefaultValue,    setParameter2DefaultValue,    "Parameter2DefaultValue",    Text,       _,                          Resolve) \
    X(parameter2Label,           setParameter2Label,           "Parameter2Label",           Text,       _,                          Resolve) \
    X(parameter3DataType,        setParameter3DataType,        "Parameter3DataType",        Enum,       CmdParamDataType,           0) \
    X(parameter3DefaultValue,    setParameter3DefaultValue,    "Parameter3DefaultValue",    Text,       _,                          Resolve) \
    X(parameter3Label,           setParameter3Label,           "Parameter3Label",           Text,       _,                          Resolve) \
    X(parameter4DataType,        setParameter4DataType,        "Parameter4DataType",        Enum,       CmdParamDataType,           0) \
    X(parameter4DefaultValue,    setParameter4DefaultValue,    "Parameter4DefaultValue",    Text,       _,                          Resolve) \
    X(parameter4Label,           setParameter4Label,           "Parameter4Label",           Text,       _,                          Resolve) \
    X(parameter5DataType,        setParameter5DataType,        "Parameter5DataType",        Enum,       CmdParamDataType,           0) \
    X(parameter5DefaultValue,    setParameter5DefaultValue,    "Parameter5DefaultValue",    Text,       _,                          Resolve) \
    X(parameter5Label,           setParameter5Label,           "Parameter5Label",           Text,       _,                          Resolve) \
    X(parametersData,            setParametersData,            "ParametersData",            RecordList, ParameterData,              Resolve) \
    X(processName,               setProcessName,               "ProcessName",               Text,       _,                          Resolve) \
    X(profile,                   setProfile,                   "Profile",                   Record,     WindowsTerminalProfile,     Resolve) \
    X(profileMode,               setProfileMode,               "ProfileMode",               Enum,       WindowsTerminalProfileMode, 0) \
    X(promptForParametersOnOpen, setPromptForParametersOnOpen, "PromptForParametersOnOpen", Bool,       _,                          0) \
    X(safeParam1Default,         setSafeParam1Default,         "SafeParam1Default",         Text,       _,                          Secret | Resolve) \
    X(safeParam2Default,         setSafeParam2Default,         "SafeParam2Default",         Text,       _,                          Secret | Resolve) \
    X(safeParam3Default,         setSafeParam3Default,         "SafeParam3Default",         Text,       _,                          Secret | Resolve) \
    X(safeParam4Default,         setSafeParam4Default,         "SafeParam4Default",         Text,       _,                          Secret | Resolve) \
    X(safeParam5Default,         setSafeParam5Default,         "SafeParam5Default",         Text,       _,                          Secret | Resolve) \
    X(unknownProperties,         setUnknownProperties,         "UnknownProperties",         RawList,    _,                          0) \
    X(workingDirectory,          setWorkingDirectory,          "WorkingDirectory",          Text,       _,                          Resolve)

class WindowsTerminalContext : public Record {
    QV_RECORD(WindowsTerminalContext, Record, QV_FIELDS_WindowsTerminalContext)
};

} // namespace models
