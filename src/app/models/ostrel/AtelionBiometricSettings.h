#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// Lock rules a server enforces on this program.
#define QV_FIELDS_AtelionBiometricSettings(X) \
    X(enforceBiometricLock,  setEnforceBiometricLock,  "enforceBiometricLock",  Bool, _, 0) \
    X(forceAutoLock,         setForceAutoLock,         "forceAutoLock",         Bool, _, 0) \
    X(forceAutoLockDuration, setForceAutoLockDuration, "forceAutoLockDuration", Int,  _, 0) \
    X(forceBackgroundLock,   setForceBackgroundLock,   "forceBackgroundLock",   Bool, _, 0)
class AtelionBiometricSettings : public Record {
    QV_RECORD(AtelionBiometricSettings, Record, QV_FIELDS_AtelionBiometricSettings)
};

} // namespace models
