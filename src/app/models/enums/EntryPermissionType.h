#pragma once

#include "models/EnumType.h"

namespace models {

// One entry right each; the permission checks decide by the flag of the same name.
#define QV_ENUM_EntryPermissionType(X) \
    X(ViewEntries, 0) X(AddEntries, 1) X(EditEntries, 2) X(DeleteEntries, 3) X(ExecuteEntries, 4) X(ViewPassword, 5) X(ViewPasswordHistory, 6) X(ManageAttachments, 7) X(ManageDocumentation, 8) X(ViewEntryLogs, 9) X(ViewEntryHistory, 10) X(ViewSensitive, 11) X(ViewSensitiveHistory, 12) X(ForceCheckin, 13) X(ApproveCheckout, 14) X(TemporaryAccessApprover, 15) X(ViewRecordings, 16) X(EditVPNSSHGatewayConfiguration, 17) X(EditSessionRecordingConfiguration, 18)
QV_DECLARE_ENUM(EntryPermissionType)

} // namespace models
