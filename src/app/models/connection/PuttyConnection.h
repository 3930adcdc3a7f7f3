#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/InternetProtocol.h"
#include "models/enums/PrivateKeyType.h"
#include "models/enums/ProxyAuthenticationType.h"
#include "models/enums/PuttyApplication.h"
#include "models/enums/PuttyProtocolType.h"
#include "models/enums/TelnetAutoWrapMode.h"
#include "models/enums/TelnetBackspaceSequence.h"
#include "models/enums/TelnetColorScheme.h"
#include "models/enums/TelnetColors.h"
#include "models/enums/TelnetCursorKeyMode.h"
#include "models/enums/TelnetFunctionKeysMode.h"
#include "models/enums/TelnetHomeEndKeysMode.h"
#include "models/enums/TelnetNewLineSequence.h"
#include "models/enums/TelnetProxyType.h"
#include "models/enums/TelnetRecordingMode.h"
#include "models/enums/ToolCredentialSource.h"

namespace models {

// A session opened with PuTTY or a compatible program; one SSH gateway given inline.
#define QV_FIELDS_PuttyConnection(X) \
    X(alwaysAskForPassword,                   setAlwaysAskForPassword,                   "AlwaysAskForPassword",                   Bool,     _,                       0) \
    X(application,                            setApplication,                            "Application",                            Enum,     PuttyApplication,        0) \
    X(autoWrap,                               setAutoWrap,                               "AutoWrap",                               Enum,     TelnetAutoWrapMode,      0) \
    X(backspaceSequence,                      setBackspaceSequence,                      "BackspaceSequence",                      Enum,     TelnetBackspaceSequence, 0) \
    X(backspaceWrap,                          setBackspaceWrap,                          "BackspaceWrap",                          Enum,     TelnetAutoWrapMode,      0) \
    X(cachedSessionHost,                      setCachedSessionHost,                      "CachedSessionHost",                      Text,     _,                       Resolve) \
    X(closeWindowOnDisconnect,                setCloseWindowOnDisconnect,                "CloseWindowOnDisconnect",                Bool,     _,                       0) \
    X(colorBackground,                        setColorBackground,                        "ColorBackground",                        Enum,     TelnetColors,            0) \
    X(colorBold,                              setColorBold,                              "ColorBold",                              Enum,     TelnetColors,            0) \
    X(colorDoubleUnderline,                   setColorDoubleUnderline,                   "ColorDoubleUnderline",                   Enum,     TelnetColors,            0) \
    X(colorForeground,                        setColorForeground,                        "ColorForeground",                        Enum,     TelnetColors,            0) \
    X(colorScheme,                            setColorScheme,                            "ColorScheme",                            Enum,     TelnetColorScheme,       0) \
    X(colorSingleUnderline,                   setColorSingleUnderline,                   "ColorSingleUnderline",                   Enum,     TelnetColors,            0) \
    X(cursorKeyMode,                          setCursorKeyMode,                          "CursorKeyMode",                          Enum,     TelnetCursorKeyMode,     0) \
    X(customSessionName,                      setCustomSessionName,                      "CustomSessionName",                      Text,     _,                       Resolve) \
    X(domain,                                 setDomain,                                 "Domain",                                 Text,     _,                       Resolve) \
    X(enhancedShortcuts,                      setEnhancedShortcuts,                      "EnhancedShortcuts",                      Bool,     _,                       0) \
    X(exitCommandOnDisconnect,                setExitCommandOnDisconnect,                "ExitCommandOnDisconnect",                Bool,     _,                       0) \
    X(fontName,                               setFontName,                               "FontName",                               Text,     _,                       Resolve) \
    X(fontSize,                               setFontSize,                               "FontSize",                               Int,      _,                       0) \
    X(forceNonDestructiveBackspace,           setForceNonDestructiveBackspace,           "ForceNonDestructiveBackspace",           Bool,     _,                       0) \
    X(fullScreen,                             setFullScreen,                             "FullScreen",                             Bool,     _,                       0) \
    X(functionKeysMode,                       setFunctionKeysMode,                       "FunctionKeysMode",                       Enum,     TelnetFunctionKeysMode,  0) \
    X(historyMaxLength,                       setHistoryMaxLength,                       "HistoryMaxLength",                       Int,      _,                       0) \
    X(homeEndKeysMode,                        setHomeEndKeysMode,                        "HomeEndKeysMode",                        Enum,     TelnetHomeEndKeysMode,   0) \
    X(host,                                   setHost,                                   "Host",                                   Text,     _,                       Resolve) \
    X(ignoreCursorKeyModeChange,              setIgnoreCursorKeyModeChange,              "IgnoreCursorKeyModeChange",              Bool,     _,                       0) \
    X(ignoreSubstituteCharacter,              setIgnoreSubstituteCharacter,              "IgnoreSubstituteCharacter",              Bool,     _,                       0) \
    X(implicitCarriageReturnInLineFeed,       setImplicitCarriageReturnInLineFeed,       "ImplicitCarriageReturnInLineFeed",       Bool,     _,                       0) \
    X(internetProtocol,                       setInternetProtocol,                       "InternetProtocol",                       Enum,     InternetProtocol,        0) \
    X(keepAliveInterval,                      setKeepAliveInterval,                      "KeepAliveInterval",                      Int,      _,                       0) \
    X(localEcho,                              setLocalEcho,                              "LocalEcho",                              Bool,     _,                       0) \
    X(loginIdString,                          setLoginIdString,                          "LoginIdString",                          Text,     _,                       Resolve) \
    X(loginName,                              setLoginName,                              "LoginName",                              Text,     _,                       Resolve) \
    X(minimumDiffieHellmanKeySize,            setMinimumDiffieHellmanKeySize,            "MinimumDiffieHellmanKeySize",            Int,      _,                       0) \
    X(newLineSequence,                        setNewLineSequence,                        "NewLineSequence",                        Enum,     TelnetNewLineSequence,   0) \
    X(other,                                  setOther,                                  "Other",                                  Text,     _,                       Resolve) \
    X(password,                               setPassword,                               "Password",                               Text,     _,                       Secret | Resolve) \
    X(passwordIdString,                       setPasswordIdString,                       "PasswordIdString",                       Text,     _,                       Resolve) \
    X(port,                                   setPort,                                   "Port",                                   Int,      _,                       0) \
    X(portableMode,                           setPortableMode,                           "PortableMode",                           Bool,     _,                       0) \
    X(portFowarding,                          setPortFowarding,                          "PortFowarding",                          Text,     _,                       Resolve) \
    X(portFowardingArray,                     setPortFowardingArray,                     "PortFowardingArray",                     TextList, _,                       0) \
    X(portFowardingList,                      setPortFowardingList,                      "PortFowardingList",                      TextList, _,                       0) \
    X(privateKeyData,                         setPrivateKeyData,                         "PrivateKeyData",                         Text,     _,                       Secret | Resolve) \
    X(privateKeyFileName,                     setPrivateKeyFileName,                     "PrivateKeyFileName",                     Text,     _,                       Resolve) \
    X(privateKeyPassPhrase,                   setPrivateKeyPassPhrase,                   "PrivateKeyPassPhrase",                   Text,     _,                       Secret | Resolve) \
    X(privateKeyPromptForPassPhrase,          setPrivateKeyPromptForPassPhrase,          "PrivateKeyPromptForPassPhrase",          Bool,     _,                       0) \
    X(privateKeyType,                         setPrivateKeyType,                         "PrivateKeyType",                         Enum,     PrivateKeyType,          0) \
    X(protocolType,                           setProtocolType,                           "ProtocolType",                           Enum,     PuttyProtocolType,       0) \
    X(proxyAuthentication,                    setProxyAuthentication,                    "ProxyAuthentication",                    Enum,     ProxyAuthenticationType, 0) \
    X(proxyBypassOnLocal,                     setProxyBypassOnLocal,                     "ProxyBypassOnLocal",                     Bool,     _,                       0) \
    X(proxyCredentialConnectionID,            setProxyCredentialConnectionID,            "ProxyCredentialConnectionID",            Text,     _,                       Resolve) \
    X(proxyCredentialRepositoryID,            setProxyCredentialRepositoryID,            "ProxyCredentialRepositoryID",            Text,     _,                       Resolve) \
    X(proxyDomain,                            setProxyDomain,                            "ProxyDomain",                            Text,     _,                       Resolve) \
    X(proxyPassword,                          setProxyPassword,                          "ProxyPassword",                          Text,     _,                       Secret | Resolve) \
    X(proxyPort,                              setProxyPort,                              "ProxyPort",                              Int,      _,                       0) \
    X(proxyType,                              setProxyType,                              "ProxyType",                              Enum,     TelnetProxyType,         0) \
    X(proxyUrl,                               setProxyUrl,                               "ProxyUrl",                               Text,     _,                       Resolve) \
    X(proxyUserName,                          setProxyUserName,                          "ProxyUserName",                          Text,     _,                       Resolve) \
    X(recordingFileName,                      setRecordingFileName,                      "RecordingFileName",                      Text,     _,                       Resolve) \
    X(recordingMode,                          setRecordingMode,                          "RecordingMode",                          Enum,     TelnetRecordingMode,     0) \
    X(safePassword,                           setSafePassword,                           "SafePassword",                           Text,     _,                       Secret | Resolve) \
    X(safePrivateKeyData,                     setSafePrivateKeyData,                     "SafePrivateKeyData",                     Text,     _,                       Secret | Resolve) \
    X(safePrivateKeyPassPhrase,               setSafePrivateKeyPassPhrase,               "SafePrivateKeyPassPhrase",               Text,     _,                       Secret | Resolve) \
    X(safeProxyPassword,                      setSafeProxyPassword,                      "SafeProxyPassword",                      Text,     _,                       Secret | Resolve) \
    X(safeSessionPassword,                    setSafeSessionPassword,                    "SafeSessionPassword",                    Text,     _,                       Secret | Resolve) \
    X(safeSSHGatewayPassword,                 setSafeSSHGatewayPassword,                 "SafeSSHGatewayPassword",                 Text,     _,                       Secret | Resolve) \
    X(safeSSHGatewayPrivateKeyData,           setSafeSSHGatewayPrivateKeyData,           "SafeSSHGatewayPrivateKeyData",           Text,     _,                       Secret | Resolve) \
    X(safeSSHGatewayPrivateKeyPassPhrase,     setSafeSSHGatewayPrivateKeyPassPhrase,     "SafeSSHGatewayPrivateKeyPassPhrase",     Text,     _,                       Secret | Resolve) \
    X(scripting,                              setScripting,                              "Scripting",                              TextList, _,                       0) \
    X(scriptingDelay,                         setScriptingDelay,                         "ScriptingDelay",                         Int,      _,                       0) \
    X(scriptingEnterAfterCommand,             setScriptingEnterAfterCommand,             "ScriptingEnterAfterCommand",             Bool,     _,                       0) \
    X(scriptingMore,                          setScriptingMore,                          "ScriptingMore",                          TextList, _,                       0) \
    X(sessionData,                            setSessionData,                            "SessionData",                            Any,      _,                       0) \
    X(sessionHost,                            setSessionHost,                            "SessionHost",                            Text,     _,                       Resolve) \
    X(sessionLoginName,                       setSessionLoginName,                       "SessionLoginName",                       Text,     _,                       Resolve) \
    X(sessionName,                            setSessionName,                            "SessionName",                            Text,     _,                       Resolve) \
    X(sessionPassword,                        setSessionPassword,                        "SessionPassword",                        Text,     _,                       Secret | Resolve) \
    X(sessionPort,                            setSessionPort,                            "SessionPort",                            Int,      _,                       0) \
    X(showDebug,                              setShowDebug,                              "ShowDebug",                              Bool,     _,                       0) \
    X(showRibbonRecordingButton,              setShowRibbonRecordingButton,              "ShowRibbonRecordingButton",              Bool,     _,                       0) \
    X(sockPort,                               setSockPort,                               "SockPort",                               Int,      _,                       0) \
    X(speed,                                  setSpeed,                                  "Speed",                                  Int,      _,                       0) \
    X(sshAgentForwardingMac,                  setSshAgentForwardingMac,                  "SshAgentForwardingMac",                  Bool,     _,                       0) \
    X(sshArgumentsMac,                        setSshArgumentsMac,                        "SshArgumentsMac",                        Text,     _,                       Resolve) \
    X(sshAuthenticationMethods,               setSshAuthenticationMethods,               "SshAuthenticationMethods",               Text,     _,                       Resolve) \
    X(sshEncryptionAlgorithms,                setSshEncryptionAlgorithms,                "SshEncryptionAlgorithms",                Text,     _,                       Resolve) \
    X(sshEncryptionModes,                     setSshEncryptionModes,                     "SshEncryptionModes",                     Text,     _,                       Resolve) \
    X(sshGatewayCredentialConnectionGroup,    setSshGatewayCredentialConnectionGroup,    "SSHGatewayCredentialConnectionGroup",    Text,     _,                       Resolve) \
    X(sshGatewayCredentialConnectionID,       setSshGatewayCredentialConnectionID,       "SSHGatewayCredentialConnectionID",       Text,     _,                       Resolve) \
    X(sshGatewayCredentialDynamicDescription, setSshGatewayCredentialDynamicDescription, "SSHGatewayCredentialDynamicDescription", Text,     _,                       Resolve) \
    X(sshGatewayCredentialDynamicValue,       setSshGatewayCredentialDynamicValue,       "SSHGatewayCredentialDynamicValue",       Text,     _,                       Resolve) \
    X(sshGatewayCredentialSource,             setSshGatewayCredentialSource,             "SSHGatewayCredentialSource",             Enum,     ToolCredentialSource,    0) \
    X(sshGatewayHost,                         setSshGatewayHost,                         "SSHGatewayHost",                         Text,     _,                       Resolve) \
    X(sshGatewayPassword,                     setSshGatewayPassword,                     "SSHGatewayPassword",                     Text,     _,                       Secret | Resolve) \
    X(sshGatewayPort,                         setSshGatewayPort,                         "SSHGatewayPort",                         Int,      _,                       0) \
    X(sshGatewayPrivateKeyConnectionID,       setSshGatewayPrivateKeyConnectionID,       "SSHGatewayPrivateKeyConnectionID",       Text,     _,                       Resolve) \
    X(sshGatewayPrivateKeyData,               setSshGatewayPrivateKeyData,               "SSHGatewayPrivateKeyData",               Text,     _,                       Secret | Resolve) \
    X(sshGatewayPrivateKeyDynamicDescription, setSshGatewayPrivateKeyDynamicDescription, "SSHGatewayPrivateKeyDynamicDescription", Text,     _,                       Resolve) \
    X(sshGatewayPrivateKeyDynamicValue,       setSshGatewayPrivateKeyDynamicValue,       "SSHGatewayPrivateKeyDynamicValue",       Text,     _,                       Resolve) \
    X(sshGatewayPrivateKeyFileName,           setSshGatewayPrivateKeyFileName,           "SSHGatewayPrivateKeyFileName",           Text,     _,                       Resolve) \
    X(sshGatewayPrivateKeyPassPhrase,         setSshGatewayPrivateKeyPassPhrase,         "SSHGatewayPrivateKeyPassPhrase",         Text,     _,                       Secret | Resolve) \
    X(sshGatewayPrivateKeyType,               setSshGatewayPrivateKeyType,               "SSHGatewayPrivateKeyType",               Enum,     PrivateKeyType,          0) \
    X(sshGatewayPromptForCredentials,         setSshGatewayPromptForCredentials,         "SSHGatewayPromptForCredentials",         Bool,     _,                       0) \
    X(sshGatewayUsername,                     setSshGatewayUsername,                     "SSHGatewayUsername",                     Text,     _,                       Resolve) \
    X(sshHostKeyAlgorithms,                   setSshHostKeyAlgorithms,                   "SshHostKeyAlgorithms",                   Text,     _,                       Resolve) \
    X(sshKeyExchangeAlgorithms,               setSshKeyExchangeAlgorithms,               "SshKeyExchangeAlgorithms",               Text,     _,                       Resolve) \
    X(sshLocalIp,                             setSshLocalIp,                             "SshLocalIp",                             Text,     _,                       Resolve) \
    X(sshLocalPort,                           setSshLocalPort,                           "SshLocalPort",                           Int,      _,                       0) \
    X(sshMacAlgorithms,                       setSshMacAlgorithms,                       "SshMacAlgorithms",                       Text,     _,                       Resolve) \
    X(sshPreferredHostKeyAlgorithm,           setSshPreferredHostKeyAlgorithm,           "SshPreferredHostKeyAlgorithm",           Text,     _,                       Resolve) \
    X(sshRemoteHost,                          setSshRemoteHost,                          "SshRemoteHost",                          Text,     _,                       Resolve) \
    X(sshRemotePort,                          setSshRemotePort,                          "SshRemotePort",                          Int,      _,                       0) \
    X(telnetEncoding,                         setTelnetEncoding,                         "TelnetEncoding",                         Text,     _,                       Resolve) \
    X(terminalName,                           setTerminalName,                           "TerminalName",                           Text,     _,                       Resolve) \
    X(timeout,                                setTimeout,                                "Timeout",                                Int,      _,                       0) \
    X(useEmbeddedSession,                     setUseEmbeddedSession,                     "UseEmbeddedSession",                     Bool,     _,                       0) \
    X(useProxy,                               setUseProxy,                               "UseProxy",                               Bool,     _,                       0) \
    X(useSession,                             setUseSession,                             "UseSession",                             Bool,     _,                       0) \
    X(useSSHGateway,                          setUseSSHGateway,                          "UseSSHGateway",                          Bool,     _,                       0) \
    X(useSystemProxy,                         setUseSystemProxy,                         "UseSystemProxy",                         Bool,     _,                       0) \
    X(verbose,                                setVerbose,                                "Verbose",                                Bool,     _,                       0)

class PuttyConnection : public BaseConnection {
    QV_RECORD(PuttyConnection, BaseConnection, QV_FIELDS_PuttyConnection)
};

} // namespace models
