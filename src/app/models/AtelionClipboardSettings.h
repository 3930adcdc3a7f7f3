#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// Clipboard rules a data source (server or cloud) enforces on this program.
#define QV_FIELDS_AtelionClipboardSettings(X) \
    X(forceClearClipboard,      setForceClearClipboard,      "forceClearClipboard",      Bool, _, 0) \
    X(forceClearClipboardDelay, setForceClearClipboardDelay, "forceClearClipboardDelay", Int,  _, 0)
class AtelionClipboardSettings : public Record {
    QV_RECORD(AtelionClipboardSettings, Record, QV_FIELDS_AtelionClipboardSettings)
};

} // namespace models
