#pragma once

#include "models/EnumType.h"

namespace models {

// The colour theme of the server's web interface, exchanged by its lower-case name. The
// names are those of the wire ("default" is a C++ keyword, so the table is written out).
enum class WebTheme : qint64 { Default = 0, Light = 1, Dark = 2 };
[[maybe_unused]] inline const EnumType& qvEnumTable(WebTheme)
{
    static const EnumMember members[] = {{"default", 0}, {"light", 1}, {"dark", 2}};
    static const EnumType type("WebTheme", members);
    return type;
}

} // namespace models
