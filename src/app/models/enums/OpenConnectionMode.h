#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OpenConnectionMode(X) \
    X(Default, 0) X(Console, 1) X(Fullscreen, 2) X(External, 3) X(Embedded, 4) X(PromptCredentialLogon, 5) \
    X(NoVPN, 6) X(ConsolePromptCredentialLogon, 7) X(NoConsole, 8) X(PromptForHost, 9) X(View, 10) \
    X(CopyPassword, 11) X(ViewDashboard, 12) X(ViewPassword, 13) X(NoConsolePromptCredentialLogon, 14) X(Edit, 15) \
    X(Custom, 16) X(ViaJump, 17) X(ExecuteAgainstOpened, 18) X(Undocked, 19) X(OpenIgnoreSpecificSettings, 20) \
    X(OpenUsingMyPersonalCredentials, 21) X(OpenSelectParentFolderCredential, 22) X(None, 23) \
    X(OpenUsingMyPrivilegedAccount, 24) X(OpenWhenAvailable, 25) X(ViewDocumentation, 26) \
    X(DefaultDoubleClick, 27) X(OpenUsingParentFolderCredentials, 28) X(Add, 29) X(CopyUsername, 30) \
    X(CopyDomain, 31) X(OpenFromTemplate, 32) X(OpenUsingElevatedCredentials, 33) X(CopyOTP, 34) \
    X(CopyUsernamePassword, 35)
QV_DECLARE_ENUM(OpenConnectionMode)

} // namespace models
