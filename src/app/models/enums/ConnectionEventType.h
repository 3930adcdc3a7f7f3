#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionEventType(X) \
    X(None, 0) X(Script, 1) X(CommandLine, 2) X(PromptMessage, 3) X(MacroScript, 4) X(PowerShell, 5) \
    X(CopyToClipboard, 6) X(CopyToClipboardUsername, 7) X(CopyToClipboardPassword, 8) \
    X(CopyToClipboardUsernameAndPassword, 9) X(CopyOtp, 10)
QV_DECLARE_ENUM(ConnectionEventType)

} // namespace models
