#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/CustomParameters.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/PowerShellAuthMethod.h"
#include "models/enums/PowerShellExecutionMode.h"
#include "models/enums/PowerShellExecutionPolicy.h"
#include "models/enums/PowerShellInputFormat.h"
#include "models/enums/PowerShellOutputFormat.h"
#include "models/enums/PowerShellRemoteConsoleConnectionMode.h"
#include "models/enums/PowerShellScriptOutputView.h"
#include "models/enums/PowerShellScriptRunMode.h"
#include "models/enums/PowerShellVersion.h"
#include "models/enums/TerminalConsoleApplication.h"
#include "models/enums/WinRMClientMode.h"

namespace models {

// A local or remote PowerShell console or script.
#define QV_FIELDS_PowerShellConnection(X) \
    X(arguments,                   setArguments,                   "Arguments",                   Text,   _,                                     Resolve) \
    X(authMethod,                  setAuthMethod,                  "AuthMethod",                  Enum,   PowerShellAuthMethod,                  0) \
    X(command,                     setCommand,                     "Command",                     Text,   _,                                     Resolve) \
    X(configurationName,           setConfigurationName,           "ConfigurationName",           Text,   _,                                     Resolve) \
    X(customParameters,            setCustomParameters,            "CustomParameters",            Record, CustomParameters,                      Resolve) \
    X(debug,                       setDebug,                       "Debug",                       Bool,   _,                                     0) \
    X(domain,                      setDomain,                      "Domain",                      Text,   _,                                     Resolve) \
    X(embeddedScript,              setEmbeddedScript,              "EmbeddedScript",              Text,   _,                                     Resolve) \
    X(embeddedScriptCompressed,    setEmbeddedScriptCompressed,    "EmbeddedScriptCompressed",    Any,    _,                                     0) \
    X(executionArguments,          setExecutionArguments,          "ExecutionArguments",          Text,   _,                                     Resolve) \
    X(executionMode,               setExecutionMode,               "ExecutionMode",               Enum,   PowerShellExecutionMode,               0) \
    X(executionPolicy,             setExecutionPolicy,             "ExecutionPolicy",             Text,   _,                                     Resolve) \
    X(executionPolicyValue,        setExecutionPolicyValue,        "ExecutionPolicyValue",        Enum,   PowerShellExecutionPolicy,             0) \
    X(fileName,                    setFileName,                    "FileName",                    Text,   _,                                     Resolve) \
    X(hideWindow,                  setHideWindow,                  "HideWindow",                  Bool,   _,                                     0) \
    X(host,                        setHost,                        "Host",                        Text,   _,                                     Resolve) \
    X(inputFormat,                 setInputFormat,                 "InputFormat",                 Enum,   PowerShellInputFormat,                 0) \
    X(interactive,                 setInteractive,                 "Interactive",                 Bool,   _,                                     0) \
    X(isEmbeddedScript,            setIsEmbeddedScript,            "IsEmbeddedScript",            Bool,   _,                                     0) \
    X(loadPelqCmdLet,              setLoadPelqCmdLet,              "LoadPelqCmdLet",              Bool,   _,                                     0) \
    X(mta,                         setMta,                         "Mta",                         Bool,   _,                                     0) \
    X(noExit,                      setNoExit,                      "NoExit",                      Bool,   _,                                     0) \
    X(noLogo,                      setNoLogo,                      "NoLogo",                      Bool,   _,                                     0) \
    X(nonInteractive,              setNonInteractive,              "NonInteractive",              Bool,   _,                                     0) \
    X(noProfile,                   setNoProfile,                   "NoProfile",                   Bool,   _,                                     0) \
    X(other,                       setOther,                       "Other",                       Text,   _,                                     Resolve) \
    X(outputFormat,                setOutputFormat,                "OutputFormat",                Enum,   PowerShellOutputFormat,                0) \
    X(password,                    setPassword,                    "Password",                    Text,   _,                                     Secret | Resolve) \
    X(port,                        setPort,                        "Port",                        Int,    _,                                     0) \
    X(preConnectionBlob,           setPreConnectionBlob,           "PreConnectionBlob",           Text,   _,                                     Resolve) \
    X(remoteConsoleConnectionMode, setRemoteConsoleConnectionMode, "RemoteConsoleConnectionMode", Enum,   PowerShellRemoteConsoleConnectionMode, 0) \
    X(remoteHost,                  setRemoteHost,                  "RemoteHost",                  Text,   _,                                     Resolve) \
    X(resizeWindow,                setResizeWindow,                "ResizeWindow",                Bool,   _,                                     0) \
    X(runAsAdministrator,          setRunAsAdministrator,          "RunAsAdministrator",          Bool,   _,                                     0) \
    X(runAsDifferentUser,          setRunAsDifferentUser,          "RunAsDifferentUser",          Bool,   _,                                     0) \
    X(runAsDomain,                 setRunAsDomain,                 "RunAsDomain",                 Text,   _,                                     Resolve) \
    X(runAsPassword,               setRunAsPassword,               "RunAsPassword",               Text,   _,                                     Secret | Resolve) \
    X(runAsUsername,               setRunAsUsername,               "RunAsUsername",               Text,   _,                                     Resolve) \
    X(safePassword,                setSafePassword,                "SafePassword",                Text,   _,                                     Secret | Resolve) \
    X(safeRunAsPassword,           setSafeRunAsPassword,           "SafeRunAsPassword",           Text,   _,                                     Secret | Resolve) \
    X(scriptOutputView,            setScriptOutputView,            "ScriptOutputView",            Enum,   PowerShellScriptOutputView,            0) \
    X(scriptRunMode,               setScriptRunMode,               "ScriptRunMode",               Enum,   PowerShellScriptRunMode,               0) \
    X(skipTlsValidation,           setSkipTlsValidation,           "SkipTlsValidation",           Enum,   DefaultBoolean,                        0) \
    X(sta,                         setSta,                         "Sta",                         Bool,   _,                                     0) \
    X(terminalApplication,         setTerminalApplication,         "TerminalApplication",         Enum,   TerminalConsoleApplication,            0) \
    X(userName,                    setUserName,                    "UserName",                    Text,   _,                                     Resolve) \
    X(useSessionCredentials,       setUseSessionCredentials,       "UseSessionCredentials",       Bool,   _,                                     0) \
    X(useSSL,                      setUseSSL,                      "UseSSL",                      Bool,   _,                                     0) \
    X(version,                     setVersion,                     "Version",                     Enum,   PowerShellVersion,                     0) \
    X(windowsTerminalConnectionID, setWindowsTerminalConnectionID, "WindowsTerminalConnectionID", Text,   _,                                     Resolve) \
    X(winRMClientMode,             setWinRMClientMode,             "WinRMClientMode",             Enum,   WinRMClientMode,                       0) \
    X(workingDirectory,            setWorkingDirectory,            "WorkingDirectory",            Text,   _,                                     Resolve) \
    X(isEmpty,                     setIsEmpty,                     "IsEmpty",                     Bool,   _,                                     0)

class PowerShellConnection : public BaseConnection {
    QV_RECORD(PowerShellConnection, BaseConnection, QV_FIELDS_PowerShellConnection)
};

} // namespace models
