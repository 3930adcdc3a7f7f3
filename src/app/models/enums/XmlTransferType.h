#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_XmlTransferType(X) X(Account, 0) X(Web, 1) X(Credential, 2)
QV_DECLARE_ENUM(XmlTransferType)

} // namespace models
