#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/HeartbeatFrequencyUnit.h"
#include "models/enums/HeartbeatScheduleMode.h"

namespace models {

// The heartbeat schedule of an account, provider or lifecycle policy. The twin carries nothing.
#define QV_FIELDS_PamHeartbeatInfo(X) \
    X(scheduleAtDateTime,    setScheduleAtDateTime,    "ScheduleAtDateTime",    DateTime, _,                      0) \
    X(scheduleFrequency,     setScheduleFrequency,     "ScheduleFrequency",     Int,      _,                      0) \
    X(scheduleFrequencyUnit, setScheduleFrequencyUnit, "ScheduleFrequencyUnit", Enum,     HeartbeatFrequencyUnit, 0) \
    X(scheduleMode,          setScheduleMode,          "ScheduleMode",          Enum,     HeartbeatScheduleMode,  0) \
    X(isEmpty,               setIsEmpty,               "IsEmpty",               Bool,     _,                      0)

class PamHeartbeatInfo : public Record {
    QV_RECORD(PamHeartbeatInfo, Record, QV_FIELDS_PamHeartbeatInfo)
};

} // namespace models
