#pragma once

#include "models/BaseConnection.h"
#include "models/enums/AfterConnectionMacroMode.h"
#include "models/enums/BeforeConnectionPowerOnMode.h"
#include "models/enums/ConnectionEventType.h"
#include "models/enums/DefaultInheritableBoolean.h"
#include "models/enums/DisconnectWarningMode.h"
#include "models/enums/EventMessagePromptMode.h"
#include "models/enums/InternetProtocol.h"
#include "models/enums/LogsMode.h"
#include "models/connection/PortKnock.h"

namespace models {

// The actions around opening and closing an entry (commands, scripts, macros, prompts,
// port knocking, wake-on-LAN), the comment and ticket prompts, and the log modes.
// Held under "Events".
#define QV_FIELDS_ConnectionEvents(X) \
    X(afterConnectionCommandLine,                         setAfterConnectionCommandLine,                         "AfterConnectionCommandLine",                         Text,       _,                           Resolve) \
    X(afterConnectionCopyToClipboard,                     setAfterConnectionCopyToClipboard,                     "AfterConnectionCopyToClipboard",                     Text,       _,                           Resolve) \
    X(afterConnectionEmbeddedPowerShellScript,            setAfterConnectionEmbeddedPowerShellScript,            "AfterConnectionEmbeddedPowerShellScript",            Text,       _,                           Resolve) \
    X(afterConnectionEvent,                               setAfterConnectionEvent,                               "AfterConnectionEvent",                               Enum,       ConnectionEventType,         0) \
    X(afterConnectionMacroScriptID,                       setAfterConnectionMacroScriptID,                       "AfterConnectionMacroScriptID",                       Text,       _,                           Resolve) \
    X(afterConnectionMode,                                setAfterConnectionMode,                                "AfterConnectionMode",                                Enum,       AfterConnectionMacroMode,    0) \
    X(afterConnectionPause,                               setAfterConnectionPause,                               "AfterConnectionPause",                               Int,        _,                           0) \
    X(afterConnectionPromptMessage,                       setAfterConnectionPromptMessage,                       "AfterConnectionPromptMessage",                       Text,       _,                           Resolve) \
    X(afterConnectionRunAsAdmin,                          setAfterConnectionRunAsAdmin,                          "AfterConnectionRunAsAdmin",                          Bool,       _,                           0) \
    X(afterConnectionScriptFileName,                      setAfterConnectionScriptFileName,                      "AfterConnectionScriptFileName",                      Text,       _,                           Resolve) \
    X(afterConnectionTimeout,                             setAfterConnectionTimeout,                             "AfterConnectionTimeout",                             Int,        _,                           0) \
    X(afterConnectionTypingMacro,                         setAfterConnectionTypingMacro,                         "AfterConnectionTypingMacro",                         Text,       _,                           Resolve) \
    X(afterConnectionTypingMacroCommandDelayValue,        setAfterConnectionTypingMacroCommandDelayValue,        "AfterConnectionTypingMacroCommandDelayValue",        Int,        _,                           0) \
    X(afterConnectionTypingMacroConsiderLineBreakAsEnter, setAfterConnectionTypingMacroConsiderLineBreakAsEnter, "AfterConnectionTypingMacroConsiderLineBreakAsEnter", Bool,       _,                           0) \
    X(afterConnectionTypingMacroDelayValue,               setAfterConnectionTypingMacroDelayValue,               "AfterConnectionTypingMacroDelayValue",               Int,        _,                           0) \
    X(afterConnectionTypingMacroEnabled,                  setAfterConnectionTypingMacroEnabled,                  "AfterConnectionTypingMacroEnabled",                  Bool,       _,                           0) \
    X(afterConnectionTypingMacroID,                       setAfterConnectionTypingMacroID,                       "AfterConnectionTypingMacroID",                       Text,       _,                           Resolve) \
    X(afterConnectionTypingMacroInitialDelay,             setAfterConnectionTypingMacroInitialDelay,             "AfterConnectionTypingMacroInitialDelay",             Int,        _,                           0) \
    X(afterConnectionTypingMacroSafePassword,             setAfterConnectionTypingMacroSafePassword,             "AfterConnectionTypingMacroSafePassword",             Text,       _,                           Secret | Resolve) \
    X(afterConnectionUseDefaultWorkingDirectory,          setAfterConnectionUseDefaultWorkingDirectory,          "AfterConnectionUseDefaultWorkingDirectory",          Bool,       _,                           0) \
    X(afterConnectionWaitBeforeStart,                     setAfterConnectionWaitBeforeStart,                     "AfterConnectionWaitBeforeStart",                     Int,        _,                           0) \
    X(afterConnectionWaitForExit,                         setAfterConnectionWaitForExit,                         "AfterConnectionWaitForExit",                         Bool,       _,                           0) \
    X(afterDisconnectionCommandLine,                      setAfterDisconnectionCommandLine,                      "AfterDisconnectionCommandLine",                      Text,       _,                           Resolve) \
    X(afterDisconnectionCopyToClipboard,                  setAfterDisconnectionCopyToClipboard,                  "AfterDisconnectionCopyToClipboard",                  Text,       _,                           Resolve) \
    X(afterDisconnectionEmbeddedPowerShellScript,         setAfterDisconnectionEmbeddedPowerShellScript,         "AfterDisconnectionEmbeddedPowerShellScript",         Text,       _,                           Resolve) \
    X(afterDisconnectionEvent,                            setAfterDisconnectionEvent,                            "AfterDisconnectionEvent",                            Enum,       ConnectionEventType,         0) \
    X(afterDisconnectionMacroScriptID,                    setAfterDisconnectionMacroScriptID,                    "AfterDisconnectionMacroScriptID",                    Text,       _,                           Resolve) \
    X(afterDisconnectionPortKnockInterval,                setAfterDisconnectionPortKnockInterval,                "AfterDisconnectionPortKnockInterval",                Int,        _,                           0) \
    X(afterDisconnectionPortKnockProtocol,                setAfterDisconnectionPortKnockProtocol,                "AfterDisconnectionPortKnockProtocol",                Enum,       InternetProtocol,            0) \
    X(afterDisconnectionPortKnocks,                       setAfterDisconnectionPortKnocks,                       "AfterDisconnectionPortKnocks",                       RecordList, PortKnock,                   Resolve) \
    X(afterDisconnectionPortKnockVerboseLevel,            setAfterDisconnectionPortKnockVerboseLevel,            "AfterDisconnectionPortKnockVerboseLevel",            Int,        _,                           0) \
    X(afterDisconnectionPromptMessage,                    setAfterDisconnectionPromptMessage,                    "AfterDisconnectionPromptMessage",                    Text,       _,                           Resolve) \
    X(afterDisconnectionScriptFileName,                   setAfterDisconnectionScriptFileName,                   "AfterDisconnectionScriptFileName",                   Text,       _,                           Resolve) \
    X(afterDisconnectionWaitBeforeStart,                  setAfterDisconnectionWaitBeforeStart,                  "AfterDisconnectionWaitBeforeStart",                  Int,        _,                           0) \
    X(afterDisconnectionWaitForExit,                      setAfterDisconnectionWaitForExit,                      "AfterDisconnectionWaitForExit",                      Bool,       _,                           0) \
    X(beforeConnectionCommandLine,                        setBeforeConnectionCommandLine,                        "BeforeConnectionCommandLine",                        Text,       _,                           Resolve) \
    X(beforeConnectionCopyToClipboard,                    setBeforeConnectionCopyToClipboard,                    "BeforeConnectionCopyToClipboard",                    Text,       _,                           Resolve) \
    X(beforeConnectionEmbeddedPowerShellScript,           setBeforeConnectionEmbeddedPowerShellScript,           "BeforeConnectionEmbeddedPowerShellScript",           Text,       _,                           Resolve) \
    X(beforeConnectionEvent,                              setBeforeConnectionEvent,                              "BeforeConnectionEvent",                              Enum,       ConnectionEventType,         0) \
    X(beforeConnectionMacroScriptID,                      setBeforeConnectionMacroScriptID,                      "BeforeConnectionMacroScriptID",                      Text,       _,                           Resolve) \
    X(beforeConnectionMessagePromptMode,                  setBeforeConnectionMessagePromptMode,                  "BeforeConnectionMessagePromptMode",                  Enum,       EventMessagePromptMode,      0) \
    X(beforeConnectionPortKnockInterval,                  setBeforeConnectionPortKnockInterval,                  "BeforeConnectionPortKnockInterval",                  Int,        _,                           0) \
    X(beforeConnectionPortKnockIntervalMilliseconds,      setBeforeConnectionPortKnockIntervalMilliseconds,      "BeforeConnectionPortKnockIntervalMilliseconds",      Int,        _,                           0) \
    X(beforeConnectionPortKnockProtocol,                  setBeforeConnectionPortKnockProtocol,                  "BeforeConnectionPortKnockProtocol",                  Enum,       InternetProtocol,            0) \
    X(beforeConnectionPortKnocks,                         setBeforeConnectionPortKnocks,                         "BeforeConnectionPortKnocks",                         RecordList, PortKnock,                   Resolve) \
    X(beforeConnectionPortKnockVerboseLevel,              setBeforeConnectionPortKnockVerboseLevel,              "BeforeConnectionPortKnockVerboseLevel",              Int,        _,                           0) \
    X(beforeConnectionPowerOnMode,                        setBeforeConnectionPowerOnMode,                        "BeforeConnectionPowerOnMode",                        Enum,       BeforeConnectionPowerOnMode, 0) \
    X(beforeConnectionPowerShellNoExit,                   setBeforeConnectionPowerShellNoExit,                   "BeforeConnectionPowerShellNoExit",                   Bool,       _,                           0) \
    X(beforeConnectionPowerShellResizeWindow,             setBeforeConnectionPowerShellResizeWindow,             "BeforeConnectionPowerShellResizeWindow",             Bool,       _,                           0) \
    X(beforeConnectionPowerShellTimeout,                  setBeforeConnectionPowerShellTimeout,                  "BeforeConnectionPowerShellTimeout",                  Int,        _,                           0) \
    X(beforeConnectionPromptMessage,                      setBeforeConnectionPromptMessage,                      "BeforeConnectionPromptMessage",                      Text,       _,                           Resolve) \
    X(beforeConnectionPromptMessageLate,                  setBeforeConnectionPromptMessageLate,                  "BeforeConnectionPromptMessageLate",                  Bool,       _,                           0) \
    X(beforeConnectionProtectMessagePromptVariable,       setBeforeConnectionProtectMessagePromptVariable,       "BeforeConnectionProtectMessagePromptVariable",       Bool,       _,                           0) \
    X(beforeConnectionSafePassCode,                       setBeforeConnectionSafePassCode,                       "BeforeConnectionSafePassCode",                       Text,       _,                           Secret | Resolve) \
    X(beforeConnectionScriptFileName,                     setBeforeConnectionScriptFileName,                     "BeforeConnectionScriptFileName",                     Text,       _,                           Resolve) \
    X(beforeConnectionWaitBeforeStart,                    setBeforeConnectionWaitBeforeStart,                    "BeforeConnectionWaitBeforeStart",                    Int,        _,                           0) \
    X(beforeConnectionWaitForExit,                        setBeforeConnectionWaitForExit,                        "BeforeConnectionWaitForExit",                        Bool,       _,                           0) \
    X(beforeConnectionWOLPortScanTimeout,                 setBeforeConnectionWOLPortScanTimeout,                 "BeforeConnectionWOLPortScanTimeout",                 Int,        _,                           0) \
    X(beforeConnectionWOLRetryCount,                      setBeforeConnectionWOLRetryCount,                      "BeforeConnectionWOLRetryCount",                      Int,        _,                           0) \
    X(beforeDisconnectionCommandLine,                     setBeforeDisconnectionCommandLine,                     "BeforeDisconnectionCommandLine",                     Text,       _,                           Resolve) \
    X(beforeDisconnectionCopyToClipboard,                 setBeforeDisconnectionCopyToClipboard,                 "BeforeDisconnectionCopyToClipboard",                 Text,       _,                           Resolve) \
    X(beforeDisconnectionEmbeddedPowerShellScript,        setBeforeDisconnectionEmbeddedPowerShellScript,        "BeforeDisconnectionEmbeddedPowerShellScript",        Text,       _,                           Resolve) \
    X(beforeDisconnectionEvent,                           setBeforeDisconnectionEvent,                           "BeforeDisconnectionEvent",                           Enum,       ConnectionEventType,         0) \
    X(beforeDisconnectionMacroScriptID,                   setBeforeDisconnectionMacroScriptID,                   "BeforeDisconnectionMacroScriptID",                   Text,       _,                           Resolve) \
    X(beforeDisconnectionPause,                           setBeforeDisconnectionPause,                           "BeforeDisconnectionPause",                           Int,        _,                           0) \
    X(beforeDisconnectionPromptMessage,                   setBeforeDisconnectionPromptMessage,                   "BeforeDisconnectionPromptMessage",                   Text,       _,                           Resolve) \
    X(beforeDisconnectionRunAsAdmin,                      setBeforeDisconnectionRunAsAdmin,                      "BeforeDisconnectionRunAsAdmin",                      Bool,       _,                           0) \
    X(beforeDisconnectionScriptFileName,                  setBeforeDisconnectionScriptFileName,                  "BeforeDisconnectionScriptFileName",                  Text,       _,                           Resolve) \
    X(beforeDisconnectionTimeout,                         setBeforeDisconnectionTimeout,                         "BeforeDisconnectionTimeout",                         Int,        _,                           0) \
    X(beforeDisconnectionUseDefaultWorkingDirectory,      setBeforeDisconnectionUseDefaultWorkingDirectory,      "BeforeDisconnectionUseDefaultWorkingDirectory",      Bool,       _,                           0) \
    X(beforeDisconnectionWaitBeforeStart,                 setBeforeDisconnectionWaitBeforeStart,                 "BeforeDisconnectionWaitBeforeStart",                 Int,        _,                           0) \
    X(beforeDisconnectionWaitForExit,                     setBeforeDisconnectionWaitForExit,                     "BeforeDisconnectionWaitForExit",                     Bool,       _,                           0) \
    X(closeCommentIsRequired,                             setCloseCommentIsRequired,                             "CloseCommentIsRequired",                             Bool,       _,                           0) \
    X(closeCommentIsRequiredMode,                         setCloseCommentIsRequiredMode,                         "CloseCommentIsRequiredMode",                         Enum,       DefaultInheritableBoolean,   0) \
    X(closeCommentPrompt,                                 setCloseCommentPrompt,                                 "CloseCommentPrompt",                                 Bool,       _,                           0) \
    X(closeCommentPromptMode,                             setCloseCommentPromptMode,                             "CloseCommentPromptMode",                             Enum,       DefaultInheritableBoolean,   0) \
    X(closeLogsMode,                                      setCloseLogsMode,                                      "CloseLogsMode",                                      Enum,       LogsMode,                    0) \
    X(connectionPause,                                    setConnectionPause,                                    "ConnectionPause",                                    Int,        _,                           0) \
    X(connectionRunAsAdmin,                               setConnectionRunAsAdmin,                               "ConnectionRunAsAdmin",                               Bool,       _,                           0) \
    X(connectionTimeout,                                  setConnectionTimeout,                                  "ConnectionTimeout",                                  Int,        _,                           0) \
    X(connectionUseDefaultWorkingDirectory,               setConnectionUseDefaultWorkingDirectory,               "ConnectionUseDefaultWorkingDirectory",               Bool,       _,                           0) \
    X(credentialViewedCommentIsRequired,                  setCredentialViewedCommentIsRequired,                  "CredentialViewedCommentIsRequired",                  Bool,       _,                           0) \
    X(credentialViewedCommentIsRequiredMode,              setCredentialViewedCommentIsRequiredMode,              "CredentialViewedCommentIsRequiredMode",              Enum,       DefaultInheritableBoolean,   0) \
    X(credentialViewedPrompt,                             setCredentialViewedPrompt,                             "CredentialViewedPrompt",                             Bool,       _,                           0) \
    X(credentialViewedPromptMode,                         setCredentialViewedPromptMode,                         "CredentialViewedPromptMode",                         Enum,       DefaultInheritableBoolean,   0) \
    X(disconnectionPause,                                 setDisconnectionPause,                                 "DisconnectionPause",                                 Int,        _,                           0) \
    X(disconnectionRunAsAdmin,                            setDisconnectionRunAsAdmin,                            "DisconnectionRunAsAdmin",                            Bool,       _,                           0) \
    X(disconnectionTimeout,                               setDisconnectionTimeout,                               "DisconnectionTimeout",                               Int,        _,                           0) \
    X(disconnectionUseDefaultWorkingDirectory,            setDisconnectionUseDefaultWorkingDirectory,            "DisconnectionUseDefaultWorkingDirectory",            Bool,       _,                           0) \
    X(disconnectWarning,                                  setDisconnectWarning,                                  "DisconnectWarning",                                  Bool,       _,                           0) \
    X(disconnectWarningMode,                              setDisconnectWarningMode,                              "DisconnectWarningMode",                              Enum,       DisconnectWarningMode,       0) \
    X(openCommentIsRequired,                              setOpenCommentIsRequired,                              "OpenCommentIsRequired",                              Bool,       _,                           0) \
    X(openCommentIsRequiredMode,                          setOpenCommentIsRequiredMode,                          "OpenCommentIsRequiredMode",                          Enum,       DefaultInheritableBoolean,   0) \
    X(openCommentPrompt,                                  setOpenCommentPrompt,                                  "OpenCommentPrompt",                                  Bool,       _,                           0) \
    X(openCommentPromptMode,                              setOpenCommentPromptMode,                              "OpenCommentPromptMode",                              Enum,       DefaultInheritableBoolean,   0) \
    X(openCommentPromptOnBrowserExtensionLink,            setOpenCommentPromptOnBrowserExtensionLink,            "OpenCommentPromptOnBrowserExtensionLink",            Bool,       _,                           0) \
    X(openCommentPromptOnBrowserExtensionLinkMode,        setOpenCommentPromptOnBrowserExtensionLinkMode,        "OpenCommentPromptOnBrowserExtensionLinkMode",        Enum,       DefaultInheritableBoolean,   0) \
    X(openLogsMode,                                       setOpenLogsMode,                                       "OpenLogsMode",                                       Enum,       LogsMode,                    0) \
    X(ticketNumberIsRequiredOnClose,                      setTicketNumberIsRequiredOnClose,                      "TicketNumberIsRequiredOnClose",                      Bool,       _,                           0) \
    X(ticketNumberIsRequiredOnCloseMode,                  setTicketNumberIsRequiredOnCloseMode,                  "TicketNumberIsRequiredOnCloseMode",                  Enum,       DefaultInheritableBoolean,   0) \
    X(ticketNumberIsRequiredOnCredentialViewed,           setTicketNumberIsRequiredOnCredentialViewed,           "TicketNumberIsRequiredOnCredentialViewed",           Bool,       _,                           0) \
    X(ticketNumberIsRequiredOnCredentialViewedMode,       setTicketNumberIsRequiredOnCredentialViewedMode,       "TicketNumberIsRequiredOnCredentialViewedMode",       Enum,       DefaultInheritableBoolean,   0) \
    X(ticketNumberIsRequiredOnOpen,                       setTicketNumberIsRequiredOnOpen,                       "TicketNumberIsRequiredOnOpen",                       Bool,       _,                           0) \
    X(ticketNumberIsRequiredOnOpenMode,                   setTicketNumberIsRequiredOnOpenMode,                   "TicketNumberIsRequiredOnOpenMode",                   Enum,       DefaultInheritableBoolean,   0) \
    X(viewLogsMode,                                       setViewLogsMode,                                       "ViewLogsMode",                                       Enum,       LogsMode,                    0) \
    X(warnIfAlreadyOpened,                                setWarnIfAlreadyOpened,                                "WarnIfAlreadyOpened",                                Bool,       _,                           0) \
    X(warnIfAlreadyOpenedMode,                            setWarnIfAlreadyOpenedMode,                            "WarnIfAlreadyOpenedMode",                            Enum,       DefaultInheritableBoolean,   0) \
    X(isEmpty,                                            setIsEmpty,                                            "IsEmpty",                                            Bool,       _,                           0)

class ConnectionEvents : public BaseConnection {
    QV_RECORD(ConnectionEvents, BaseConnection, QV_FIELDS_ConnectionEvents)
};

} // namespace models
