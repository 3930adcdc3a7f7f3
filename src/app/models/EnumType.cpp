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

int EnumType::positionOf(qint64 code) const
{
    const EnumMember* m = memberOf(code);
    return m ? int(m - members_.data()) : -1;
}

std::string EnumType::textForm(qint64 code) const
{
    const EnumMember* m = memberOf(code);
    return m ? std::string(name_) + "." + m->name : std::string();
}

std::string EnumType::memberNameOf(std::string_view textForm)
{
    const auto dot = textForm.rfind('.');
    return std::string(dot == std::string_view::npos ? textForm : textForm.substr(dot + 1));
}

const EnumMember* EnumType::match(const Json& value) const
{
    if (!value.is_number())
        return nullptr;
    if (value.is_number_float()) {
        const double d = value.get<double>();
        for (const auto& m : members_)
            if (double(m.code) == d)
                return &m;
    } else if (value.is_number_unsigned()) {
        const auto u = value.get<quint64>();
        for (const auto& m : members_)
            if (m.code >= 0 && quint64(m.code) == u)
                return &m;
    } else {
        const auto i = value.get<qint64>();
        for (const auto& m : members_)
            if (m.code == i)
                return &m;
    }
    return nullptr;
}

std::optional<qint64> EnumType::decode(const Json& value) const
{
    if (value.is_null())
        return std::nullopt;
    if (const EnumMember* m = match(value))
        return m->code;
    throw std::invalid_argument(unsupportedValueMessage(value));
}

qint64 EnumType::decodeStrict(const Json& value) const
{
    if (value.is_null())
        throw std::invalid_argument("A value must be provided. Supported values: " + joinedCodes());
    return *decode(value);
}

std::optional<qint64> EnumType::decodeLenient(const Json& value) const
{
    const EnumMember* m = match(value);
    return m ? std::optional<qint64>(m->code) : std::nullopt;
}

std::string EnumType::joinedCodes() const
{
    std::string joined;
    for (const auto& m : members_) {
        if (!joined.empty())
            joined += ", ";
        joined += std::to_string(m.code);
    }
    return joined;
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
    return "`" + shown + "` is not one of the supported values: " + joinedCodes();
}

} // namespace models
