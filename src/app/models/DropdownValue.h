#pragma once

#include "models/EnumType.h"

#include <QString>

#include <any>
#include <optional>

namespace models {

// One choice of a drop-down list. `label` is a localisation key ("lbl…") or a literal
// text, translated when shown; `value` is the stored form of the choice (for an
// enumeration setting, the member's position as decimal text). Choices have no
// equality of their own: lookups compare `value` texts.
struct DropdownValue {
    DropdownValue(std::optional<QString> label, std::optional<QString> value)
        : label(std::move(label)), value(std::move(value))
    {
    }

    // The choice of an enumeration member: its position in declaration order as text.
    template <class E>
    static DropdownValue forMember(QString label, E member)
    {
        return DropdownValue(std::move(label), QString::number(enumPosition(member)));
    }

    std::optional<QString> label;
    std::optional<QString> value;
    // The object the choice stands for, in lists built from data; empty otherwise.
    std::any payload;
    // False shows the choice greyed out and not selectable.
    bool enabled = true;
};

} // namespace models
