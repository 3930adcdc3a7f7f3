#pragma once

#include "models/DecryptedEntry.h"

#include <QString>

namespace models {

// One text per overview list, built from exactly the fields the list shows, so a
// view rebuilds its rows (and forgets what the user revealed) only when they changed.
// Secrets are read in their protected form.
class OverviewFieldSignatures {
public:
    static inline const QString kFieldSep = QString(QChar(0x0001));
    static inline const QString kSep = QString(QChar(0x0000));

    static QString alarms(const DecryptedEntry* entry);
    static QString doorCodes(const DecryptedEntry* entry);
    static QString others(const DecryptedEntry* entry);
    static QString customFields(const DecryptedEntry* entry);
};

} // namespace models
