#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCEncoding(X)                                                                                       \
    X(Default, 0) X(Auto, 1) X(CoRRE, 2) X(Hextile, 3) X(Raw, 4) X(RRE, 5) X(Tight, 6) X(Ultra, 7) X(Zlib, 8)        \
    X(ZlibHEX, 9) X(ZlibHalftone, 10) X(Zlib16Gray, 11) X(ZlibThousands, 12) X(Zrle, 13) X(Adaptive, 14)
QV_DECLARE_ENUM(VNCEncoding)

} // namespace models
