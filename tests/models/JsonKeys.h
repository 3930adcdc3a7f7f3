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

// Where `key` stands among `keys`; -1 when absent.
inline int indexOf(const std::vector<std::string>& keys, const std::string& key)
{
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return int(i);
    return -1;
}
