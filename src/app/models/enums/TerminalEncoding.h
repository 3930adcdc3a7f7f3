#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalEncoding(X)                                                                                  \
    X(Default, 0) X(UseFontEncoding, 1) X(UTF_8, 2) X(ISO_8859_1, 3) X(ISO_8859_2, 4) X(ISO_8859_3, 5)               \
    X(ISO_8859_4, 6) X(ISO_8859_5, 7) X(ISO_8859_6, 8) X(ISO_8859_7, 9) X(ISO_8859_8, 10) X(ISO_8859_9, 11)          \
    X(ISO_8859_10, 12) X(ISO_8859_11, 13) X(ISO_8859_13, 14) X(ISO_8859_14, 15) X(ISO_8859_15, 16)                   \
    X(ISO_8859_16, 17) X(KOI8_U, 18) X(KOI8_R, 19) X(HP_ROMAN8, 20) X(VSCII, 21) X(DEC_MCS, 22) X(Win1250, 23)       \
    X(Win1251, 24) X(Win1252, 25) X(Win1253, 26) X(Win1254, 27) X(Win1255, 28) X(Win1256, 29) X(Win1257, 30)         \
    X(Win1258, 31) X(CP437, 32) X(CP620, 33) X(CP819, 34) X(CP852, 35) X(CP878, 36) X(CP932, 37) X(EUCJP, 38)        \
    X(CP936, 39) X(CP850, 40)
QV_DECLARE_ENUM(TerminalEncoding)

} // namespace models
