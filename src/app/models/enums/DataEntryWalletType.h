#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DataEntryWalletType(X) X(DriverLicense, 0) X(SocialSecurityNumber, 1) X(Membership, 2)
QV_DECLARE_ENUM(DataEntryWalletType)

} // namespace models
