#pragma once

#include "core/Json.h"

#include <string>
#include <vector>

// The member names of a JSON object, in order.
inline std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& [k, v] : object.items())
        keys.push_back(k);
    return keys;
}
