#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCClipboardEncoding(X)                                                                              \
    X(ASCII, 0) X(BigEndianUnicode, 1) X(Unicode, 2) X(UTF7, 3) X(UTF8, 4) X(UTF32, 5)
QV_DECLARE_ENUM(VNCClipboardEncoding)

} // namespace models
