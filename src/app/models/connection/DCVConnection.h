#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/DCVCertificateValidationPolicy.h"
#include "models/enums/DCVExtensionsLoadPolicy.h"
#include "models/enums/DCVLogLevel.h"
#include "models/enums/DCVLosslessColorspace.h"
#include "models/enums/DCVProxyType.h"
#include "models/enums/DCVStreamingProfile.h"
#include "models/enums/DCVTransport.h"

namespace models {

#define QV_FIELDS_DCVConnection(X) \
    X(adaptiveResize,                          setAdaptiveResize,                          "AdaptiveResize",                           Bool,  _,                               0) \
    X(authToken,                               setAuthToken,                               "AuthToken",                                Text,  _,                               Secret | Resolve) \
    X(certificateValidationPolicy,             setCertificateValidationPolicy,             "CertificateValidationPolicy",              Enum,  DCVCertificateValidationPolicy,  0) \
    X(disableScreenShot,                       setDisableScreenShot,                       "DisableScreenShot",                        Bool,  _,                               0) \
    X(enableFullscreenGrip,                    setEnableFullscreenGrip,                    "EnableFullscreenGrip",                     Bool,  _,                               0) \
    X(enableHighColorAccuracy,                 setEnableHighColorAccuracy,                 "EnableHighColorAccuracy",                  Bool,  _,                               0) \
    X(enablePrinterRedirection,                setEnablePrinterRedirection,                "EnablePrinterRedirection",                 Bool,  _,                               0) \
    X(enableYUV444Decoding,                    setEnableYUV444Decoding,                    "EnableYUV444Decoding",                     Bool,  _,                               0) \
    X(extensionsLoadPolicy,                    setExtensionsLoadPolicy,                    "ExtensionsLoadPolicy",                     Enum,  DCVExtensionsLoadPolicy,         0) \
    X(fullscreen,                              setFullscreen,                              "Fullscreen",                               Bool,  _,                               0) \
    X(fullscreenKeyboardShortcut,              setFullscreenKeyboardShortcut,              "FullscreenKeyboardShortcut",               Text,  _,                               Resolve) \
    X(fullscreenMultimonitorKeyboardShortcut,  setFullscreenMultimonitorKeyboardShortcut,  "FullscreenMultimonitorKeyboardShortcut",   Text,  _,                               Resolve) \
    X(host,                                    setHost,                                    "Host",                                     Text,  _,                               Resolve) \
    X(logFileName,                             setLogFileName,                             "LogFileName",                              Text,  _,                               Resolve) \
    X(logLevel,                                setLogLevel,                                "LogLevel",                                 Enum,  DCVLogLevel,                     0) \
    X(logToConsole,                            setLogToConsole,                            "LogToConsole",                             Bool,  _,                               0) \
    X(losslessColorspace,                      setLosslessColorspace,                      "LosslessColorspace",                       Enum,  DCVLosslessColorspace,           0) \
    X(password,                                setPassword,                                "Password",                                 Text,  _,                               Secret | Resolve) \
    X(port,                                    setPort,                                    "Port",                                     Int,   _,                               0) \
    X(promptReconnect,                         setPromptReconnect,                         "PromptReconnect",                          Bool,  _,                               0) \
    X(proxyHost,                               setProxyHost,                               "ProxyHost",                                Text,  _,                               Resolve) \
    X(proxyPassword,                           setProxyPassword,                           "ProxyPassword",                            Text,  _,                               Secret | Resolve) \
    X(proxyPort,                               setProxyPort,                               "ProxyPort",                                Int,   _,                               0) \
    X(proxyType,                               setProxyType,                               "ProxyType",                                Enum,  DCVProxyType,                    0) \
    X(proxyUserName,                           setProxyUserName,                           "ProxyUserName",                            Text,  _,                               Resolve) \
    X(quicPort,                                setQuicPort,                                "QuicPort",                                 Int,   _,                               0) \
    X(redirectSmartcards,                      setRedirectSmartcards,                      "RedirectSmartcards",                       Bool,  _,                               0) \
    X(redirectTimezone,                        setRedirectTimezone,                        "RedirectTimezone",                         Bool,  _,                               0) \
    X(resolution,                              setResolution,                              "Resolution",                               Text,  _,                               Resolve) \
    X(safePassword,                            setSafePassword,                            "SafePassword",                             Text,  _,                               Secret | Resolve) \
    X(safeProxyPassword,                       setSafeProxyPassword,                       "SafeProxyPassword",                        Text,  _,                               Secret | Resolve) \
    X(sessionID,                               setSessionID,                               "SessionID",                                Text,  _,                               Resolve) \
    X(streamingProfile,                        setStreamingProfile,                        "StreamingProfile",                         Enum,  DCVStreamingProfile,             0) \
    X(transport,                               setTransport,                               "Transport",                                Enum,  DCVTransport,                    0) \
    X(useAllMonitors,                          setUseAllMonitors,                          "UseAllMonitors",                           Bool,  _,                               0) \
    X(userName,                                setUserName,                                "UserName",                                 Text,  _,                               Resolve) \
    X(webPort,                                 setWebPort,                                 "WebPort",                                  Int,   _,                               0) \
    X(webUrlPath,                              setWebUrlPath,                              "WebUrlPath",                               Text,  _,                               Resolve)

class DCVConnection : public BaseConnection {
    QV_RECORD(DCVConnection, BaseConnection, QV_FIELDS_DCVConnection)
};

} // namespace models
