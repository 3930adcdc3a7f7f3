#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/SSHGateway.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/FtpAllowedSuite.h"
#include "models/enums/FtpApplication.h"
#include "models/enums/FtpEncryption.h"
#include "models/enums/FtpLoggingLevel.h"
#include "models/enums/FtpProtocol.h"
#include "models/enums/FtpProxyType.h"
#include "models/enums/FtpSecurityType.h"
#include "models/enums/FtpTransferType.h"
#include "models/enums/PrivateKeyType.h"
#include "models/enums/ProtocolsServerType.h"
#include "models/enums/ProxyAuthenticationType.h"
#include "models/enums/SSHEngine.h"
#include "models/enums/SSHGatewayMode.h"
#include "models/enums/SftpLineEnding.h"
#include "models/enums/SftpTransferType.h"
#include "models/enums/TerminalAlgorithmSupportMode.h"

namespace models {

// A file-transfer session of the FTP family (FTP, SFTP, FTPS and the rest).
#define QV_FIELDS_FtpConnection(X) \
    X(algorithmSupportMode,           setAlgorithmSupportMode,           "AlgorithmSupportMode",           Enum,       TerminalAlgorithmSupportMode, 0) \
    X(allowCopy,                      setAllowCopy,                      "AllowCopy",                      Bool,       _,                            0) \
    X(allowedSuite,                   setAllowedSuite,                   "AllowedSuite",                   Enum,       FtpAllowedSuite,              0) \
    X(alwaysAskForPassword,           setAlwaysAskForPassword,           "AlwaysAskForPassword",           Bool,       _,                            0) \
    X(anonymous,                      setAnonymous,                      "Anonymous",                      Bool,       _,                            0) \
    X(application,                    setApplication,                    "Application",                    Enum,       FtpApplication,               0) \
    X(certificatePath,                setCertificatePath,                "CertificatePath",                Text,       _,                            Resolve) \
    X(clearCommandChannel,            setClearCommandChannel,            "ClearCommandChannel",            Bool,       _,                            0) \
    X(commandReplyLogEnabled,         setCommandReplyLogEnabled,         "CommandReplyLogEnabled",         Bool,       _,                            0) \
    X(directory,                      setDirectory,                      "Directory",                      Text,       _,                            Resolve) \
    X(encryption,                     setEncryption,                     "Encryption",                     Enum,       FtpEncryption,                0) \
    X(expectedOTPPrompt,              setExpectedOTPPrompt,              "ExpectedOTPPrompt",              Text,       _,                            Resolve) \
    X(ftpSshAlwaysAskForPassword,     setFtpSshAlwaysAskForPassword,     "FtpSshAlwaysAskForPassword",     Bool,       _,                            0) \
    X(ftpSshHost,                     setFtpSshHost,                     "FtpSshHost",                     Text,       _,                            Resolve) \
    X(ftpSshPassword,                 setFtpSshPassword,                 "FtpSshPassword",                 Text,       _,                            Secret | Resolve) \
    X(ftpSshPort,                     setFtpSshPort,                     "FtpSshPort",                     Int,        _,                            0) \
    X(ftpSshUserName,                 setFtpSshUserName,                 "FtpSshUserName",                 Text,       _,                            Resolve) \
    X(host,                           setHost,                           "Host",                           Text,       _,                            Resolve) \
    X(linkedSSHGateway,               setLinkedSSHGateway,               "LinkedSSHGateway",               Text,       _,                            Resolve) \
    X(localPath,                      setLocalPath,                      "LocalPath",                      Text,       _,                            Resolve) \
    X(loggingLevel,                   setLoggingLevel,                   "LoggingLevel",                   Enum,       FtpLoggingLevel,              0) \
    X(logPath,                        setLogPath,                        "LogPath",                        Text,       _,                            Resolve) \
    X(logToFile,                      setLogToFile,                      "LogToFile",                      Bool,       _,                            0) \
    X(maxDownloadSpeed,               setMaxDownloadSpeed,               "MaxDownloadSpeed",               Int,        _,                            0) \
    X(maxUploadSpeed,                 setMaxUploadSpeed,                 "MaxUploadSpeed",                 Int,        _,                            0) \
    X(modeZ,                          setModeZ,                          "ModeZ",                          Bool,       _,                            0) \
    X(otherParams,                    setOtherParams,                    "OtherParams",                    Text,       _,                            Resolve) \
    X(passiveMode,                    setPassiveMode,                    "PassiveMode",                    Bool,       _,                            0) \
    X(password,                       setPassword,                       "Password",                       Text,       _,                            Secret | Resolve) \
    X(port,                           setPort,                           "Port",                           Int,        _,                            0) \
    X(preConnectionBlob,              setPreConnectionBlob,              "PreConnectionBlob",              Text,       _,                            Resolve) \
    X(preserveTimestamps,             setPreserveTimestamps,             "PreserveTimestamps",             Enum,       DefaultBoolean,               0) \
    X(privateKeyData,                 setPrivateKeyData,                 "PrivateKeyData",                 Text,       _,                            Secret | Resolve) \
    X(privateKeyFileName,             setPrivateKeyFileName,             "PrivateKeyFileName",             Text,       _,                            Resolve) \
    X(privateKeyOverridePassword,     setPrivateKeyOverridePassword,     "PrivateKeyOverridePassword",     Text,       _,                            Secret | Resolve) \
    X(privateKeyOverrideUsername,     setPrivateKeyOverrideUsername,     "PrivateKeyOverrideUsername",     Text,       _,                            Resolve) \
    X(privateKeyPassPhrase,           setPrivateKeyPassPhrase,           "PrivateKeyPassPhrase",           Text,       _,                            Secret | Resolve) \
    X(privateKeyPromptForPassPhrase,  setPrivateKeyPromptForPassPhrase,  "PrivateKeyPromptForPassPhrase",  Bool,       _,                            0) \
    X(privateKeyType,                 setPrivateKeyType,                 "PrivateKeyType",                 Enum,       PrivateKeyType,               0) \
    X(protocol,                       setProtocol,                       "Protocol",                       Enum,       FtpProtocol,                  0) \
    X(proxyAlwaysAskForPassword,      setProxyAlwaysAskForPassword,      "ProxyAlwaysAskForPassword",      Bool,       _,                            0) \
    X(proxyAuthentication,            setProxyAuthentication,            "ProxyAuthentication",            Enum,       ProxyAuthenticationType,      0) \
    X(proxyBypassOnLocal,             setProxyBypassOnLocal,             "ProxyBypassOnLocal",             Bool,       _,                            0) \
    X(proxyDomain,                    setProxyDomain,                    "ProxyDomain",                    Text,       _,                            Resolve) \
    X(proxyPassword,                  setProxyPassword,                  "ProxyPassword",                  Text,       _,                            Secret | Resolve) \
    X(proxyPort,                      setProxyPort,                      "ProxyPort",                      Int,        _,                            0) \
    X(proxyType,                      setProxyType,                      "ProxyType",                      Enum,       FtpProxyType,                 0) \
    X(proxyUrl,                       setProxyUrl,                       "ProxyUrl",                       Text,       _,                            Resolve) \
    X(proxyUserName,                  setProxyUserName,                  "ProxyUserName",                  Text,       _,                            Resolve) \
    X(safeFtpSshPassword,             setSafeFtpSshPassword,             "SafeFtpSshPassword",             Text,       _,                            Secret | Resolve) \
    X(safePassword,                   setSafePassword,                   "SafePassword",                   Text,       _,                            Secret | Resolve) \
    X(safePrivateKeyData,             setSafePrivateKeyData,             "SafePrivateKeyData",             Text,       _,                            Secret | Resolve) \
    X(safePrivateKeyOverridePassword, setSafePrivateKeyOverridePassword, "SafePrivateKeyOverridePassword", Text,       _,                            Secret | Resolve) \
    X(safePrivateKeyPassPhrase,       setSafePrivateKeyPassPhrase,       "SafePrivateKeyPassPhrase",       Text,       _,                            Secret | Resolve) \
    X(safeProxyPassword,              setSafeProxyPassword,              "SafeProxyPassword",              Text,       _,                            Secret | Resolve) \
    X(scpPort,                        setScpPort,                        "ScpPort",                        Int,        _,                            0) \
    X(secureTransfers,                setSecureTransfers,                "SecureTransfers",                Bool,       _,                            0) \
    X(securityType,                   setSecurityType,                   "SecurityType",                   Enum,       FtpSecurityType,              0) \
    X(sendEmptyPassword,              setSendEmptyPassword,              "SendEmptyPassword",              Bool,       _,                            0) \
    X(serverCommand,                  setServerCommand,                  "ServerCommand",                  Text,       _,                            Resolve) \
    X(serverType,                     setServerType,                     "ServerType",                     Enum,       ProtocolsServerType,          0) \
    X(sessionName,                    setSessionName,                    "SessionName",                    Text,       _,                            Resolve) \
    X(sftpLocalLineEnd,               setSftpLocalLineEnd,               "SftpLocalLineEnd",               Enum,       SftpLineEnding,               0) \
    X(sftpRemoteLineEnd,              setSftpRemoteLineEnd,              "SftpRemoteLineEnd",              Enum,       SftpLineEnding,               0) \
    X(sftpTextExtensions,             setSftpTextExtensions,             "SftpTextExtensions",             Text,       _,                            Resolve) \
    X(sftpTransferType,               setSftpTransferType,               "SftpTransferType",               Enum,       SftpTransferType,             0) \
    X(showFilesInTreeView,            setShowFilesInTreeView,            "ShowFilesInTreeView",            Bool,       _,                            0) \
    X(showHiddenFiles,                setShowHiddenFiles,                "ShowHiddenFiles",                Bool,       _,                            0) \
    X(showLocalFiles,                 setShowLocalFiles,                 "ShowLocalFiles",                 Bool,       _,                            0) \
    X(sshAlgorithmCipherList,         setSshAlgorithmCipherList,         "SshAlgorithmCipherList",         Text,       _,                            Resolve) \
    X(sshAlgorithmHostKeyList,        setSshAlgorithmHostKeyList,        "SshAlgorithmHostKeyList",        Text,       _,                            Resolve) \
    X(sshAlgorithmKexList,            setSshAlgorithmKexList,            "SshAlgorithmKexList",            Text,       _,                            Resolve) \
    X(sshAlgorithmMacList,            setSshAlgorithmMacList,            "SshAlgorithmMacList",            Text,       _,                            Resolve) \
    X(sshEngine,                      setSshEngine,                      "SshEngine",                      Enum,       SSHEngine,                    0) \
    X(sshGatewayMode,                 setSshGatewayMode,                 "SSHGatewayMode",                 Enum,       SSHGatewayMode,               0) \
    X(sshGateways,                    setSshGateways,                    "SSHGateways",                    RecordList, SSHGateway,                   Resolve) \
    X(sshSession,                     setSshSession,                     "SshSession",                     Any,        _,                            0) \
    X(startingLocation,               setStartingLocation,               "StartingLocation",               Text,       _,                            Resolve) \
    X(timeout,                        setTimeout,                        "Timeout",                        Int,        _,                            0) \
    X(tlsParameters,                  setTlsParameters,                  "TlsParameters",                  Any,        _,                            0) \
    X(transferType,                   setTransferType,                   "TransferType",                   Enum,       FtpTransferType,              0) \
    X(useFtpOverSsh,                  setUseFtpOverSsh,                  "UseFtpOverSsh",                  Bool,       _,                            0) \
    X(useLargeBuffers,                setUseLargeBuffers,                "UseLargeBuffers",                Bool,       _,                            0) \
    X(useProxy,                       setUseProxy,                       "UseProxy",                       Bool,       _,                            0) \
    X(userName,                       setUserName,                       "UserName",                       Text,       _,                            Resolve) \
    X(useSshAuthenticationAgent,      setUseSshAuthenticationAgent,      "UseSshAuthenticationAgent",      Bool,       _,                            0) \
    X(useSSHGateway,                  setUseSSHGateway,                  "UseSSHGateway",                  Bool,       _,                            0) \
    X(verboseLevel,                   setVerboseLevel,                   "VerboseLevel",                   Int,        _,                            0)

class FtpConnection : public BaseConnection {
    QV_RECORD(FtpConnection, BaseConnection, QV_FIELDS_FtpConnection)
};

} // namespace models
