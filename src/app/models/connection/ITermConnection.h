#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/BitsPerByte.h"
#include "models/enums/ITermCursorType.h"
#include "models/enums/ITermOptionKeyType.h"
#include "models/enums/ITermProtocolType.h"
#include "models/enums/PrivateKeyType.h"

namespace models {

// A session opened in iTerm.
#define QV_FIELDS_ITermConnection(X) \
    X(autoSetLocaleVariables,    setAutoSetLocaleVariables,    "AutoSetLocaleVariables",    Bool,     _,                  0) \
    X(backgroundTransparency,    setBackgroundTransparency,    "BackgroundTransparency",    Int,      _,                  0) \
    X(baudRate,                  setBaudRate,                  "BaudRate",                  Int,      _,                  0) \
    X(blinkCursor,               setBlinkCursor,               "BlinkCursor",               Bool,     _,                  0) \
    X(closeWindowOnDisconnect,   setCloseWindowOnDisconnect,   "CloseWindowOnDisconnect",   Bool,     _,                  0) \
    X(cursorType,                setCursorType,                "CursorType",                Enum,     ITermCursorType,    0) \
    X(customColorBackground,     setCustomColorBackground,     "CustomColorBackground",     Text,     _,                  Resolve) \
    X(customColorBold,           setCustomColorBold,           "CustomColorBold",           Text,     _,                  Resolve) \
    X(customColorBrightBlack,    setCustomColorBrightBlack,    "CustomColorBrightBlack",    Text,     _,                  Resolve) \
    X(customColorBrightBlue,     setCustomColorBrightBlue,     "CustomColorBrightBlue",     Text,     _,                  Resolve) \
    X(customColorBrightCyan,     setCustomColorBrightCyan,     "CustomColorBrightCyan",     Text,     _,                  Resolve) \
    X(customColorBrightGreen,    setCustomColorBrightGreen,    "CustomColorBrightGreen",    Text,     _,                  Resolve) \
    X(customColorBrightMagenta,  setCustomColorBrightMagenta,  "CustomColorBrightMagenta",  Text,     _,                  Resolve) \
    X(customColorBrightRed,      setCustomColorBrightRed,      "CustomColorBrightRed",      Text,     _,                  Resolve) \
    X(customColorBrightWhite,    setCustomColorBrightWhite,    "CustomColorBrightWhite",    Text,     _,                  Resolve) \
    X(customColorBrightYellow,   setCustomColorBrightYellow,   "CustomColorBrightYellow",   Text,     _,                  Resolve) \
    X(customColorCursor,         setCustomColorCursor,         "CustomColorCursor",         Text,     _,                  Resolve) \
    X(customColorCursorText,     setCustomColorCursorText,     "CustomColorCursorText",     Text,     _,                  Resolve) \
    X(customColorForeground,     setCustomColorForeground,     "CustomColorForeground",     Text,     _,                  Resolve) \
    X(customColorNormalBlack,    setCustomColorNormalBlack,    "CustomColorNormalBlack",    Text,     _,                  Resolve) \
    X(customColorNormalBlue,     setCustomColorNormalBlue,     "CustomColorNormalBlue",     Text,     _,                  Resolve) \
    X(customColorNormalCyan,     setCustomColorNormalCyan,     "CustomColorNormalCyan",     Text,     _,                  Resolve) \
    X(customColorNormalGreen,    setCustomColorNormalGreen,    "CustomColorNormalGreen",    Text,     _,                  Resolve) \
    X(customColorNormalMagenta,  setCustomColorNormalMagenta,  "CustomColorNormalMagenta",  Text,     _,                  Resolve) \
    X(customColorNormalRed,      setCustomColorNormalRed,      "CustomColorNormalRed",      Text,     _,                  Resolve) \
    X(customColorNormalWhite,    setCustomColorNormalWhite,    "CustomColorNormalWhite",    Text,     _,                  Resolve) \
    X(customColorNormalYellow,   setCustomColorNormalYellow,   "CustomColorNormalYellow",   Text,     _,                  Resolve) \
    X(customColorSelectedText,   setCustomColorSelectedText,   "CustomColorSelectedText",   Text,     _,                  Resolve) \
    X(customColorSelection,      setCustomColorSelection,      "CustomColorSelection",      Text,     _,                  Resolve) \
    X(customCommand,             setCustomCommand,             "CustomCommand",             Text,     _,                  Resolve) \
    X(dataBits,                  setDataBits,                  "DataBits",                  Enum,     BitsPerByte,        0) \
    X(deleteSendsControlH,       setDeleteSendsControlH,       "DeleteSendsControlH",       Bool,     _,                  0) \
    X(enableXTermMouseReporting, setEnableXTermMouseReporting, "EnableXTermMouseReporting", Bool,     _,                  0) \
    X(encoding,                  setEncoding,                  "Encoding",                  Int,      _,                  0) \
    X(fontAntiAliased,           setFontAntiAliased,           "FontAntiAliased",           Bool,     _,                  0) \
    X(fontName,                  setFontName,                  "FontName",                  Text,     _,                  Resolve) \
    X(fontSize,                  setFontSize,                  "FontSize",                  Int,      _,                  0) \
    X(idleCode,                  setIdleCode,                  "IdleCode",                  Int,      _,                  0) \
    X(logDirectory,              setLogDirectory,              "LogDirectory",              Text,     _,                  Resolve) \
    X(logSessions,               setLogSessions,               "LogSessions",               Bool,     _,                  0) \
    X(nonAsciiFontAntiAliased,   setNonAsciiFontAntiAliased,   "NonAsciiFontAntiAliased",   Bool,     _,                  0) \
    X(nonAsciiFontName,          setNonAsciiFontName,          "NonAsciiFontName",          Text,     _,                  Resolve) \
    X(nonAsciiFontSize,          setNonAsciiFontSize,          "NonAsciiFontSize",          Int,      _,                  0) \
    X(optionLeft,                setOptionLeft,                "OptionLeft",                Enum,     ITermOptionKeyType, 0) \
    X(optionRight,               setOptionRight,               "OptionRight",               Enum,     ITermOptionKeyType, 0) \
    X(password,                  setPassword,                  "Password",                  Text,     _,                  Secret | Resolve) \
    X(portForwardings,           setPortForwardings,           "PortForwardings",           TextList, _,                  0) \
    X(portName,                  setPortName,                  "PortName",                  Text,     _,                  Resolve) \
    X(privateKeyFileName,        setPrivateKeyFileName,        "PrivateKeyFileName",        Text,     _,                  Resolve) \
    X(privateKeyPassPhrase,      setPrivateKeyPassPhrase,      "PrivateKeyPassPhrase",      Text,     _,                  Secret | Resolve) \
    X(privateKeyType,            setPrivateKeyType,            "PrivateKeyType",            Enum,     PrivateKeyType,     0) \
    X(protocolType,              setProtocolType,              "ProtocolType",              Enum,     ITermProtocolType,  0) \
    X(safePassword,              setSafePassword,              "SafePassword",              Text,     _,                  Secret | Resolve) \
    X(safePrivateKeyPassPhrase,  setSafePrivateKeyPassPhrase,  "SafePrivateKeyPassPhrase",  Text,     _,                  Secret | Resolve) \
    X(scrollbackLines,           setScrollbackLines,           "ScrollbackLines",           Int,      _,                  0) \
    X(sendIdleCode,              setSendIdleCode,              "SendIdleCode",              Bool,     _,                  0) \
    X(setBaudRate,               setSetBaudRate,               "SetBaudRate",               Bool,     _,                  0) \
    X(setDataBits,               setSetDataBits,               "SetDataBits",               Bool,     _,                  0) \
    X(silenceBell,               setSilenceBell,               "SilenceBell",               Bool,     _,                  0) \
    X(smartCursorColor,          setSmartCursorColor,          "SmartCursorColor",          Bool,     _,                  0) \
    X(sshAgentForwarding,        setSshAgentForwarding,        "SshAgentForwarding",        Bool,     _,                  0) \
    X(sshX11Forwarding,          setSshX11Forwarding,          "SshX11Forwarding",          Bool,     _,                  0) \
    X(terminalName,              setTerminalName,              "TerminalName",              Text,     _,                  Resolve) \
    X(unlimitedScrollback,       setUnlimitedScrollback,       "UnlimitedScrollback",       Bool,     _,                  0) \
    X(userName,                  setUserName,                  "UserName",                  Text,     _,                  Resolve)

class ITermConnection : public BaseConnection {
    QV_RECORD(ITermConnection, BaseConnection, QV_FIELDS_ITermConnection)
};

} // namespace models
