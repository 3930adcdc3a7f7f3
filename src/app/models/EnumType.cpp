#include "models/EnumType.h"

#include "core/ValueText.h"
#include "core/Json.h"

#include <cmath>
#include <stdexcept>

namespace models {

bool EnumType::contains(qint64 code) const
{
    return memberOf(code) != nullptr;
}

const EnumMember* EnumType::memberOf(qint64 code) const
{
    for (const auto& m : members_)
        if (m.code == code)
            return &m;
    return nullptr;
}

const EnumMember* EnumType::memberNamed(std::string_view name) const
{
    for (const auto& m : members_)
        if (name == m.name)
            return &m;
    return nullptr;
}

std::optional<qint64> EnumType::decode(const Json& value) const
{
    if (value.is_null())
        return std::nullopt;
    if (value.is_number()) {
        if (value.is_number_float()) {
            const double d = value.get<double>();
            for (const auto& m : members_)
                if (double(m.code) == d)
                    return m.code;
        } else if (value.is_number_unsigned()) {
            const auto u = value.get<quint64>();
            for (const auto& m : members_)
                if (m.code >= 0 && quint64(m.code) == u)
                    return m.code;
        } else {
            const auto i = value.get<qint64>();
            for (const auto& m : members_)
                if (m.code == i)
                    return m.code;
        }
    }
    throw std::invalid_argument(unsupportedValueMessage(value));
}

std::string EnumType::unsupportedValueMessage(const Json& value) const
{
    std::string shown;
    if (value.is_number() || value.is_boolean() || value.is_null())
        shown = ValueText::ofJson(value);
    else if (value.is_string())
        shown = "<text>";
    else if (value.is_array())
        shown = "<array>";
    else
        shown = "<object>";
    std::string message = "`" + shown + "` is not one of the supported values: ";
    bool first = true;
    for (const auto& m : members_) {
        if (!first)
            message += ", ";
        first = false;
        message += std::to_string(m.code);
    }
    return message;
}

} // namespace models
