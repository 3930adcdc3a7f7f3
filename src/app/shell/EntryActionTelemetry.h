#pragma once

#include "models/DecryptedEntry.h"

#include <QCoroTask>
#include <QMap>
#include <QString>

#include <optional>

enum class EntryActionType { Create, Edit };
enum class EntryActionSubType { New };

QString entryActionTypeName(EntryActionType type);
QString entryActionSubTypeName(EntryActionSubType type);

// Reports a saved entry to the usage telemetry as one "EntryAction" feature event.
class EntryActionTelemetry {
public:
    // Positions 1 to 5 of the feature subtypes; a missing position is none.
    using Subtypes = QMap<int, std::optional<QString>>;

    // Writes the event ("emit" is a Qt keyword, hence the name).
    static QCoro::Task<> emitEvent(EntryActionType action, std::optional<EntryActionSubType> subAction,
                                   DecryptedEntry entry);
    // The action, the sub-action, the entry's type label, the credential link mode,
    // and nothing in position 5.
    static Subtypes buildSubtypes(EntryActionType action, std::optional<EntryActionSubType> subAction,
                                  const DecryptedEntry& entry);
    // "CredentialEntry" when the settings name a linked credential entry, else
    // "SessionSpecific" (also without settings).
    static QString resolveCredentialLinkMode(const DecryptedEntry& entry);
};
