#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/ARDSessionSelectRequestType.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/RenderingEngine.h"
#include "models/enums/VNCAuthentificationType.h"
#include "models/enums/VNCClipboardEncoding.h"
#include "models/enums/VNCColorDepth.h"
#include "models/enums/VNCConfig.h"
#include "models/enums/VNCCursorMode.h"
#include "models/enums/VNCEmbeddedType.h"
#include "models/enums/VNCEncoding.h"
#include "models/enums/VNCKeySymbol.h"
#include "models/enums/VNCKeyboardLayout.h"
#include "models/enums/VNCResolutionQuality.h"
#include "models/enums/VNCSelectDisplayMode.h"
#include "models/enums/VNCType.h"

namespace models {

// A VNC session. "WindowskeySymbol" is spelled with a lower-case k, unlike the
// out-of-band Intel record's "WindowsKeySymbol".
#define QV_FIELDS_VNCConnection(X) \
    X(altKeySymbol,                 setAltKeySymbol,                 "AltKeySymbol",                  Enum,  VNCKeySymbol,                 0) \
    X(ardAltKeySymbol,              setARDAltKeySymbol,              "ARDAltKeySymbol",               Enum,  VNCKeySymbol,                 0) \
    X(ardSessionSelectRequestType,  setARDSessionSelectRequestType,  "ARDSessionSelectRequestType",   Enum,  ARDSessionSelectRequestType,  0) \
    X(authentificationType,         setAuthentificationType,         "AuthentificationType",          Enum,  VNCAuthentificationType,      0) \
    X(clipboardEncoding,            setClipboardEncoding,            "ClipboardEncoding",             Enum,  VNCClipboardEncoding,         0) \
    X(commandKeySymbol,             setCommandKeySymbol,             "CommandKeySymbol",              Enum,  VNCKeySymbol,                 0) \
    X(configFileName,               setConfigFileName,               "ConfigFileName",                Text,  _,                            Resolve) \
    X(connectionTimeout,            setConnectionTimeout,            "ConnectionTimeout",             Int,   _,                            0) \
    X(ctrlKeySymbol,                setCtrlKeySymbol,                "CtrlKeySymbol",                 Enum,  VNCKeySymbol,                 0) \
    X(customCompressionLevel,       setCustomCompressionLevel,       "CustomCompressionLevel",        Int,   _,                            0) \
    X(disableClipboard,             setDisableClipboard,             "DisableClipboard",              Bool,  _,                            0) \
    X(dsm,                          setDSM,                          "DSM",                           Text,  _,                            Resolve) \
    X(embeddedConfiguration,        setEmbeddedConfiguration,        "EmbeddedConfiguration",         Text,  _,                            Resolve) \
    X(embeddedDelayx64Only,         setEmbeddedDelayx64Only,         "EmbeddedDelayx64Only",          Int,   _,                            0) \
    X(emulateThreeButton,           setEmulateThreeButton,           "EmulateThreeButton",            Bool,  _,                            0) \
    X(fullScreen,                   setFullScreen,                   "FullScreen",                    Bool,  _,                            0) \
    X(hideToolStrip,                setHideToolStrip,                "HideToolStrip",                 Bool,  _,                            0) \
    X(host,                         setHost,                         "Host",                          Text,  _,                            Resolve) \
    X(jpegCompressionLevel,         setJPEGCompressionLevel,         "JPEGCompressionLevel",          Int,   _,                            0) \
    X(keyboardLayout,               setKeyboardLayout,               "KeyboardLayout",                Enum,  VNCKeyboardLayout,            0) \
    X(logPath,                      setLogPath,                      "LogPath",                       Text,  _,                            Resolve) \
    X(minimumMousePollInterval,     setMinimumMousePollInterval,     "MinimumMousePollInterval",      Int,   _,                            0) \
    X(mouseCursorMode,              setMouseCursorMode,              "MouseCursorMode",               Enum,  VNCCursorMode,                0) \
    X(msDomain,                     setMsDomain,                     "MsDomain",                      Text,  _,                            Resolve) \
    X(msPassword,                   setMsPassword,                   "MsPassword",                    Text,  _,                            Secret | Resolve) \
    X(msSafePassword,               setMsSafePassword,               "MsSafePassword",                Text,  _,                            Secret | Resolve) \
    X(msUser,                       setMsUser,                       "MsUser",                        Text,  _,                            Resolve) \
    X(options,                      setOptions,                      "Options",                       Text,  _,                            Resolve) \
    X(otherParameters,              setOtherParameters,              "OtherParameters",               Text,  _,                            Resolve) \
    X(password,                     setPassword,                     "Password",                      Text,  _,                            Secret | Resolve) \
    X(port,                         setPort,                         "Port",                          Int,   _,                            0) \
    X(preConnectionBlob,            setPreConnectionBlob,            "PreConnectionBlob",             Text,  _,                            Resolve) \
    X(preferredEncoding,            setPreferredEncoding,            "PreferredEncoding",             Enum,  VNCEncoding,                  0) \
    X(preserveAspectRatio,          setPreserveAspectRatio,          "PreserveAspectRatio",           Bool,  _,                            0) \
    X(proxyHost,                    setProxyHost,                    "ProxyHost",                     Text,  _,                            Resolve) \
    X(renderingEngineMac,           setRenderingEngineMac,           "RenderingEngineMac",            Enum,  RenderingEngine,              0) \
    X(requestSharedSession,         setRequestSharedSession,         "RequestSharedSession",          Bool,  _,                            0) \
    X(resolutionQuality,            setResolutionQuality,            "ResolutionQuality",             Enum,  VNCResolutionQuality,         0) \
    X(safePassword,                 setSafePassword,                 "SafePassword",                  Text,  _,                            Secret | Resolve) \
    X(scaled,                       setScaled,                       "Scaled",                        Bool,  _,                            0) \
    X(screenColorDepth,             setScreenColorDepth,             "ScreenColorDepth",              Enum,  VNCColorDepth,                0) \
    X(selectDisplayIndex,           setSelectDisplayIndex,           "SelectDisplayIndex",            Int,   _,                            0) \
    X(selectDisplayMode,            setSelectDisplayMode,            "SelectDisplayMode",             Enum,  VNCSelectDisplayMode,         0) \
    X(sendInputAsUnicode,           setSendInputAsUnicode,           "SendInputAsUnicode",            Enum,  DefaultBoolean,               0) \
    X(shiftKeySymbol,               setShiftKeySymbol,               "ShiftKeySymbol",                Enum,  VNCKeySymbol,                 0) \
    X(showStatus,                   setShowStatus,                   "ShowStatus",                    Bool,  _,                            0) \
    X(smartResize,                  setSmartResize,                  "SmartResize",                   Bool,  _,                            0) \
    X(stretchMode,                  setStretchMode,                  "StretchMode",                   Bool,  _,                            0) \
    X(swapMouseButtons,             setSwapMouseButtons,             "SwapMouseButtons",              Bool,  _,                            0) \
    X(trackMouseMovement,           setTrackMouseMovement,           "TrackMouseMovement",            Bool,  _,                            0) \
    X(useConfigFile,                setUseConfigFile,                "UseConfigFile",                 Bool,  _,                            0) \
    X(useLegacyKeyboardProcessing,  setUseLegacyKeyboardProcessing,  "UseLegacyKeyboardProcessing",   Enum,  DefaultBoolean,               0) \
    X(viewOnly,                     setViewOnly,                     "ViewOnly",                      Bool,  _,                            0) \
    X(vncConfig,                    setVNCConfig,                    "VNCConfig",                     Enum,  VNCConfig,                    0) \
    X(vncEmbeddedType,              setVNCEmbeddedType,              "VNCEmbeddedType",               Enum,  VNCEmbeddedType,              0) \
    X(vncType,                      setVNCType,                      "VNCType",                       Enum,  VNCType,                      0) \
    X(windowskeySymbol,             setWindowskeySymbol,             "WindowskeySymbol",              Enum,  VNCKeySymbol,                 0) \
    X(zoomLevel,                    setZoomLevel,                    "ZoomLevel",                     Int,   _,                            0)

class VNCConnection : public BaseConnection {
    QV_RECORD(VNCConnection, BaseConnection, QV_FIELDS_VNCConnection)
};

} // namespace models
