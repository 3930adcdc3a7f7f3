#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OstrelAdministrativePermission(X) \
    X(toBeDetermined, 0) X(usersView, 1) X(usersAdd, 2) X(usersEdit, 3) X(usersDelete, 4) X(usersDeletedView, 5) \
    X(usersRestore, 6) X(usersDeletePermanent, 7) X(usersResetPassword, 8) X(usersMfaRequestView, 9) \
    X(usersLockedView, 10) X(usersMfaRequestCancel, 11) X(usersMfaDelete, 12) X(usersAppKeysView, 13) \
    X(usersAppKeysDelete, 14) X(usersDisconnect, 15) X(usersUnlock, 16) X(usersUpdateFromIdentityProvider, 17) \
    X(usersCleanup, 18) X(usersImport, 19) X(usersStatusEdit, 20) X(usersViewActivity, 21) X(usersResetMfa, 22) \
    X(usersRemoveMfaRequest, 23) X(usersReport, 24) X(usersConnectedView, 25) X(usersSqLoginFix, 26) \
    X(usersSqlPermissionsView, 27) X(administrativeRolesView, 28) X(administrativeRolesAdd, 29) \
    X(administrativeRolesEdit, 30) X(administrativeRolesDelete, 31) X(administrativeRolesAssignmentsView, 32) \
    X(administrativeRolesAssignmentsManage, 33) X(repositoriesView, 34) X(repositoriesAdd, 35) \
    X(repositoriesEdit, 36) X(repositoriesDelete, 37) X(repositoriesAssignmentsManage, 38) \
    X(repositoriesContentExport, 39) X(repositoriesContentViewDeleted, 40) X(repositoriesContentRestore, 41) \
    X(repositoriesContentDeletePermanent, 42) X(repositoriesContentStatusEdit, 43) \
    X(repositoriesContentTransferOut, 44) X(repositoriesContentCheckinOverride, 45) \
    X(repositoriesContentImport, 46) X(customWidgetLayoutsAdd, 47) X(customWidgetLayoutsEdit, 48) \
    X(logsLoginAttemptsView, 49) X(notificationsUserView, 50)
QV_DECLARE_ENUM(OstrelAdministrativePermission)

} // namespace models
