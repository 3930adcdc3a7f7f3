#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/DayOfWeek.h"
#include "models/enums/PamResetPasswordFrequencyUnit.h"
#include "models/enums/RecurrenceMode.h"
#include "models/enums/RecurrencePosition.h"
#include "models/enums/ResetPasswordScheduleMode.h"

namespace models {

// The schedule of automatic password resets. The twin carries nothing.
#define QV_FIELDS_PamPasswordResetInfo(X) \
    X(dayOfWeek,             setDayOfWeek,             "DayOfWeek",             Enum,     DayOfWeek,                     0) \
    X(daysOfWeek,            setDaysOfWeek,            "DaysOfWeek",            EnumList, DayOfWeek,                     0) \
    X(endDate,               setEndDate,               "EndDate",               DateTime, _,                             0) \
    X(everyX,                setEveryX,                "EveryX",                Int,      _,                             0) \
    X(position,              setPosition,              "Position",              Enum,     RecurrencePosition,            0) \
    X(recurrenceMode,        setRecurrenceMode,        "RecurrenceMode",        Enum,     RecurrenceMode,                0) \
    X(scheduleAtDateTime,    setScheduleAtDateTime,    "ScheduleAtDateTime",    DateTime, _,                             0) \
    X(scheduleFrequency,     setScheduleFrequency,     "ScheduleFrequency",     Int,      _,                             0) \
    X(scheduleFrequencyUnit, setScheduleFrequencyUnit, "ScheduleFrequencyUnit", Enum,     PamResetPasswordFrequencyUnit, 0) \
    X(scheduleMode,          setScheduleMode,          "ScheduleMode",          Enum,     ResetPasswordScheduleMode,     0) \
    X(startDate,             setStartDate,             "StartDate",             DateTime, _,                             0) \
    X(startDateTimeUtc,      setStartDateTimeUtc,      "StartDateTimeUtc",      DateTime, _,                             0) \
    X(version,               setVersion,               "Version",               Int,      _,                             0) \
    X(isEmpty,               setIsEmpty,               "IsEmpty",               Bool,     _,                             0)

class PamPasswordResetInfo : public Record {
    QV_RECORD(PamPasswordResetInfo, Record, QV_FIELDS_PamPasswordResetInfo)
};

} // namespace models
