#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SessionToolConnectionType(X) \
    X(CommandLine, 0) X(PSExec, 1) X(PowerShell, 2) X(WMI, 3) X(VBScript, 4) X(Template, 5) X(DatabaseQuery, 6) \
    X(PowerShellLocal, 7) X(Macro, 8) X(JitBit, 9) X(WASPPowerShell, 10) X(AutoIT, 11) X(AutoHotKey, 12) \
    X(AppleScript, 13) X(SSHCommandLine, 14) X(ResetPassword, 15) X(RemoteDeploy, 16) X(Report, 17) \
    X(JavaScript, 18) X(ShellScript, 19)
QV_DECLARE_ENUM(SessionToolConnectionType)

} // namespace models
