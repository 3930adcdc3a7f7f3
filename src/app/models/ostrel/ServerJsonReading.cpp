#include "models/ostrel/ServerJsonReading.h"

#include "models/RecordReadError.h"

#include <cmath>
#include <limits>

namespace models::serverjson {

namespace {

const Json* member(const Json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

[[noreturn]] void wrongKind(const char* key, const char* expected)
{
    throw RecordReadError(RecordReadError::Kind::Type, key, std::string("expected ") + expected);
}

} // namespace

std::optional<QString> optText(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        wrongKind(key, "a text or null");
    return QString::fromStdString(value->get_ref<const std::string&>());
}

QString text(const Json& object, const char* key)
{
    return optText(object, key).value_or(QString());
}

std::optional<qint64> optNumber(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_number_integer())
        return value->is_number_unsigned() ? qint64(std::min<quint64>(value->get<quint64>(), quint64(std::numeric_limits<qint64>::max())))
                                           : value->get<qint64>();
    if (!value->is_number_float())
        wrongKind(key, "a number or null");
    const double number = std::trunc(value->get<double>());
    if (!std::isfinite(number) || number >= 9.2e18 || number <= -9.2e18)
        wrongKind(key, "a number in range");
    return qint64(number);
}

std::optional<qint64> optInteger(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (value && !value->is_number_integer())
        wrongKind(key, "an integer or null");
    return optNumber(object, key);
}

} // namespace models::serverjson
