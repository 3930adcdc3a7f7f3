#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VehicleType(X)                                                                                       \
    X(Undefined, 0) X(Car, 1) X(Truck, 2) X(Van, 3) X(Trailer, 4) X(Tractor, 5) X(Bus, 6) X(Motorcycle, 7)           \
    X(Bicycle, 8) X(Other, 9)
QV_DECLARE_ENUM(VehicleType)

} // namespace models
