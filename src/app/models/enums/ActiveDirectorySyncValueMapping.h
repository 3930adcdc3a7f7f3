#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ActiveDirectorySyncValueMapping(X)                                                                   \
    X(SameAsSessionName, 0) X(CommonName, 1) X(DNSHostNameFQDN, 2) X(SameAsTemplateHost, 3) X(HostAndDescription, 4)
QV_DECLARE_ENUM(ActiveDirectorySyncValueMapping)

} // namespace models
