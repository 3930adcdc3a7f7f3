#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/connection/DependantComputer.h"

namespace models {

// How the server manages a privileged account: its kind, approval, dependent computers,
// scripts run after a password change and the password reset schedule (every 7 days by
// default). The kind and the modes travel as plain codes. A reader leaves missing lists
// null; an account built in code starts with empty lists.
#define QV_FIELDS_BasePamEntry(X) \
    X(pamConnectionType,               setPamConnectionType,               "pamConnectionType",               Int,           _,                                     0) \
    X(checkoutApprovalMode,            setCheckoutApprovalMode,            "checkoutApprovalMode",            Int,           _,                                     0) \
    X(dependantComputerResolutionMode, setDependantComputerResolutionMode, "dependantComputerResolutionMode", Int,           _,                                     0) \
    X(dependantComputers,              setDependantComputers,              "dependantComputers",              RecordList,    DependantComputer,                     0) \
    X(propagationScriptConfigIds,      setPropagationScriptConfigIds,      "propagationScriptConfigIds",      TextList,      _,                                     0) \
    X(propagationScriptData,           setPropagationScriptData,           "propagationScriptData",           RawList,       _,                                     0) \
    X(propagationResolutionMode,       setPropagationResolutionMode,       "propagationResolutionMode",       Int,           _,                                     0) \
    X(resetPasswordScheduleMode,       setResetPasswordScheduleMode,       "resetPasswordScheduleMode",       Int,           _,                                     0) \
    X(scheduleAtDateTime,              setScheduleAtDateTime,              "scheduleAtDateTime",              DateTime,      _,                                     0) \
    X(scheduleFrequency,               setScheduleFrequency,               "scheduleFrequency",               Int,           _,                                     0) \
    X(scheduleFrequencyUnit,           setScheduleFrequencyUnit,           "scheduleFrequencyUnit",           Int,           _,                                     0)
class BasePamEntry : public Record {
    QV_RECORD(BasePamEntry, Record, QV_FIELDS_BasePamEntry)
};

} // namespace models
