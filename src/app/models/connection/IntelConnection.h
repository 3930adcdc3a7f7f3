#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/IntelAMTKVMRedirectionType.h"
#include "models/enums/RenderingEngine.h"
#include "models/enums/VNCColorDepth.h"
#include "models/enums/VNCCursorMode.h"
#include "models/enums/VNCEmbeddedType.h"
#include "models/enums/VNCEncoding.h"
#include "models/enums/VNCKeySymbol.h"
#include "models/enums/VNCType.h"

namespace models {

// An Intel AMT keyboard-video-mouse session shown in a VNC viewer: the viewer keys of
// the VNC record, but "Username" and "WindowsKeySymbol" are spelled differently.
#define QV_FIELDS_IntelConnection(X) \
    X(altKeySymbol,            setAltKeySymbol,            "AltKeySymbol",             Enum,  VNCKeySymbol,                0) \
    X(commandKeySymbol,        setCommandKeySymbol,        "CommandKeySymbol",         Enum,  VNCKeySymbol,                0) \
    X(configFileName,          setConfigFileName,          "ConfigFileName",           Text,  _,                           Resolve) \
    X(ctrlKeySymbol,           setCtrlKeySymbol,           "CtrlKeySymbol",            Enum,  VNCKeySymbol,                0) \
    X(customCompressionLevel,  setCustomCompressionLevel,  "CustomCompressionLevel",   Int,   _,                           0) \
    X(disableClipboard,        setDisableClipboard,        "DisableClipboard",         Bool,  _,                           0) \
    X(dsm,                     setDSM,                     "DSM",                      Text,  _,                           Resolve) \
    X(embeddedDelayx64Only,    setEmbeddedDelayx64Only,    "EmbeddedDelayx64Only",     Int,   _,                           0) \
    X(emulateThreeButton,      setEmulateThreeButton,      "EmulateThreeButton",       Bool,  _,                           0) \
    X(fullScreen,              setFullScreen,              "FullScreen",               Bool,  _,                           0) \
    X(host,                    setHost,                    "Host",                     Text,  _,                           Resolve) \
    X(jpegCompressionLevel,    setJPEGCompressionLevel,    "JPEGCompressionLevel",     Int,   _,                           0) \
    X(mouseCursorMode,         setMouseCursorMode,         "MouseCursorMode",          Enum,  VNCCursorMode,               0) \
    X(otherParameters,         setOtherParameters,         "OtherParameters",          Text,  _,                           Resolve) \
    X(password,                setPassword,                "Password",                 Text,  _,                           Secret | Resolve) \
    X(port,                    setPort,                    "Port",                     Int,   _,                           0) \
    X(preferredEncoding,       setPreferredEncoding,       "PreferredEncoding",        Enum,  VNCEncoding,                 0) \
    X(proxyHost,               setProxyHost,               "ProxyHost",                Text,  _,                           Resolve) \
    X(redirectionType,         setRedirectionType,         "RedirectionType",          Enum,  IntelAMTKVMRedirectionType,  0) \
    X(renderingEngineMac,      setRenderingEngineMac,      "RenderingEngineMac",       Enum,  RenderingEngine,             0) \
    X(requestSharedSession,    setRequestSharedSession,    "RequestSharedSession",     Bool,  _,                           0) \
    X(safePassword,            setSafePassword,            "SafePassword",             Text,  _,                           Secret | Resolve) \
    X(scaled,                  setScaled,                  "Scaled",                   Bool,  _,                           0) \
    X(screenColorDepth,        setScreenColorDepth,        "ScreenColorDepth",         Enum,  VNCColorDepth,               0) \
    X(shiftKeySymbol,          setShiftKeySymbol,          "ShiftKeySymbol",           Enum,  VNCKeySymbol,                0) \
    X(showStatus,              setShowStatus,              "ShowStatus",               Bool,  _,                           0) \
    X(stretchMode,             setStretchMode,             "StretchMode",              Bool,  _,                           0) \
    X(swapMouseButtons,        setSwapMouseButtons,        "SwapMouseButtons",         Bool,  _,                           0) \
    X(trackMouseMovement,      setTrackMouseMovement,      "TrackMouseMovement",       Bool,  _,                           0) \
    X(username,                setUsername,                "Username",                 Text,  _,                           Resolve) \
    X(viewOnly,                setViewOnly,                "ViewOnly",                 Bool,  _,                           0) \
    X(vncEmbeddedType,         setVNCEmbeddedType,         "VNCEmbeddedType",          Enum,  VNCEmbeddedType,             0) \
    X(vncType,                 setVNCType,                 "VNCType",                  Enum,  VNCType,                     0) \
    X(windowsKeySymbol,        setWindowsKeySymbol,        "WindowsKeySymbol",         Enum,  VNCKeySymbol,                0)

class IntelConnection : public BaseConnection {
    QV_RECORD(IntelConnection, BaseConnection, QV_FIELDS_IntelConnection)
};

} // namespace models
