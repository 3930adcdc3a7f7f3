#pragma once

#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

enum class EntryTroubleshootPriority { Low, Medium, High };

// One problem found in an entry: how urgent, what is wrong and what fixes it (both
// translation keys; screens show the problem as title and the remedy beneath).
struct EntryTroubleshoot {
    EntryTroubleshootPriority priority;
    QString problem;
    QString remedy;

    bool operator==(const EntryTroubleshoot&) const = default;
};
