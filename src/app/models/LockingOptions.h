#pragma once

#include "models/RecordMacros.h"

class PreferenceStore;

namespace models {

// The application-lock settings and the lock's running state, stored as JSON under
// the preference "lockingOptions". Every key is written, as a boolean or a number.
#define QV_FIELDS_LockingOptions(X)                                                                                \
    X(appIsLocked, setAppIsLocked, "appIsLocked", Bool, _, 0)                                                      \
    X(useBiometric, setUseBiometric, "useBiometric", Bool, _, 0)                                                   \
    X(usePIN, setUsePIN, "usePIN", Bool, _, 0)                                                                     \
    X(useWindowsCredentials, setUseWindowsCredentials, "useWindowsCredentials", Bool, _, 0)                        \
    X(lockWhenPause, setLockWhenPause, "lockWhenPause", Bool, _, 0)                                                \
    X(lockWhenPauseTimestamp, setLockWhenPauseTimestamp, "lockWhenPauseTimestamp", Int, _, 0)                      \
    X(selectedPauseTime, setSelectedPauseTime, "selectedPauseTime", Int, _, 0)                                     \
    X(lockWhenInactive, setLockWhenInactive, "lockWhenInactive", Bool, _, 0)                                       \
    X(lockWhenInactiveTimestamp, setLockWhenInactiveTimestamp, "lockWhenInactiveTimestamp", Int, _, 0)             \
    X(selectedInactiveTime, setSelectedInactiveTime, "selectedInactiveTime", Int, _, 0)                            \
    X(skipLocked, setSkipLocked, "skipLocked", Bool, _, 0)
class LockingOptions : public Record {
    QV_RECORD(LockingOptions, Record, QV_FIELDS_LockingOptions)

    static inline const QString kPreferenceKey = QStringLiteral("lockingOptions");

    // Turns the three unlock methods off and leaves everything else alone.
    void resetAuthentificationOptions();
    // The stored options; the all-default record when nothing (or a text that is not a
    // JSON object of these keys) is stored. An unreadable text is logged, never shown.
    static LockingOptions readLockingOptions(const PreferenceStore& preferences);
    static LockingOptions fromStoredText(const std::optional<QString>& text);
};

// Per data source and per vault switches of the operating system's autofill data,
// under the preference "autofillOptions". "autofillEnabled" and "autofillSyncing" map
// application ids to booleans; "disabledVaultsId" is a list of one-key objects from an
// application id to a list of vault ids.
#define QV_FIELDS_AutofillOptions(X)                                                                               \
    X(autofillEnabled, setAutofillEnabled, "autofillEnabled", Any, _, 0)                                   \
    X(autofillSyncing, setAutofillSyncing, "autofillSyncing", Any, _, 0)                                   \
    X(vaultSyncing, setVaultSyncing, "vaultSyncing", TextList, _, 0)                                               \
    X(disabledVaultsId, setDisabledVaultsId, "disabledVaultsId", Any, _, 0)
class AutofillOptions : public Record {
    QV_RECORD(AutofillOptions, Record, QV_FIELDS_AutofillOptions)

    static inline const QString kPreferenceKey = QStringLiteral("autofillOptions");

    // Two empty maps and two empty lists.
    static AutofillOptions defaultOptions();
    // The stored options, or the default record when the text is absent or unreadable
    // (a wrong type inside the maps counts as unreadable).
    static AutofillOptions fromStoredText(const std::optional<QString>& text);
    // An application id that is absent counts as on.
    bool isAutofillEnabled(const QString& applicationId) const;
};

#define QV_FIELDS_OfflineOptions(X) X(forceOffline, setForceOffline, "forceOffline", Bool, _, 0)
class OfflineOptions : public Record {
    QV_RECORD(OfflineOptions, Record, QV_FIELDS_OfflineOptions)

    static inline const QString kPreferenceKey = QStringLiteral("offlineOptions");
    static OfflineOptions fromStoredText(const std::optional<QString>& text);
};

// The inactivity-lock durations the user can choose, in index order.
#define QV_ENUM_AutoLockTime(X)                                                                                    \
    X(ThirtySeconds, 0) X(OneMinute, 1) X(TwoMinutes, 2) X(ThreeMinutes, 3) X(FourMinutes, 4) X(FiveMinutes, 5)
QV_DECLARE_ENUM(AutoLockTime)

// The events of the lock service's stream; form controls raise Update as the user works.
#define QV_ENUM_LockType(X) X(Update, 0)
QV_DECLARE_ENUM(LockType)

class AutoLockTimeHelper {
public:
    AutoLockTimeHelper() = delete;
    static int getDurationFromAutoLockTime(AutoLockTime time); // seconds
    // The choice of exactly `seconds`, else the closest shorter one (ThirtySeconds when
    // none is shorter), with a warning in the log.
    static AutoLockTime getAutoLockTimeFromDuration(qint64 seconds);
};

// The choice at a stored index, clamped to the six choices.
AutoLockTime autoLockTimeFor(qint64 index);

} // namespace models
