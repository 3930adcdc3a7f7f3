#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SyncHostSource(X)                                                                                    \
    X(Default, 0) X(CommonName, 1) X(DNSHostNameFQDN, 2) X(SameAsTemplateHost, 3) X(SameAsSessionName, 4)            \
    X(VCenterHost, 5) X(IPAddress, 6) X(VMHostname, 7)
QV_DECLARE_ENUM(SyncHostSource)

} // namespace models
