#pragma once

#include "core/JsonFwd.h"

#include <QtGlobal>

#include <optional>
#include <span>
#include <string>

namespace models {

// One member of an enumeration table: its name and the integer code it travels as.
struct EnumMember {
    const char* name;
    qint64 code;
};

// An enumeration as data: members with their codes, in table order. The decoder
// compares the codes in that order, numerically (2.0 matches 2; a text or a boolean
// matches nothing).
class EnumType {
public:
    EnumType(const char* name, std::span<const EnumMember> members) : name_(name), members_(members) {}

    const char* name() const { return name_; }
    std::span<const EnumMember> members() const { return members_; }

    bool contains(qint64 code) const;
    const EnumMember* memberOf(qint64 code) const;
    const EnumMember* memberNamed(std::string_view name) const;
    // The member's place in declaration order (0 for the first); -1 for an unknown code.
    // Icon keys are built from it, so the table order is part of the contract.
    int positionOf(qint64 code) const;
    // "Name.Member", e.g. "ScreenSize.R1024x768"; empty for an unknown code.
    std::string textForm(qint64 code) const;
    // The member name in a text form: the text after its last "." (all of it when there
    // is none).
    static std::string memberNameOf(std::string_view textForm);

    // Null gives nullopt; a matching code gives that code; anything else throws
    // std::invalid_argument with the text
    //   `<value>` is not one of the supported values: <codes joined by ", ">
    // A value that is neither a number, a boolean nor null is shown by its JSON type
    // only (<text>, <array>, <object>): it may be a secret put under the wrong key.
    std::optional<qint64> decode(const Json& value) const;
    std::string unsupportedValueMessage(const Json& value) const;
    // Where a value is required (the items of a strict list): as decode, but null
    // throws std::invalid_argument with
    //   A value must be provided. Supported values: <codes joined by ", ">
    qint64 decodeStrict(const Json& value) const;
    // As decode, but a value that matches no member gives nullopt instead of failing.
    std::optional<qint64> decodeLenient(const Json& value) const;

private:
    const EnumMember* match(const Json& value) const;
    std::string joinedCodes() const;

    const char* name_;
    std::span<const EnumMember> members_;
};

// The table of the C++ enumeration E (QV_DECLARE_ENUM provides qvEnumTable(E), found
// by argument-dependent lookup, so enumerations may live in any namespace).
template <class E>
const EnumType& enumTypeOf()
{
    return qvEnumTable(E{});
}

// The text form of a member of E ("ScreenSize.R1024x768").
template <class E>
std::string enumText(E value)
{
    return enumTypeOf<E>().textForm(static_cast<qint64>(value));
}

// The member name of a member of E ("R1024x768").
template <class E>
std::string_view enumMemberName(E value)
{
    const EnumMember* m = enumTypeOf<E>().memberOf(static_cast<qint64>(value));
    return m ? std::string_view(m->name) : std::string_view();
}

// The position of a member of E in declaration order.
template <class E>
int enumPosition(E value)
{
    return enumTypeOf<E>().positionOf(static_cast<qint64>(value));
}

} // namespace models

// Declares `enum class Name` and its table from an X-macro list of (Member, code):
//
//   #define QV_ENUM_ColorMode(X) X(Custom, 0) X(Inherited, 1)
//   QV_DECLARE_ENUM(ColorMode)        // in the namespace of the records using it
//
#define QV_ENUM_MEMBER_(member, code) member = code,
#define QV_ENUM_ROW_(member, code) ::models::EnumMember{#member, code},
#define QV_DECLARE_ENUM(Name)                                                                                        \
    enum class Name : qint64 { QV_ENUM_##Name(QV_ENUM_MEMBER_) };                                                   \
    [[maybe_unused]] inline const ::models::EnumType& qvEnumTable(Name)                                             \
    {                                                                                                               \
        static const ::models::EnumMember members[] = {QV_ENUM_##Name(QV_ENUM_ROW_)};                              \
        static const ::models::EnumType type(#Name, members);                                                       \
        return type;                                                                                                \
    }
