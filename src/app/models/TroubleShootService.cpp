#include "models/TroubleShootService.h"

#include <bit>

namespace {

struct Row {
    int bit;
    EntryTroubleshootPriority priority;
    const char* problem;
    const char* remedy;
};

// The order of the list, not the bit value, decides the position.
const Row kRows[] = {
    {UnhealthyFlagBits::Corrupt, EntryTroubleshootPriority::High, "TheEntryDataIsInvalid", "RevertToAPreviousVersion"},
    {UnhealthyFlagBits::PasswordOrSensitiveKeyInvalid, EntryTroubleshootPriority::High,
     "TheEntryPasswordKeyOrSensitiveKeyIsInvalid",
     "EditTheEntryChangeAllPasswordsOrSensitivesValuesSaveOrRevertToPreviousVersion"},
    {UnhealthyFlagBits::WrongType, EntryTroubleshootPriority::High, "TheEntryTypeIsWrong",
     "ForceAnEntryUpdateByEditingTheEntryChangeValueSaveIt"},
    {UnhealthyFlagBits::PasswordOrSensitiveKeyNotSet, EntryTroubleshootPriority::Medium,
     "TheEntryDontHavePasswordOrSensitiveKeySet", "ForceAnEntryUpdateByEditingTheEntryChangeValueSaveIt"},
    {UnhealthyFlagBits::ParentNotFound, EntryTroubleshootPriority::Medium, "TheParentEntryIsNotFound",
     "MoveTheEntryByChoosingNewFolder"},
    {UnhealthyFlagBits::VaultVersionMismatch, EntryTroubleshootPriority::Medium,
     "TheEntryVaultMismatchCurrentVaultVersion", "ForceAnEntryUpdateByEditingTheEntryChangeValueSaveIt"},
    {UnhealthyFlagBits::ConnectionTypeNotSet, EntryTroubleshootPriority::Low, "TheEntryConnectionTypeIsNotSet",
     "ForceAnEntryUpdateByEditingTheEntryChangeValueSaveIt"},
};

} // namespace

int TroubleShootService::getEntryTroubleshootAnalysisCount(int unhealthyFlags)
{
    return std::popcount(static_cast<unsigned>(unhealthyFlags & UnhealthyFlagBits::All));
}

QList<EntryTroubleshoot> TroubleShootService::getEntryTroubleshootAnalysisMessages(int unhealthyFlags)
{
    QList<EntryTroubleshoot> out;
    for (const Row& row : kRows) {
        if ((unhealthyFlags & row.bit) != 0) {
            out.append({row.priority, QString::fromLatin1(row.problem), QString::fromLatin1(row.remedy)});
        }
    }
    return out;
}

std::optional<EntryTroubleshootPriority> TroubleShootService::treePriority(int unhealthyFlags)
{
    const auto messages = getEntryTroubleshootAnalysisMessages(unhealthyFlags);
    if (messages.isEmpty()) {
        return std::nullopt;
    }
    return messages.first().priority;
}

std::optional<QRgb> TroubleShootService::priorityColor(std::optional<EntryTroubleshootPriority> priority)
{
    if (!priority) {
        return std::nullopt;
    }
    switch (*priority) {
    case EntryTroubleshootPriority::Low: return 0xFF4CAF50;
    case EntryTroubleshootPriority::Medium: return 0xFFFFCC00;
    case EntryTroubleshootPriority::High: return 0xFFF44336;
    }
    return std::nullopt;
}

QString TroubleShootService::legendKey(std::optional<EntryTroubleshootPriority> priority)
{
    if (!priority) {
        return {};
    }
    switch (*priority) {
    case EntryTroubleshootPriority::Low: return QStringLiteral("lblLowPriority");
    case EntryTroubleshootPriority::Medium: return QStringLiteral("lblMediumPriority");
    case EntryTroubleshootPriority::High: return QStringLiteral("lblHighPriority");
    }
    return {};
}
