#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AwsFieldImportSettings(X)                                                                            \
    X(Default, 0) X(InstanceName, 1) X(InstanceId, 2) X(Platform, 3) X(Type, 4) X(State, 5) X(GroupId, 6)            \
    X(KeyName, 7) X(DnsName, 8) X(PrivateDnsName, 9) X(IPAddress, 10) X(PrivateIPAddress, 11) X(Tags, 12)            \
    X(Custom, 13)
QV_DECLARE_ENUM(AwsFieldImportSettings)

} // namespace models
