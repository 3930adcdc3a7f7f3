#pragma once

#include "core/Json.h"

#include <string>
#include <string_view>

namespace models {

// A value of a Json tree, asked the questions the record reader asks of a value; the
// twin of JsonTextValue, so that one piece of reading code serves trees and texts.
class JsonTreeValue {
public:
    // A tree has no repeated keys; should one hold them, the first counts, as a look-up
    // by key would find it.
    static constexpr bool kLaterMemberWins = false;

    JsonTreeValue() = default;
    explicit JsonTreeValue(const Json& json) : json_(&json) {}

    bool is_null() const { return json_->is_null(); }
    bool is_string() const { return json_->is_string(); }
    bool is_boolean() const { return json_->is_boolean(); }
    bool is_number() const { return json_->is_number(); }
    bool is_array() const { return json_->is_array(); }
    bool is_object() const { return json_->is_object(); }
    const char* typeName() const
    {
        switch (json_->type()) {
        case Json::value_t::string:
            return "a text";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "null";
        }
    }

    std::string_view text() const { return json_->get_ref<const std::string&>(); }
    bool boolean() const { return json_->get<bool>(); }
    const Json& scalar() const { return *json_; }
    const Json& toJson() const { return *json_; }

    size_t size() const { return json_->size(); }
    template <class Fn>
    void forEachElement(Fn&& fn) const
    {
        for (const Json& item : *json_)
            fn(JsonTreeValue(item));
    }
    template <class Fn>
    void forEachMember(Fn&& fn) const
    {
        for (const auto& [key, value] : json_->get_ref<const Json::object_t&>())
            fn(std::string_view(key), JsonTreeValue(value));
    }

private:
    const Json* json_ = nullptr;
};

} // namespace models
