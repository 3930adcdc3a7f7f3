#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_HashiCorpVaultEngineType(X)                                                                          \
    X(KeyValue1, 0) X(KeyValue2, 1) X(Consul, 2) X(AWS, 3) X(AliCloud, 4) X(CubbyHole, 5) X(Identity, 6) X(Nomad, 7) \
    X(PKI, 8) X(RabbitMQ, 9) X(SSH, 10) X(System, 11) X(TOTP, 12) X(Transit, 13)
QV_DECLARE_ENUM(HashiCorpVaultEngineType)

} // namespace models
