#pragma once

#include "core/Json.h"

#include <QString>

#include <optional>

// Reading members of JSON documents whose shape is not guaranteed: a missing
// member, or a value that is not an object, reads as null.
namespace JsonAccess {

inline const Json& member(const Json& object, const char* key)
{
    static const Json kNull;
    if (!object.is_object()) {
        return kNull;
    }
    const auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

// The value as text when it is a JSON string.
inline std::optional<QString> text(const Json& value)
{
    if (!value.is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(value.get<std::string>());
}

} // namespace JsonAccess
