#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SecurityRoleRight(X) \
    X(View, 0) X(ViewPassword, 1) X(Add, 2) X(Delete, 3) X(Edit, 4) X(EditStatus, 5) X(EditDescription, 6) \
    X(EditSecurity, 7) X(PasswordHistory, 8) X(ConnectionHistory, 9) X(RemoteTools, 10) X(Attachment, 11) \
    X(EditAttachment, 12) X(Inventory, 13) X(ViewLogs, 14) X(Handbook, 15) X(EditHandbook, 16) \
    X(WebManagementTools, 17) X(ConsoleManagementTools, 18) X(MacroScriptTools, 19) X(MacroScriptToolsEntry, 20) \
    X(EditPassword, 21) X(Execute, 22) X(ViewSessionRecording, 23) X(ViewInformation, 24) X(Export, 25) \
    X(EditInformation, 26) X(Move, 27) X(DeleteHandbook, 28) X(ViewSensitiveInformation, 29) X(ResetPassword, 30) \
    X(ApproveCheckoutRequest, 31) X(ForceCheckin, 32) X(Checkout, 33) X(ReadLogs, 34) X(Sealed, 35) \
    X(EditVPNSSHGatewayConfiguration, 36) X(EditSessionRecordingConfiguration, 37)
QV_DECLARE_ENUM(SecurityRoleRight)

} // namespace models
