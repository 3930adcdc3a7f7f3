#include "models/TerminalMouseClickModeHelper.h"

#include "models/enums/TerminalMouseClickMode.h"

namespace models {

QList<DropdownValue> TerminalMouseClickModeHelper::getTerminalMouseClickModeDropdown()
{
    return {
        DropdownValue::forMember(QStringLiteral("lblDefault"), TerminalMouseClickMode::Default),
        DropdownValue::forMember(QStringLiteral("Windows"), TerminalMouseClickMode::Windows),
        DropdownValue::forMember(QStringLiteral("lblCompromise"), TerminalMouseClickMode::Compromise),
        DropdownValue::forMember(QStringLiteral("XTerm"), TerminalMouseClickMode::XTerm),
    };
}

} // namespace models
