#pragma once

#include "models/EntryTroubleshoot.h"

#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

// The unhealthy flags a cloud entry carries, as bits.
namespace UnhealthyFlagBits {
constexpr int Corrupt = 1;
constexpr int VaultVersionMismatch = 2;
constexpr int ConnectionTypeNotSet = 4;
constexpr int WrongType = 8;
constexpr int ParentNotFound = 16;
constexpr int PasswordOrSensitiveKeyNotSet = 32;
constexpr int PasswordOrSensitiveKeyInvalid = 64;
constexpr int All = 127;
} // namespace UnhealthyFlagBits

// Turns an entry's unhealthy flags into problems with remedies and priorities, and
// into the small marks of the tree and the health dashboard.
class TroubleShootService {
public:
    // The tree-row mark: a glyph of the program's icon font.
    static constexpr int kTreeMarkGlyph = 0xEC04;

    // How many of the seven flags are set.
    static int getEntryTroubleshootAnalysisCount(int unhealthyFlags);
    // One problem per set flag, highest priority first.
    static QList<EntryTroubleshoot> getEntryTroubleshootAnalysisMessages(int unhealthyFlags);
    // The priority the tree shows: that of the first problem; none for a healthy entry.
    static std::optional<EntryTroubleshootPriority> treePriority(int unhealthyFlags);
    static std::optional<QRgb> priorityColor(std::optional<EntryTroubleshootPriority> priority);
    // The translation key of the priority's legend; empty for none.
    static QString legendKey(std::optional<EntryTroubleshootPriority> priority);
};
