#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_GroupConnectionType(X) \
    X(Folder, 0) X(Site, 1) X(Company, 2) X(Workstation, 3) X(Server, 4) X(Device, 5) X(Identity, 6) \
    X(Customer, 7) X(Database, 8) X(Printer, 9) X(Domain, 10) X(Software, 11) X(Credentials, 12) \
    X(MacroScriptTools, 13) X(Team, 14) X(SmartFolder, 15)
QV_DECLARE_ENUM(GroupConnectionType)

} // namespace models
