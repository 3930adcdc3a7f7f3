#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AccessRequestStatus(X) X(All, 0) X(Pending, 1) X(Approved, 2) X(Denied, 3) X(Cancelled, 4) X(Expired, 5)
QV_DECLARE_ENUM(AccessRequestStatus)

} // namespace models
