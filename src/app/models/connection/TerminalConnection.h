#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/PortForward.h"
#include "models/connection/SSHGateway.h"
#include "models/connection/SSHTerminalEnvironmentVariable.h"
#include "models/connection/SyntaxHighlightingProfile.h"
#include "models/connection/TerminalCustomKeyMap.h"
#include "models/connection/TerminalMacro.h"
#include "models/enums/CredentialSourceMode.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/InternetProtocol.h"
#include "models/enums/MacroListSource.h"
#include "models/enums/PrivateKeyCertificateType.h"
#include "models/enums/PrivateKeyType.h"
#include "models/enums/ProxyMode.h"
#include "models/enums/SSHEngine.h"
#include "models/enums/SSHGatewayMode.h"
#include "models/enums/SerialFlowControlMode.h"
#include "models/enums/SerialParityMode.h"
#include "models/enums/SftpLineEnding.h"
#include "models/enums/SftpTransferType.h"
#include "models/enums/SmartCardCertificateMethod.h"
#include "models/enums/TelnetTerminalDnsLookupType.h"
#include "models/enums/TelnetTerminalProxyType.h"
#include "models/enums/TerminalAlgorithmSupportMode.h"
#include "models/enums/TerminalAutoWrap.h"
#include "models/enums/TerminalBackspaceKeyMode.h"
#include "models/enums/TerminalBellMode.h"
#include "models/enums/TerminalBoldText.h"
#include "models/enums/TerminalBracketedPasteMode.h"
#include "models/enums/TerminalColorMode.h"
#include "models/enums/TerminalCursorBlink.h"
#include "models/enums/TerminalCursorKeyMode.h"
#include "models/enums/TerminalCursorType.h"
#include "models/enums/TerminalDisconnectAction.h"
#include "models/enums/TerminalEncoding.h"
#include "models/enums/TerminalFixedSizeOption.h"
#include "models/enums/TerminalFontMode.h"
#include "models/enums/TerminalFontQuality.h"
#include "models/enums/TerminalFunctionKeysMode.h"
#include "models/enums/TerminalHomeEndKeyMode.h"
#include "models/enums/TerminalKeypadMode.h"
#include "models/enums/TerminalLocalEcho.h"
#include "models/enums/TerminalLogMode.h"
#include "models/enums/TerminalLogOverwriteMode.h"
#include "models/enums/TerminalLogPathType.h"
#include "models/enums/TerminalMaxScrollbackLinesMode.h"
#include "models/enums/TerminalMinimumDiffieHellmanKeySizeMode.h"
#include "models/enums/TerminalMouseClickMode.h"
#include "models/enums/TerminalSelectionType.h"
#include "models/enums/TerminalSize.h"
#include "models/enums/TerminalSyntaxHighlightingConfigurationMode.h"
#include "models/enums/ToolCredentialSource.h"
#include "models/enums/X11AuthenticationProtocol.h"

namespace models {

// An SSH, Telnet or serial terminal session.
#define QV_FIELDS_TerminalConnection(X) \
    X(acceptResizeRequestsFromServer,          setAcceptResizeRequestsFromServer,          "AcceptResizeRequestsFromServer",          Bool,       _,                                           0) \
    X(account,                                 setAccount,                                 "Account",                                 Text,       _,                                           Resolve) \
    X(afterConnectMacroDelay,                  setAfterConnectMacroDelay,                  "AfterConnectMacroDelay",                  Int,        _,                                           0) \
    X(afterConnectMacroEnterAfterCommand,      setAfterConnectMacroEnterAfterCommand,      "AfterConnectMacroEnterAfterCommand",      Bool,       _,                                           0) \
    X(afterConnectMacros,                      setAfterConnectMacros,                      "AfterConnectMacros",                      TextList,   _,                                           0) \
    X(afterConnectMacrosMore,                  setAfterConnectMacrosMore,                  "AfterConnectMacrosMore",                  TextList,   _,                                           0) \
    X(afterConnectTerminalMacros,              setAfterConnectTerminalMacros,              "AfterConnectTerminalMacros",              RecordList, TerminalMacro,                               Resolve) \
    X(algorithmSupportMode,                    setAlgorithmSupportMode,                    "AlgorithmSupportMode",                    Enum,       TerminalAlgorithmSupportMode,                0) \
    X(allowAgentForwarding,                    setAllowAgentForwarding,                    "AllowAgentForwarding",                    Bool,       _,                                           0) \
    X(alwaysAcceptFingerprint,                 setAlwaysAcceptFingerprint,                 "AlwaysAcceptFingerprint",                 Bool,       _,                                           0) \
    X(alwaysAcceptFingerprintDefaultBoolean,   setAlwaysAcceptFingerprintDefaultBoolean,   "AlwaysAcceptFingerprintDefaultBoolean",   Enum,       DefaultBoolean,                              0) \
    X(alwaysAskForPassword,                    setAlwaysAskForPassword,                    "AlwaysAskForPassword",                    Bool,       _,                                           0) \
    X(answerback,                              setAnswerback,                              "Answerback",                              Text,       _,                                           Resolve) \
    X(autoWrap,                                setAutoWrap,                                "AutoWrap",                                Enum,       TerminalAutoWrap,                            0) \
    X(backspaceKeyMode,                        setBackspaceKeyMode,                        "BackspaceKeyMode",                        Enum,       TerminalBackspaceKeyMode,                    0) \
    X(beforeDisconnectMacroDelay,              setBeforeDisconnectMacroDelay,              "BeforeDisconnectMacroDelay",              Int,        _,                                           0) \
    X(beforeDisconnectMacroEnterAfterCommand,  setBeforeDisconnectMacroEnterAfterCommand,  "BeforeDisconnectMacroEnterAfterCommand",  Bool,       _,                                           0) \
    X(beforeDisconnectMacros,                  setBeforeDisconnectMacros,                  "BeforeDisconnectMacros",                  TextList,   _,                                           0) \
    X(beforeDisconnectMacrosMore,              setBeforeDisconnectMacrosMore,              "BeforeDisconnectMacrosMore",              TextList,   _,                                           0) \
    X(bellMode,                                setBellMode,                                "BellMode",                                Enum,       TerminalBellMode,                            0) \
    X(boldText,                                setBoldText,                                "BoldText",                                Enum,       TerminalBoldText,                            0) \
    X(bracketedPasteMode,                      setBracketedPasteMode,                      "BracketedPasteMode",                      Enum,       TerminalBracketedPasteMode,                  0) \
    X(closeOnDisconnect,                       setCloseOnDisconnect,                       "CloseOnDisconnect",                       Bool,       _,                                           0) \
    X(colorANSIBlack,                          setColorANSIBlack,                          "ColorANSIBlack",                          Text,       _,                                           Resolve) \
    X(colorANSIBlackBold,                      setColorANSIBlackBold,                      "ColorANSIBlackBold",                      Text,       _,                                           Resolve) \
    X(colorANSIBlue,                           setColorANSIBlue,                           "ColorANSIBlue",                           Text,       _,                                           Resolve) \
    X(colorANSIBlueBold,                       setColorANSIBlueBold,                       "ColorANSIBlueBold",                       Text,       _,                                           Resolve) \
    X(colorANSICyan,                           setColorANSICyan,                           "ColorANSICyan",                           Text,       _,                                           Resolve) \
    X(colorANSICyanBold,                       setColorANSICyanBold,                       "ColorANSICyanBold",                       Text,       _,                                           Resolve) \
    X(colorANSIGreen,                          setColorANSIGreen,                          "ColorANSIGreen",                          Text,       _,                                           Resolve) \
    X(colorANSIGreenBold,                      setColorANSIGreenBold,                      "ColorANSIGreenBold",                      Text,       _,                                           Resolve) \
    X(colorANSIMagenta,                        setColorANSIMagenta,                        "ColorANSIMagenta",                        Text,       _,                                           Resolve) \
    X(colorANSIMagentaBold,                    setColorANSIMagentaBold,                    "ColorANSIMagentaBold",                    Text,       _,                                           Resolve) \
    X(colorANSIRed,                            setColorANSIRed,                            "ColorANSIRed",                            Text,       _,                                           Resolve) \
    X(colorANSIRedBold,                        setColorANSIRedBold,                        "ColorANSIRedBold",                        Text,       _,                                           Resolve) \
    X(colorANSIWhite,                          setColorANSIWhite,                          "ColorANSIWhite",                          Text,       _,                                           Resolve) \
    X(colorANSIWhiteBold,                      setColorANSIWhiteBold,                      "ColorANSIWhiteBold",                      Text,       _,                                           Resolve) \
    X(colorANSIYellow,                         setColorANSIYellow,                         "ColorANSIYellow",                         Text,       _,                                           Resolve) \
    X(colorANSIYellowBold,                     setColorANSIYellowBold,                     "ColorANSIYellowBold",                     Text,       _,                                           Resolve) \
    X(colorCursorColor,                        setColorCursorColor,                        "ColorCursorColor",                        Text,       _,                                           Resolve) \
    X(colorCursorText,                         setColorCursorText,                         "ColorCursorText",                         Text,       _,                                           Resolve) \
    X(colorDefaultBackground,                  setColorDefaultBackground,                  "ColorDefaultBackground",                  Text,       _,                                           Resolve) \
    X(colorDefaultBoldBackground,              setColorDefaultBoldBackground,              "ColorDefaultBoldBackground",              Text,       _,                                           Resolve) \
    X(colorDefaultBoldForeground,              setColorDefaultBoldForeground,              "ColorDefaultBoldForeground",              Text,       _,                                           Resolve) \
    X(colorDefaultForeground,                  setColorDefaultForeground,                  "ColorDefaultForeground",                  Text,       _,                                           Resolve) \
    X(colorMode,                               setColorMode,                               "ColorMode",                               Enum,       TerminalColorMode,                           0) \
    X(colorSelectionBackground,                setColorSelectionBackground,                "ColorSelectionBackground",                Text,       _,                                           Resolve) \
    X(colorSelectionForeground,                setColorSelectionForeground,                "ColorSelectionForeground",                Text,       _,                                           Resolve) \
    X(columns,                                 setColumns,                                 "Columns",                                 Int,        _,                                           0) \
    X(compression,                             setCompression,                             "Compression",                             Enum,       DefaultBoolean,                              0) \
    X(cursorBlink,                             setCursorBlink,                             "CursorBlink",                             Enum,       TerminalCursorBlink,                         0) \
    X(cursorBlinkRate,                         setCursorBlinkRate,                         "CursorBlinkRate",                         Int,        _,                                           0) \
    X(cursorKeyMode,                           setCursorKeyMode,                           "CursorKeyMode",                           Enum,       TerminalCursorKeyMode,                       0) \
    X(cursorType,                              setCursorType,                              "CursorType",                              Enum,       TerminalCursorType,                          0) \
    X(customKeyMaps,                           setCustomKeyMaps,                           "CustomKeyMaps",                           RecordList, TerminalCustomKeyMap,                        Resolve) \
    X(customMacrosId,                          setCustomMacrosId,                          "CustomMacrosId",                          TextList,   _,                                           0) \
    X(disableControlWheel,                     setDisableControlWheel,                     "DisableControlWheel",                     Enum,       DefaultBoolean,                              0) \
    X(disableKeypadMode,                       setDisableKeypadMode,                       "DisableKeypadMode",                       Enum,       DefaultBoolean,                              0) \
    X(disconnectAction,                        setDisconnectAction,                        "DisconnectAction",                        Enum,       TerminalDisconnectAction,                    0) \
    X(domain,                                  setDomain,                                  "Domain",                                  Text,       _,                                           Resolve) \
    X(doubleClickDelimiters,                   setDoubleClickDelimiters,                   "DoubleClickDelimiters",                   Text,       _,                                           Resolve) \
    X(enableLogging,                           setEnableLogging,                           "EnableLogging",                           Bool,       _,                                           0) \
    X(enableTCPKeepalives,                     setEnableTCPKeepalives,                     "EnableTCPKeepalives",                     Bool,       _,                                           0) \
    X(enableX11Forwarding,                     setEnableX11Forwarding,                     "EnableX11Forwarding",                     Enum,       DefaultBoolean,                              0) \
    X(encoding,                                setEncoding,                                "Encoding",                                Enum,       TerminalEncoding,                            0) \
    X(engine,                                  setEngine,                                  "Engine",                                  Enum,       SSHEngine,                                   0) \
    X(errorDisplayMode,                        setErrorDisplayMode,                        "ErrorDisplayMode",                        Enum,       DefaultBoolean,                              0) \
    X(expectedOTPPrompt,                       setExpectedOTPPrompt,                       "ExpectedOTPPrompt",                       Text,       _,                                           Resolve) \
    X(expectedPasswordPrompt,                  setExpectedPasswordPrompt,                  "ExpectedPasswordPrompt",                  Text,       _,                                           Resolve) \
    X(expectedUserPrompt,                      setExpectedUserPrompt,                      "ExpectedUserPrompt",                      Text,       _,                                           Resolve) \
    X(font,                                    setFont,                                    "Font",                                    Text,       _,                                           Resolve) \
    X(fontIsBold,                              setFontIsBold,                              "FontIsBold",                              Bool,       _,                                           0) \
    X(fontMac,                                 setFontMac,                                 "FontMac",                                 Text,       _,                                           Resolve) \
    X(fontMode,                                setFontMode,                                "FontMode",                                Enum,       TerminalFontMode,                            0) \
    X(fontQuality,                             setFontQuality,                             "FontQuality",                             Enum,       TerminalFontQuality,                         0) \
    X(fontSize,                                setFontSize,                                "FontSize",                                Int,        _,                                           0) \
    X(fontSizeMac,                             setFontSizeMac,                             "FontSizeMac",                             Int,        _,                                           0) \
    X(forceNonDestructiveBackspace,            setForceNonDestructiveBackspace,            "ForceNonDestructiveBackspace",            Bool,       _,                                           0) \
    X(functionKeysMode,                        setFunctionKeysMode,                        "FunctionKeysMode",                        Enum,       TerminalFunctionKeysMode,                    0) \
    X(gssApiAuthentication,                    setGssApiAuthentication,                    "GssApiAuthentication",                    Bool,       _,                                           0) \
    X(gssApiCredentialDelegation,              setGssApiCredentialDelegation,              "GssApiCredentialDelegation",              Bool,       _,                                           0) \
    X(gssApiServerName,                        setGssApiServerName,                        "GssApiServerName",                        Text,       _,                                           Resolve) \
    X(hideOnConnect,                           setHideOnConnect,                           "HideOnConnect",                           Bool,       _,                                           0) \
    X(hidePremadeMacros,                       setHidePremadeMacros,                       "HidePremadeMacros",                       Bool,       _,                                           0) \
    X(homeDirectory,                           setHomeDirectory,                           "HomeDirectory",                           Text,       _,                                           Resolve) \
    X(homeEndKeyMode,                          setHomeEndKeyMode,                          "HomeEndKeyMode",                          Enum,       TerminalHomeEndKeyMode,                      0) \
    X(host,                                    setHost,                                    "Host",                                    Text,       _,                                           Resolve) \
    X(hostPort,                                setHostPort,                                "HostPort",                                Int,        _,                                           0) \
    X(ignoreSubstituteCharacter,               setIgnoreSubstituteCharacter,               "IgnoreSubstituteCharacter",               Enum,       DefaultBoolean,                              0) \
    X(implicitCRinLF,                          setImplicitCRinLF,                          "ImplicitCRinLF",                          Bool,       _,                                           0) \
    X(implicitLFinCR,                          setImplicitLFinCR,                          "ImplicitLFinCR",                          Bool,       _,                                           0) \
    X(includeMacroScriptTools,                 setIncludeMacroScriptTools,                 "IncludeMacroScriptTools",                 Bool,       _,                                           0) \
    X(interactiveAuthOnTerminal,               setInteractiveAuthOnTerminal,               "InteractiveAuthOnTerminal",               Enum,       DefaultBoolean,                              0) \
    X(internetProtocol,                        setInternetProtocol,                        "InternetProtocol",                        Enum,       InternetProtocol,                            0) \
    X(isAnonymous,                             setIsAnonymous,                             "IsAnonymous",                             Bool,       _,                                           0) \
    X(keypadMode,                              setKeypadMode,                              "KeypadMode",                              Enum,       TerminalKeypadMode,                          0) \
    X(linkedProxyID,                           setLinkedProxyID,                           "LinkedProxyID",                           Text,       _,                                           Resolve) \
    X(linkedSSHGateway,                        setLinkedSSHGateway,                        "LinkedSSHGateway",                        Text,       _,                                           Resolve) \
    X(localEcho,                               setLocalEcho,                               "LocalEcho",                               Enum,       TerminalLocalEcho,                           0) \
    X(locallyManagedTCPKeepalive,              setLocallyManagedTCPKeepalive,              "LocallyManagedTCPKeepalive",              Bool,       _,                                           0) \
    X(logFilename,                             setLogFilename,                             "LogFilename",                             Text,       _,                                           Resolve) \
    X(logMode,                                 setLogMode,                                 "LogMode",                                 Enum,       TerminalLogMode,                             0) \
    X(logOverwriteMode,                        setLogOverwriteMode,                        "LogOverwriteMode",                        Enum,       TerminalLogOverwriteMode,                    0) \
    X(logPath,                                 setLogPath,                                 "LogPath",                                 Text,       _,                                           Resolve) \
    X(logPathSFTP,                             setLogPathSFTP,                             "LogPathSFTP",                             Text,       _,                                           Resolve) \
    X(logPathType,                             setLogPathType,                             "LogPathType",                             Enum,       TerminalLogPathType,                         0) \
    X(logToFileSFTP,                           setLogToFileSFTP,                           "LogToFileSFTP",                           Bool,       _,                                           0) \
    X(logToTerminal,                           setLogToTerminal,                           "LogToTerminal",                           Bool,       _,                                           0) \
    X(macroToolbar,                            setMacroToolbar,                            "MacroToolbar",                            Enum,       DefaultBoolean,                              0) \
    X(macroToolbarListSource,                  setMacroToolbarListSource,                  "MacroToolbarListSource",                  Enum,       MacroListSource,                             0) \
    X(maxScrollbackLines,                      setMaxScrollbackLines,                      "MaxScrollbackLines",                      Int,        _,                                           0) \
    X(maxScrollbackLinesMode,                  setMaxScrollbackLinesMode,                  "MaxScrollbackLinesMode",                  Enum,       TerminalMaxScrollbackLinesMode,              0) \
    X(minimumDiffieHellmanKeySizeMode,         setMinimumDiffieHellmanKeySizeMode,         "MinimumDiffieHellmanKeySizeMode",         Enum,       TerminalMinimumDiffieHellmanKeySizeMode,     0) \
    X(minimumDiffieHellmanKeySizeValue,        setMinimumDiffieHellmanKeySizeValue,        "MinimumDiffieHellmanKeySizeValue",        Int,        _,                                           0) \
    X(mouseClickMode,                          setMouseClickMode,                          "MouseClickMode",                          Enum,       TerminalMouseClickMode,                      0) \
    X(noShell,                                 setNoShell,                                 "NoShell",                                 Bool,       _,                                           0) \
    X(overrideTerminalName,                    setOverrideTerminalName,                    "OverrideTerminalName",                    Text,       _,                                           Resolve) \
    X(password,                                setPassword,                                "Password",                                Text,       _,                                           Secret | Resolve) \
    X(passwordDelay,                           setPasswordDelay,                           "PasswordDelay",                           Int,        _,                                           0) \
    X(pasteDelay,                              setPasteDelay,                              "PasteDelay",                              Int,        _,                                           0) \
    X(pasteLineCount,                          setPasteLineCount,                          "PasteLineCount",                          Int,        _,                                           0) \
    X(pingCharacter,                           setPingCharacter,                           "PingCharacter",                           Text,       _,                                           Resolve) \
    X(portForwards,                            setPortForwards,                            "PortForwards",                            RecordList, PortForward,                                 Resolve) \
    X(preConnectionBlob,                       setPreConnectionBlob,                       "PreConnectionBlob",                       Text,       _,                                           Resolve) \
    X(privateKeyCertificateData,               setPrivateKeyCertificateData,               "PrivateKeyCertificateData",               Text,       _,                                           Secret | Resolve) \
    X(privateKeyCertificateFileName,           setPrivateKeyCertificateFileName,           "PrivateKeyCertificateFileName",           Text,       _,                                           Resolve) \
    X(privateKeyCertificateType,               setPrivateKeyCertificateType,               "PrivateKeyCertificateType",               Enum,       PrivateKeyCertificateType,                   0) \
    X(privateKeyData,                          setPrivateKeyData,                          "PrivateKeyData",                          Text,       _,                                           Secret | Resolve) \
    X(privateKeyFileName,                      setPrivateKeyFileName,                      "PrivateKeyFileName",                      Text,       _,                                           Resolve) \
    X(privateKeyPassPhrase,                    setPrivateKeyPassPhrase,                    "PrivateKeyPassPhrase",                    Text,       _,                                           Secret | Resolve) \
    X(privateKeyPassPhraseDelay,               setPrivateKeyPassPhraseDelay,               "PrivateKeyPassPhraseDelay",               Int,        _,                                           0) \
    X(privateKeyPromptForPassPhrase,           setPrivateKeyPromptForPassPhrase,           "PrivateKeyPromptForPassPhrase",           Bool,       _,                                           0) \
    X(privateKeyType,                          setPrivateKeyType,                          "PrivateKeyType",                          Enum,       PrivateKeyType,                              0) \
    X(promptForCommandLine,                    setPromptForCommandLine,                    "PromptForCommandLine",                    Bool,       _,                                           0) \
    X(proxyCredentialConnectionID,             setProxyCredentialConnectionID,             "ProxyCredentialConnectionID",             Text,       _,                                           Resolve) \
    X(proxyCredentialConnectionSavedPath,      setProxyCredentialConnectionSavedPath,      "ProxyCredentialConnectionSavedPath",      Text,       _,                                           Resolve) \
    X(proxyCredentialMode,                     setProxyCredentialMode,                     "ProxyCredentialMode",                     Enum,       CredentialSourceMode,                        0) \
    X(proxyCredentialPrivateVaultSearchString, setProxyCredentialPrivateVaultSearchString, "ProxyCredentialPrivateVaultSearchString", Text,       _,                                           Resolve) \
    X(proxyDnsLookupType,                      setProxyDnsLookupType,                      "ProxyDnsLookupType",                      Enum,       TelnetTerminalDnsLookupType,                 0) \
    X(proxyExcludedHosts,                      setProxyExcludedHosts,                      "ProxyExcludedHosts",                      Text,       _,                                           Resolve) \
    X(proxyHost,                               setProxyHost,                               "ProxyHost",                               Text,       _,                                           Resolve) \
    X(proxyHostPort,                           setProxyHostPort,                           "ProxyHostPort",                           Int,        _,                                           0) \
    X(proxyLinkedCredentialID,                 setProxyLinkedCredentialID,                 "ProxyLinkedCredentialID",                 Text,       _,                                           Resolve) \
    X(proxyLinkedRepositoryID,                 setProxyLinkedRepositoryID,                 "ProxyLinkedRepositoryID",                 Text,       _,                                           Resolve) \
    X(proxyLocalCommand,                       setProxyLocalCommand,                       "ProxyLocalCommand",                       Text,       _,                                           Resolve) \
    X(proxyLocalHostConnections,               setProxyLocalHostConnections,               "ProxyLocalHostConnections",               Bool,       _,                                           0) \
    X(proxyMode,                               setProxyMode,                               "ProxyMode",                               Enum,       ProxyMode,                                   0) \
    X(proxyPassword,                           setProxyPassword,                           "ProxyPassword",                           Text,       _,                                           Secret | Resolve) \
    X(proxyPersonalConnectionID,               setProxyPersonalConnectionID,               "ProxyPersonalConnectionID",               Text,       _,                                           Resolve) \
    X(proxyPromptForPassword,                  setProxyPromptForPassword,                  "ProxyPromptForPassword",                  Bool,       _,                                           0) \
    X(proxyTelnetCommand,                      setProxyTelnetCommand,                      "ProxyTelnetCommand",                      Text,       _,                                           Resolve) \
    X(proxyType,                               setProxyType,                               "ProxyType",                               Enum,       TelnetTerminalProxyType,                     0) \
    X(proxyUseCredentialRepository,            setProxyUseCredentialRepository,            "ProxyUseCredentialRepository",            Bool,       _,                                           0) \
    X(proxyUsername,                           setProxyUsername,                           "ProxyUsername",                           Text,       _,                                           Resolve) \
    X(publicKeyComment,                        setPublicKeyComment,                        "PublicKeyComment",                        Text,       _,                                           Resolve) \
    X(publicKeyValue,                          setPublicKeyValue,                          "PublicKeyValue",                          Text,       _,                                           Secret | Resolve) \
    X(reconnectDelay,                          setReconnectDelay,                          "ReconnectDelay",                          Int,        _,                                           0) \
    X(remoteCommand,                           setRemoteCommand,                           "RemoteCommand",                           Text,       _,                                           Resolve) \
    X(remoteMonitoring,                        setRemoteMonitoring,                        "RemoteMonitoring",                        Enum,       DefaultBoolean,                              0) \
    X(remoteMonitoringInterval,                setRemoteMonitoringInterval,                "RemoteMonitoringInterval",                Int,        _,                                           0) \
    X(resetScrollOnDisplay,                    setResetScrollOnDisplay,                    "ResetScrollOnDisplay",                    Enum,       DefaultBoolean,                              0) \
    X(resetScrollOnKeypress,                   setResetScrollOnKeypress,                   "ResetScrollOnKeypress",                   Enum,       DefaultBoolean,                              0) \
    X(rows,                                    setRows,                                    "Rows",                                    Int,        _,                                           0) \
    X(safePassword,                            setSafePassword,                            "SafePassword",                            Text,       _,                                           Secret | Resolve) \
    X(safePrivateKeyCertificateData,           setSafePrivateKeyCertificateData,           "SafePrivateKeyCertificateData",           Text,       _,                                           Secret | Resolve) \
    X(safePrivateKeyData,                      setSafePrivateKeyData,                      "SafePrivateKeyData",                      Text,       _,                                           Secret | Resolve) \
    X(safePrivateKeyPassPhrase,                setSafePrivateKeyPassPhrase,                "SafePrivateKeyPassPhrase",                Text,       _,                                           Secret | Resolve) \
    X(safeProxyPassword,                       setSafeProxyPassword,                       "SafeProxyPassword",                       Text,       _,                                           Secret | Resolve) \
    X(safePublicKeyValue,                      setSafePublicKeyValue,                      "SafePublicKeyValue",                      Text,       _,                                           Secret | Resolve) \
    X(safeSmartcardPin,                        setSafeSmartcardPin,                        "SafeSmartcardPin",                        Text,       _,                                           Secret | Resolve) \
    X(safeSSHGatewayPassword,                  setSafeSSHGatewayPassword,                  "SafeSSHGatewayPassword",                  Text,       _,                                           Secret | Resolve) \
    X(safeSSHGatewayPrivateKeyData,            setSafeSSHGatewayPrivateKeyData,            "SafeSSHGatewayPrivateKeyData",            Text,       _,                                           Secret | Resolve) \
    X(safeSSHGatewayPrivateKeyPassPhrase,      setSafeSSHGatewayPrivateKeyPassPhrase,      "SafeSSHGatewayPrivateKeyPassPhrase",      Text,       _,                                           Secret | Resolve) \
    X(safeSSHGatewayPublicKeyValue,            setSafeSSHGatewayPublicKeyValue,            "SafeSSHGatewayPublicKeyValue",            Text,       _,                                           Secret | Resolve) \
    X(sendEmptyPassword,                       setSendEmptyPassword,                       "SendEmptyPassword",                       Bool,       _,                                           0) \
    X(sendTelnetNewLine,                       setSendTelnetNewLine,                       "SendTelnetNewLine",                       Bool,       _,                                           0) \
    X(serialDataBits,                          setSerialDataBits,                          "SerialDataBits",                          Int,        _,                                           0) \
    X(serialFlowControl,                       setSerialFlowControl,                       "SerialFlowControl",                       Enum,       SerialFlowControlMode,                       0) \
    X(serialLine,                              setSerialLine,                              "SerialLine",                              Text,       _,                                           Resolve) \
    X(serialParity,                            setSerialParity,                            "SerialParity",                            Enum,       SerialParityMode,                            0) \
    X(serialSpeed,                             setSerialSpeed,                             "SerialSpeed",                             Int,        _,                                           0) \
    X(serialStopBits,                          setSerialStopBits,                          "SerialStopBits",                          Int,        _,                                           0) \
    X(sftpLocalLineEnd,                        setSftpLocalLineEnd,                        "SFTPLocalLineEnd",                        Enum,       SftpLineEnding,                              0) \
    X(sftpLocalStartingLocation,               setSftpLocalStartingLocation,               "SFTPLocalStartingLocation",               Text,       _,                                           Resolve) \
    X(sftpRemoteLineEnd,                       setSftpRemoteLineEnd,                       "SFTPRemoteLineEnd",                       Enum,       SftpLineEnding,                              0) \
    X(sftpStartingLocation,                    setSftpStartingLocation,                    "SFTPStartingLocation",                    Text,       _,                                           Resolve) \
    X(sftpStartingSearchLocation,              setSftpStartingSearchLocation,              "SFTPStartingSearchLocation",              Text,       _,                                           Resolve) \
    X(sftpTextExtensions,                      setSftpTextExtensions,                      "SFTPTextExtensions",                      Text,       _,                                           Resolve) \
    X(sftpTransferType,                        setSftpTransferType,                        "SFTPTransferType",                        Enum,       SftpTransferType,                            0) \
    X(showFilesInTreeView,                     setShowFilesInTreeView,                     "ShowFilesInTreeView",                     Bool,       _,                                           0) \
    X(showHiddenFiles,                         setShowHiddenFiles,                         "ShowHiddenFiles",                         Bool,       _,                                           0) \
    X(showLocalFiles,                          setShowLocalFiles,                          "ShowLocalFiles",                          Bool,       _,                                           0) \
    X(showLogs,                                setShowLogs,                                "ShowLogs",                                Bool,       _,                                           0) \
    X(silentMode,                              setSilentMode,                              "SilentMode",                              Bool,       _,                                           0) \
    X(skipEnvironmentVariableSetup,            setSkipEnvironmentVariableSetup,            "SkipEnvironmentVariableSetup",            Bool,       _,                                           0) \
    X(smartcardCertificateMethod,              setSmartcardCertificateMethod,              "SmartcardCertificateMethod",              Enum,       SmartCardCertificateMethod,                  0) \
    X(smartcardPin,                            setSmartcardPin,                            "SmartcardPin",                            Text,       _,                                           Secret | Resolve) \
    X(sshAlgorithmCipherList,                  setSshAlgorithmCipherList,                  "SshAlgorithmCipherList",                  Text,       _,                                           Resolve) \
    X(sshAlgorithmHostKeyList,                 setSshAlgorithmHostKeyList,                 "SshAlgorithmHostKeyList",                 Text,       _,                                           Resolve) \
    X(sshAlgorithmKexList,                     setSshAlgorithmKexList,                     "SshAlgorithmKexList",                     Text,       _,                                           Resolve) \
    X(sshAlgorithmMacList,                     setSshAlgorithmMacList,                     "SshAlgorithmMacList",                     Text,       _,                                           Resolve) \
    X(sshGatewayCredentialConnectionGroup,     setSshGatewayCredentialConnectionGroup,     "SSHGatewayCredentialConnectionGroup",     Text,       _,                                           Resolve) \
    X(sshGatewayCredentialConnectionID,        setSshGatewayCredentialConnectionID,        "SSHGatewayCredentialConnectionID",        Text,       _,                                           Resolve) \
    X(sshGatewayCredentialDynamicDescription,  setSshGatewayCredentialDynamicDescription,  "SSHGatewayCredentialDynamicDescription",  Text,       _,                                           Resolve) \
    X(sshGatewayCredentialDynamicValue,        setSshGatewayCredentialDynamicValue,        "SSHGatewayCredentialDynamicValue",        Text,       _,                                           Resolve) \
    X(sshGatewayCredentialRepositoryID,        setSshGatewayCredentialRepositoryID,        "SSHGatewayCredentialRepositoryID",        Text,       _,                                           Resolve) \
    X(sshGatewayCredentialSource,              setSshGatewayCredentialSource,              "SSHGatewayCredentialSource",              Enum,       ToolCredentialSource,                        0) \
    X(sshGatewayHost,                          setSshGatewayHost,                          "SSHGatewayHost",                          Text,       _,                                           Resolve) \
    X(sshGatewayMode,                          setSshGatewayMode,                          "SSHGatewayMode",                          Enum,       SSHGatewayMode,                              0) \
    X(sshGatewayPassword,                      setSshGatewayPassword,                      "SSHGatewayPassword",                      Text,       _,                                           Secret | Resolve) \
    X(sshGatewayPort,                          setSshGatewayPort,                          "SSHGatewayPort",                          Int,        _,                                           0) \
    X(sshGatewayPrivateKeyConnectionID,        setSshGatewayPrivateKeyConnectionID,        "SSHGatewayPrivateKeyConnectionID",        Text,       _,                                           Resolve) \
    X(sshGatewayPrivateKeyData,                setSshGatewayPrivateKeyData,                "SSHGatewayPrivateKeyData",                Text,       _,                                           Secret | Resolve) \
    X(sshGatewayPrivateKeyDynamicDescription,  setSshGatewayPrivateKeyDynamicDescription,  "SSHGatewayPrivateKeyDynamicDescription",  Text,       _,                                           Resolve) \
    X(sshGatewayPrivateKeyDynamicValue,        setSshGatewayPrivateKeyDynamicValue,        "SSHGatewayPrivateKeyDynamicValue",        Text,       _,                                           Resolve) \
    X(sshGatewayPrivateKeyFileName,            setSshGatewayPrivateKeyFileName,            "SSHGatewayPrivateKeyFileName",            Text,       _,                                           Resolve) \
    X(sshGatewayPrivateKeyPassPhrase,          setSshGatewayPrivateKeyPassPhrase,          "SSHGatewayPrivateKeyPassPhrase",          Text,       _,                                           Secret | Resolve) \
    X(sshGatewayPrivateKeyPromptForPassPhrase, setSshGatewayPrivateKeyPromptForPassPhrase, "SSHGatewayPrivateKeyPromptForPassPhrase", Bool,       _,                                           0) \
    X(sshGatewayPrivateKeyType,                setSshGatewayPrivateKeyType,                "SSHGatewayPrivateKeyType",                Enum,       PrivateKeyType,                              0) \
    X(sshGatewayPrivateVaultString,            setSshGatewayPrivateVaultString,            "SSHGatewayPrivateVaultString",            Text,       _,                                           Resolve) \
    X(sshGatewayPromptForCredentials,          setSshGatewayPromptForCredentials,          "SSHGatewayPromptForCredentials",          Bool,       _,                                           0) \
    X(sshGatewayPublicKeyComment,              setSshGatewayPublicKeyComment,              "SSHGatewayPublicKeyComment",              Text,       _,                                           Resolve) \
    X(sshGatewayPublicKeyValue,                setSshGatewayPublicKeyValue,                "SSHGatewayPublicKeyValue",                Text,       _,                                           Secret | Resolve) \
    X(sshGateways,                             setSshGateways,                             "SSHGateways",                             RecordList, SSHGateway,                                  Resolve) \
    X(sshGatewayUsername,                      setSshGatewayUsername,                      "SSHGatewayUsername",                      Text,       _,                                           Resolve) \
    X(sshTerminalEnvironmentVariables,         setSshTerminalEnvironmentVariables,         "SSHTerminalEnvironmentVariables",         RecordList, SSHTerminalEnvironmentVariable,              Resolve) \
    X(startSFTPMinimized,                      setStartSFTPMinimized,                      "StartSFTPMinimized",                      Bool,       _,                                           0) \
    X(syntaxHighlightingConfigurationMode,     setSyntaxHighlightingConfigurationMode,     "SyntaxHighlightingConfigurationMode",     Enum,       TerminalSyntaxHighlightingConfigurationMode, 0) \
    X(syntaxHighlightingLinkedProfileID,       setSyntaxHighlightingLinkedProfileID,       "SyntaxHighlightingLinkedProfileID",       Text,       _,                                           Resolve) \
    X(syntaxHighlightingProfileArray,          setSyntaxHighlightingProfileArray,          "SyntaxHighlightingProfileArray",          RecordList, SyntaxHighlightingProfile,                   Resolve) \
    X(tcpDisableNagle,                         setTcpDisableNagle,                         "TCPDisableNagle",                         Bool,       _,                                           0) \
    X(tcpKeepaliveInterval,                    setTcpKeepaliveInterval,                    "TCPKeepaliveInterval",                    Int,        _,                                           0) \
    X(terminalFixedSizeOption,                 setTerminalFixedSizeOption,                 "TerminalFixedSizeOption",                 Enum,       TerminalFixedSizeOption,                     0) \
    X(terminalSelectionType,                   setTerminalSelectionType,                   "TerminalSelectionType",                   Enum,       TerminalSelectionType,                       0) \
    X(terminalSize,                            setTerminalSize,                            "TerminalSize",                            Enum,       TerminalSize,                                0) \
    X(tryAgent,                                setTryAgent,                                "TryAgent",                                Bool,       _,                                           0) \
    X(useAzureAD,                              setUseAzureAD,                              "UseAzureAD",                              Bool,       _,                                           0) \
    X(useDefaultOverrideTerminalName,          setUseDefaultOverrideTerminalName,          "UseDefaultOverrideTerminalName",          Bool,       _,                                           0) \
    X(useOnePasswordKeyAgent,                  setUseOnePasswordKeyAgent,                  "UseOnePasswordKeyAgent",                  Bool,       _,                                           0) \
    X(username,                                setUsername,                                "Username",                                Text,       _,                                           Resolve) \
    X(useServerWindowTitle,                    setUseServerWindowTitle,                    "UseServerWindowTitle",                    Bool,       _,                                           0) \
    X(useSftpForFileTransfer,                  setUseSftpForFileTransfer,                  "UseSftpForFileTransfer",                  Bool,       _,                                           0) \
    X(useSmartcard,                            setUseSmartcard,                            "UseSmartcard",                            Bool,       _,                                           0) \
    X(useSSHGateway,                           setUseSSHGateway,                           "UseSSHGateway",                           Bool,       _,                                           0) \
    X(useX11Forwarding,                        setUseX11Forwarding,                        "UseX11Forwarding",                        Bool,       _,                                           0) \
    X(verboseLevel,                            setVerboseLevel,                            "VerboseLevel",                            Int,        _,                                           0) \
    X(verboseSFTP,                             setVerboseSFTP,                             "VerboseSFTP",                             Int,        _,                                           0) \
    X(x11AuthorityFilePath,                    setX11AuthorityFilePath,                    "X11AuthorityFilePath",                    Text,       _,                                           Resolve) \
    X(x11DisplayLocation,                      setX11DisplayLocation,                      "X11DisplayLocation",                      Text,       _,                                           Resolve) \
    X(x11Protocol,                             setX11Protocol,                             "X11Protocol",                             Enum,       X11AuthenticationProtocol,                   0) \
    X(zmodemDownloadDirectory,                 setZmodemDownloadDirectory,                 "ZmodemDownloadDirectory",                 Text,       _,                                           Resolve) \
    X(isEmpty,                                 setIsEmpty,                                 "IsEmpty",                                 Bool,       _,                                           0)

class TerminalConnection : public BaseConnection {
    QV_RECORD(TerminalConnection, BaseConnection, QV_FIELDS_TerminalConnection)
};

} // namespace models
