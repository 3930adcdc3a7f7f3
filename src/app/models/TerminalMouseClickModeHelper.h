#pragma once

#include "models/DropdownValue.h"

#include <QList>

namespace models {

// Choices of the terminal mouse-click mode (TerminalMouseClickMode).
class TerminalMouseClickModeHelper {
public:
    TerminalMouseClickModeHelper() = delete;

    // Every member, in order; "Windows" and "XTerm" are shown as they are written.
    static QList<DropdownValue> getTerminalMouseClickModeDropdown();
};

} // namespace models
