#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SecurityRoleDataSourceRight(X)                                                                       \
    X(User, 0) X(Role, 1) X(Repository, 2) X(SecurityGroup, 3) X(DataSourceSettings, 4) X(Export, 5) X(Import, 6)    \
    X(AddInRoot, 7) X(Root, 8) X(Report, 9) X(ViewDeleted, 10) X(ViewServerLogs, 11) X(ViewLogs, 12) X(Template, 13) \
    X(DefaultEntryTemplate, 14) X(PasswordTemplate, 15) X(ViewAdministrationLogs, 16) X(RemoteTools, 17)             \
    X(WebManagementTools, 18) X(ConsoleManagementTools, 19) X(MacroScriptTools, 20) X(MacroScriptToolsEntry, 21)     \
    X(AllowCheckinOverride, 22) X(RepositoryAdd, 23) X(PamAccess, 24) X(PamAllowCheckoutWithoutRequest, 25)          \
    X(PamManageCredentials, 26) X(PamManageRequest, 27) X(ViewRecordings, 28) X(ViewInformation, 29) X(License, 30)  \
    X(FlagAsClosed, 31) X(PamExport, 32) X(GatewaysManage, 33) X(EntrySecurityAnalyzer, 34) X(ManageEntryImages, 35) \
    X(PrivilegedSessionsMonitoring, 36)
QV_DECLARE_ENUM(SecurityRoleDataSourceRight)

} // namespace models
