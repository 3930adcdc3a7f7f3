#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/SSHGateway.h"
#include "models/enums/InternetProtocol.h"
#include "models/enums/PrivateKeyType.h"
#include "models/enums/ProtocolsServerType.h"
#include "models/enums/ProxyAuthenticationType.h"
#include "models/enums/ProxyTunnelType.h"
#include "models/enums/SSHGatewayMode.h"
#include "models/enums/TerminalAlgorithmSupportMode.h"

namespace models {

// An SCP file-transfer session. Both "PrivateKeyOverrideUsername" and "PrivateKeyUsernameOverride"
// are keys of their own.
#define QV_FIELDS_ScpConnection(X) \
    X(algorithmSupportMode,           setAlgorithmSupportMode,           "AlgorithmSupportMode",           Enum,       TerminalAlgorithmSupportMode, 0) \
    X(allowCopy,                      setAllowCopy,                      "AllowCopy",                      Bool,       _,                            0) \
    X(alwaysAskForPassword,           setAlwaysAskForPassword,           "AlwaysAskForPassword",           Bool,       _,                            0) \
    X(anonymous,                      setAnonymous,                      "Anonymous",                      Bool,       _,                            0) \
    X(certificatePath,                setCertificatePath,                "CertificatePath",                Text,       _,                            Resolve) \
    X(clearCommandChannel,            setClearCommandChannel,            "ClearCommandChannel",            Bool,       _,                            0) \
    X(directory,                      setDirectory,                      "Directory",                      Text,       _,                            Resolve) \
    X(expectedOTPPrompt,              setExpectedOTPPrompt,              "ExpectedOTPPrompt",              Text,       _,                            Resolve) \
    X(homeDirectory,                  setHomeDirectory,                  "HomeDirectory",                  Text,       _,                            Resolve) \
    X(host,                           setHost,                           "Host",                           Text,       _,                            Resolve) \
    X(internetProtocol,               setInternetProtocol,               "InternetProtocol",               Enum,       InternetProtocol,             0) \
    X(linkedSSHGateway,               setLinkedSSHGateway,               "LinkedSSHGateway",               Text,       _,                            Resolve) \
    X(localPath,                      setLocalPath,                      "LocalPath",                      Text,       _,                            Resolve) \
    X(logPath,                        setLogPath,                        "LogPath",                        Text,       _,                            Resolve) \
    X(logToFile,                      setLogToFile,                      "LogToFile",                      Bool,       _,                            0) \
    X(otherParams,                    setOtherParams,                    "OtherParams",                    Text,       _,                            Resolve) \
    X(passiveMode,                    setPassiveMode,                    "PassiveMode",                    Bool,       _,                            0) \
    X(password,                       setPassword,                       "Password",                       Text,       _,                            Secret | Resolve) \
    X(port,                           setPort,                           "Port",                           Int,        _,                            0) \
    X(preConnectionBlob,              setPreConnectionBlob,              "PreConnectionBlob",              Text,       _,                            Resolve) \
    X(privateKeyData,                 setPrivateKeyData,                 "PrivateKeyData",                 Text,       _,                            Secret | Resolve) \
    X(privateKeyFileName,             setPrivateKeyFileName,             "PrivateKeyFileName",             Text,       _,                            Resolve) \
    X(privateKeyOverridePassword,     setPrivateKeyOverridePassword,     "PrivateKeyOverridePassword",     Text,       _,                            Secret | Resolve) \
    X(privateKeyOverrideUsername,     setPrivateKeyOverrideUsername,     "PrivateKeyOverrideUsername",     Text,       _,                            Resolve) \
    X(privateKeyPassPhrase,           setPrivateKeyPassPhrase,           "PrivateKeyPassPhrase",           Text,       _,                            Secret | Resolve) \
    X(privateKeyPromptForPassPhrase,  setPrivateKeyPromptForPassPhrase,  "PrivateKeyPromptForPassPhrase",  Bool,       _,                            0) \
    X(privateKeyType,                 setPrivateKeyType,                 "PrivateKeyType",                 Enum,       PrivateKeyType,               0) \
    X(privateKeyUsernameOverride,     setPrivateKeyUsernameOverride,     "PrivateKeyUsernameOverride",     Text,       _,                            Resolve) \
    X(proxyAuthentication,            setProxyAuthentication,            "ProxyAuthentication",            Enum,       ProxyAuthenticationType,      0) \
    X(proxyBypassOnLocal,             setProxyBypassOnLocal,             "ProxyBypassOnLocal",             Bool,       _,                            0) \
    X(proxyDomain,                    setProxyDomain,                    "ProxyDomain",                    Text,       _,                            Resolve) \
    X(proxyPassword,                  setProxyPassword,                  "ProxyPassword",                  Text,       _,                            Secret | Resolve) \
    X(proxyPort,                      setProxyPort,                      "ProxyPort",                      Int,        _,                            0) \
    X(proxyType,                      setProxyType,                      "ProxyType",                      Enum,       ProxyTunnelType,              0) \
    X(proxyUrl,                       setProxyUrl,                       "ProxyUrl",                       Text,       _,                            Resolve) \
    X(proxyUserName,                  setProxyUserName,                  "ProxyUserName",                  Text,       _,                            Resolve) \
    X(safePassword,                   setSafePassword,                   "SafePassword",                   Text,       _,                            Secret | Resolve) \
    X(safePrivateKeyData,             setSafePrivateKeyData,             "SafePrivateKeyData",             Text,       _,                            Secret | Resolve) \
    X(safePrivateKeyOverridePassword, setSafePrivateKeyOverridePassword, "SafePrivateKeyOverridePassword", Text,       _,                            Secret | Resolve) \
    X(safePrivateKeyPassPhrase,       setSafePrivateKeyPassPhrase,       "SafePrivateKeyPassPhrase",       Text,       _,                            Secret | Resolve) \
    X(safeProxyPassword,              setSafeProxyPassword,              "SafeProxyPassword",              Text,       _,                            Secret | Resolve) \
    X(secureTransfers,                setSecureTransfers,                "SecureTransfers",                Bool,       _,                            0) \
    X(sendEmptyPassword,              setSendEmptyPassword,              "SendEmptyPassword",              Bool,       _,                            0) \
    X(serverType,                     setServerType,                     "ServerType",                     Enum,       ProtocolsServerType,          0) \
    X(shell,                          setShell,                          "Shell",                          Text,       _,                            Resolve) \
    X(showFilesInTreeView,            setShowFilesInTreeView,            "ShowFilesInTreeView",            Bool,       _,                            0) \
    X(showHiddenFiles,                setShowHiddenFiles,                "ShowHiddenFiles",                Bool,       _,                            0) \
    X(showLocalFiles,                 setShowLocalFiles,                 "ShowLocalFiles",                 Bool,       _,                            0) \
    X(showLogs,                       setShowLogs,                       "ShowLogs",                       Bool,       _,                            0) \
    X(sshAlgorithmCipherList,         setSshAlgorithmCipherList,         "SshAlgorithmCipherList",         Text,       _,                            Resolve) \
    X(sshAlgorithmHostKeyList,        setSshAlgorithmHostKeyList,        "SshAlgorithmHostKeyList",        Text,       _,                            Resolve) \
    X(sshAlgorithmKexList,            setSshAlgorithmKexList,            "SshAlgorithmKexList",            Text,       _,                            Resolve) \
    X(sshAlgorithmMacList,            setSshAlgorithmMacList,            "SshAlgorithmMacList",            Text,       _,                            Resolve) \
    X(sshGatewayMode,                 setSshGatewayMode,                 "SSHGatewayMode",                 Enum,       SSHGatewayMode,               0) \
    X(sshGateways,                    setSshGateways,                    "SSHGateways",                    RecordList, SSHGateway,                   Resolve) \
    X(timeout,                        setTimeout,                        "Timeout",                        Int,        _,                            0) \
    X(useProxy,                       setUseProxy,                       "UseProxy",                       Bool,       _,                            0) \
    X(userName,                       setUserName,                       "UserName",                       Text,       _,                            Resolve) \
    X(useSshAuthenticationAgent,      setUseSshAuthenticationAgent,      "UseSshAuthenticationAgent",      Bool,       _,                            0) \
    X(useSSHGateway,                  setUseSSHGateway,                  "UseSSHGateway",                  Bool,       _,                            0) \
    X(verboseLevel,                   setVerboseLevel,                   "VerboseLevel",                   Int,        _,                            0)

class ScpConnection : public BaseConnection {
    QV_RECORD(ScpConnection, BaseConnection, QV_FIELDS_ScpConnection)
};

} // namespace models
