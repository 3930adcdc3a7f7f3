#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/CustomParameters.h"
#include "models/credentials/CredentialModeInfo.h"
#include "models/enums/ConnectionDisplayMode.h"
#include "models/enums/ConnectionManagementMode.h"
#include "models/enums/DatabaseQueryExpectedResultType.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/ExecuteMacroScriptMode.h"
#include "models/enums/IntelAMTAuthMethodType.h"
#include "models/enums/IntelAMTKVMRedirectionType.h"
#include "models/enums/IntelAMTWebSecurityType.h"
#include "models/enums/MacroScriptToolVisibility.h"
#include "models/enums/SessionToolConnectionType.h"
#include "models/enums/ToolCredentialSource.h"
#include "models/enums/VNCType.h"

namespace models {

// A tool entry. "ILOCredentials" and "HasILOCredentials" come after the alphabetical
// keys; the credential identifiers are not carried by the twin.
#define QV_FIELDS_ToolConnection(X) \
    X(allowBatchExecute,                        setAllowBatchExecute,                        "AllowBatchExecute",                         Bool,    _,                                0) \
    X(allowRunViaAgent,                         setAllowRunViaAgent,                         "AllowRunViaAgent",                          Bool,    _,                                0) \
    X(alwaysRequireHost,                        setAlwaysRequireHost,                        "AlwaysRequireHost",                         Bool,    _,                                0) \
    X(autoHotKeyErrorStdOut,                    setAutoHotKeyErrorStdOut,                    "AutoHotKeyErrorStdOut",                     Bool,    _,                                0) \
    X(autoHotKeyForce,                          setAutoHotKeyForce,                          "AutoHotKeyForce",                           Bool,    _,                                0) \
    X(autoHotKeyRestart,                        setAutoHotKeyRestart,                        "AutoHotKeyRestart",                         Bool,    _,                                0) \
    X(automaticallyOpenTargetConnection,        setAutomaticallyOpenTargetConnection,        "AutomaticallyOpenTargetConnection",         Bool,    _,                                0) \
    X(availableInDashboard,                     setAvailableInDashboard,                     "AvailableInDashboard",                      Bool,    _,                                0) \
    X(closeTargetConnectionAfterExecution,      setCloseTargetConnectionAfterExecution,      "CloseTargetConnectionAfterExecution",       Bool,    _,                                0) \
    X(connectionSubType,                        setConnectionSubType,                        "ConnectionSubType",                         Text,    _,                                Resolve) \
    X(connectionType,                           setConnectionType,                           "ConnectionType",                            Enum,    SessionToolConnectionType,        0) \
    X(credentialConnectionGroup,                setCredentialConnectionGroup,                "CredentialConnectionGroup",                 Text,    _,                                Resolve) \
    X(credentialConnectionID,                   setCredentialConnectionID,                   "CredentialConnectionID",                    Text,    _,                                0) \
    X(credentialDynamicDescription,             setCredentialDynamicDescription,             "CredentialDynamicDescription",              Text,    _,                                Resolve) \
    X(credentialDynamicValue,                   setCredentialDynamicValue,                   "CredentialDynamicValue",                    Text,    _,                                Resolve) \
    X(credentialPrivateVaultSearchString,       setCredentialPrivateVaultSearchString,       "CredentialPrivateVaultSearchString",        Text,    _,                                Resolve) \
    X(credentialRepositoryID,                   setCredentialRepositoryID,                   "CredentialRepositoryID",                    Text,    _,                                Resolve) \
    X(credentialSource,                         setCredentialSource,                         "CredentialSource",                          Enum,    ToolCredentialSource,             0) \
    X(customParameters,                         setCustomParameters,                         "CustomParameters",                          Record,  CustomParameters,                 Resolve) \
    X(databaseQuery,                            setDatabaseQuery,                            "DatabaseQuery",                             Text,    _,                                Resolve) \
    X(databaseQueryExpectedResult,              setDatabaseQueryExpectedResult,              "DatabaseQueryExpectedResult",               Enum,    DatabaseQueryExpectedResultType,  0) \
    X(domain,                                   setDomain,                                   "Domain",                                    Text,    _,                                Resolve) \
    X(executeInPreviousWindow,                  setExecuteInPreviousWindow,                  "ExecuteInPreviousWindow",                   Bool,    _,                                0) \
    X(executionMode,                            setExecutionMode,                            "ExecutionMode",                             Enum,    ExecuteMacroScriptMode,           0) \
    X(forceRunAsAdministratorIfSupported,       setForceRunAsAdministratorIfSupported,       "ForceRunAsAdministratorIfSupported",        Bool,    _,                                0) \
    X(forceSendKeys,                            setForceSendKeys,                            "ForceSendKeys",                             Bool,    _,                                0) \
    X(host,                                     setHost,                                     "Host",                                      Text,    _,                                Resolve) \
    X(iloDisplayMode,                           setILODisplayMode,                           "ILODisplayMode",                            Enum,    ConnectionDisplayMode,            0) \
    X(iloIsSupported,                           setILOIsSupported,                           "ILOIsSupported",                            Bool,    _,                                0) \
    X(iloSuppressScriptErrors,                  setILOSuppressScriptErrors,                  "ILOSuppressScriptErrors",                   Bool,    _,                                0) \
    X(intelAMTAuthMethodType,                   setIntelAMTAuthMethodType,                   "IntelAMTAuthMethodType",                    Enum,    IntelAMTAuthMethodType,           0) \
    X(intelAMTCredentialConnectionGroup,        setIntelAMTCredentialConnectionGroup,        "IntelAMTCredentialConnectionGroup",         Text,    _,                                Resolve) \
    X(intelAMTCredentialConnectionID,           setIntelAMTCredentialConnectionID,           "IntelAMTCredentialConnectionID",            Text,    _,                                Resolve) \
    X(intelAMTCredentialDynamicDescription,     setIntelAMTCredentialDynamicDescription,     "IntelAMTCredentialDynamicDescription",      Text,    _,                                Resolve) \
    X(intelAMTCredentialDynamicValue,           setIntelAMTCredentialDynamicValue,           "IntelAMTCredentialDynamicValue",            Text,    _,                                Resolve) \
    X(intelAMTCredentialRepositoryID,           setIntelAMTCredentialRepositoryID,           "IntelAMTCredentialRepositoryID",            Text,    _,                                Resolve) \
    X(intelAMTCredentialSource,                 setIntelAMTCredentialSource,                 "IntelAMTCredentialSource",                  Enum,    ToolCredentialSource,             0) \
    X(intelAMTDisplayMode,                      setIntelAMTDisplayMode,                      "IntelAMTDisplayMode",                       Enum,    ConnectionDisplayMode,            0) \
    X(intelAMTIsSupported,                      setIntelAMTIsSupported,                      "IntelAMTIsSupported",                       Bool,    _,                                0) \
    X(intelAMTKVMCredentialConnectionGroup,     setIntelAMTKVMCredentialConnectionGroup,     "IntelAMTKVMCredentialConnectionGroup",      Text,    _,                                Resolve) \
    X(intelAMTKVMCredentialConnectionID,        setIntelAMTKVMCredentialConnectionID,        "IntelAMTKVMCredentialConnectionID",         Text,    _,                                Resolve) \
    X(intelAMTKVMCredentialDynamicDescription,  setIntelAMTKVMCredentialDynamicDescription,  "IntelAMTKVMCredentialDynamicDescription",   Text,    _,                                Resolve) \
    X(intelAMTKVMCredentialDynamicValue,        setIntelAMTKVMCredentialDynamicValue,        "IntelAMTKVMCredentialDynamicValue",         Text,    _,                                Resolve) \
    X(intelAMTKVMCredentialRepositoryID,        setIntelAMTKVMCredentialRepositoryID,        "IntelAMTKVMCredentialRepositoryID",         Text,    _,                                Resolve) \
    X(intelAMTKVMCredentialSource,              setIntelAMTKVMCredentialSource,              "IntelAMTKVMCredentialSource",               Enum,    ToolCredentialSource,             0) \
    X(intelAMTKVMDisplayMode,                   setIntelAMTKVMDisplayMode,                   "IntelAMTKVMDisplayMode",                    Enum,    ConnectionDisplayMode,            0) \
    X(intelAMTKVMPassword,                      setIntelAMTKVMPassword,                      "IntelAMTKVMPassword",                       Text,    _,                                Secret | Resolve) \
    X(intelAMTKVMPromptForCredentials,          setIntelAMTKVMPromptForCredentials,          "IntelAMTKVMPromptForCredentials",           Bool,    _,                                0) \
    X(intelAMTKVMPromptForPassword,             setIntelAMTKVMPromptForPassword,             "IntelAMTKVMPromptForPassword",              Bool,    _,                                0) \
    X(intelAMTKVMRedirectionType,               setIntelAMTKVMRedirectionType,               "IntelAMTKVMRedirectionType",                Enum,    IntelAMTKVMRedirectionType,       0) \
    X(intelAMTKVMSafePassword,                  setIntelAMTKVMSafePassword,                  "IntelAMTKVMSafePassword",                   Text,    _,                                Secret | Resolve) \
    X(intelAMTKVMUserName,                      setIntelAMTKVMUserName,                      "IntelAMTKVMUserName",                       Text,    _,                                Resolve) \
    X(intelAMTKVMVNCType,                       setIntelAMTKVMVNCType,                       "IntelAMTKVMVNCType",                        Enum,    VNCType,                          0) \
    X(intelAMTPassword,                         setIntelAMTPassword,                         "IntelAMTPassword",                          Text,    _,                                Secret | Resolve) \
    X(intelAMTPromptForCredentials,             setIntelAMTPromptForCredentials,             "IntelAMTPromptForCredentials",              Bool,    _,                                0) \
    X(intelAMTSafePassword,                     setIntelAMTSafePassword,                     "IntelAMTSafePassword",                      Text,    _,                                Secret | Resolve) \
    X(intelAMTUserName,                         setIntelAMTUserName,                         "IntelAMTUserName",                          Text,    _,                                Resolve) \
    X(intelAMTWebSecurityType,                  setIntelAMTWebSecurityType,                  "IntelAMTWebSecurityType",                   Enum,    IntelAMTWebSecurityType,          0) \
    X(isEmpty,                                  setIsEmpty,                                  "IsEmpty",                                   Bool,    _,                                0) \
    X(keepTemplateDomain,                       setKeepTemplateDomain,                       "KeepTemplateDomain",                        Bool,    _,                                0) \
    X(keepTemplateHost,                         setKeepTemplateHost,                         "KeepTemplateHost",                          Bool,    _,                                0) \
    X(keepTemplatePassword,                     setKeepTemplatePassword,                     "KeepTemplatePassword",                      Bool,    _,                                0) \
    X(keepTemplateUsername,                     setKeepTemplateUsername,                     "KeepTemplateUsername",                      Bool,    _,                                0) \
    X(managementMode,                           setManagementMode,                           "ManagementMode",                            Enum,    ConnectionManagementMode,         0) \
    X(openVPNBeforeExecutingTool,               setOpenVPNBeforeExecutingTool,               "OpenVPNBeforeExecutingTool",                Bool,    _,                                0) \
    X(otherParameters,                          setOtherParameters,                          "OtherParameters",                           Text,    _,                                Resolve) \
    X(pamCredentialID,                          setPamCredentialID,                          "PamCredentialID",                           Text,    _,                                0) \
    X(pamCredentialName,                        setPamCredentialName,                        "PamCredentialName",                         Text,    _,                                Resolve) \
    X(pamCredentialVaultID,                     setPamCredentialVaultID,                     "PamCredentialVaultID",                      Text,    _,                                0) \
    X(password,                                 setPassword,                                 "Password",                                  Text,    _,                                Secret | Resolve) \
    X(personalConnectionID,                     setPersonalConnectionID,                     "PersonalConnectionID",                      Text,    _,                                0) \
    X(preparedDomain,                           setPreparedDomain,                           "PreparedDomain",                            Text,    _,                                Resolve) \
    X(preparedPassword,                         setPreparedPassword,                         "PreparedPassword",                          Text,    _,                                Secret | Resolve) \
    X(preparedUserName,                         setPreparedUserName,                         "PreparedUserName",                          Text,    _,                                Resolve) \
    X(promptForConfirmation,                    setPromptForConfirmation,                    "PromptForConfirmation",                     Bool,    _,                                0) \
    X(promptForCredentials,                     setPromptForCredentials,                     "PromptForCredentials",                      Bool,    _,                                0) \
    X(promptForHost,                            setPromptForHost,                            "PromptForHost",                             Bool,    _,                                0) \
    X(safePassword,                             setSafePassword,                             "SafePassword",                              Text,    _,                                Secret | Resolve) \
    X(targetProcess,                            setTargetProcess,                            "TargetProcess",                             Text,    _,                                Resolve) \
    X(templateID,                               setTemplateID,                               "TemplateID",                                Text,    _,                                Resolve) \
    X(templateName,                             setTemplateName,                             "TemplateName",                              Text,    _,                                Resolve) \
    X(terminalCommandPaletteAvailability,       setTerminalCommandPaletteAvailability,       "TerminalCommandPaletteAvailability",        Enum,    DefaultBoolean,                   0) \
    X(userName,                                 setUserName,                                 "UserName",                                  Text,    _,                                Resolve) \
    X(visibility,                               setVisibility,                               "Visibility",                                Enum,    MacroScriptToolVisibility,        0) \
    X(wmiNamespace,                             setWMINamespace,                             "WMINamespace",                              Text,    _,                                Resolve) \
    X(wmiQuery,                                 setWMIQuery,                                 "WMIQuery",                                  Text,    _,                                Resolve) \
    X(iloCredentials,                           setILOCredentials,                           "ILOCredentials",                            Record,  CredentialModeInfo,               Resolve) \
    X(hasILOCredentials,                        setHasILOCredentials,                        "HasILOCredentials",                         Bool,    _,                                0)

class ToolConnection : public BaseConnection {
    QV_RECORD(ToolConnection, BaseConnection, QV_FIELDS_ToolConnection)
};

} // namespace models
