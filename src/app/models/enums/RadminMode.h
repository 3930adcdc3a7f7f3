#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RadminMode(X)                                                                                        \
    X(FullControl, 0) X(NoInput, 1) X(Telnet, 2) X(File, 3) X(Shutdown, 4) X(Chat, 5) X(Voice, 6) X(Message, 7)      \
    X(PromptForSelection, 8)
QV_DECLARE_ENUM(RadminMode)

} // namespace models
