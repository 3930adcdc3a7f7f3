#pragma once

#include "models/EntryTroubleshoot.h"

#include <optional>

class QWidget;

// The small health marks of entry rows and of the health dashboard's legend.
class TroubleshootMarks {
public:
    // The tree-row mark: the unhealthy glyph at 16 pixels in the priority's colour,
    // with the "entry unhealthy" tooltip; nullptr for a healthy entry.
    static QWidget* getPriorityTreeIcon(std::optional<EntryTroubleshootPriority> priority, QWidget* parent = nullptr);
    // The legend mark: a 16 x 16 disc in the priority's colour with its legend as tooltip.
    static QWidget* getProrityIcon(std::optional<EntryTroubleshootPriority> priority, QWidget* parent = nullptr);
    // The translated legend of a priority; empty for none.
    static QString getLegend(std::optional<EntryTroubleshootPriority> priority);
};
