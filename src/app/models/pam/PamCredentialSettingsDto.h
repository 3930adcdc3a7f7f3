#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

// The just-in-time elevation asked for with a check-out: nothing but "UnknownProperties".
// The twin carries nothing.
#define QV_FIELDS_PamCredentialSettingsDto(X)

class PamCredentialSettingsDto : public BaseConnection {
    QV_RECORD(PamCredentialSettingsDto, BaseConnection, QV_FIELDS_PamCredentialSettingsDto)
};

} // namespace models
