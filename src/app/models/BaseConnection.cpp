#include "models/BaseConnection.h"

#include <cctype>
#include <stdexcept>

namespace models {

QV_DEFINE_RECORD(BaseConnection, QV_FIELDS_BaseConnection)

Json BaseConnection::readValue(const Json& map, std::string_view key)
{
    if (key.empty())
        throw std::out_of_range("empty key");
    if (!map.is_object())
        return Json();
    std::string variant(key);
    const auto first = static_cast<unsigned char>(key[0]);
    variant[0] = char(std::toupper(first));
    if (const auto it = map.find(variant); it != map.end() && !it->is_null())
        return *it;
    variant[0] = char(std::tolower(first));
    if (const auto it = map.find(variant); it != map.end())
        return *it;
    return Json();
}

} // namespace models
