#pragma once

#include "models/RecordMacros.h"

namespace models {

// One alarm code of a data entry ("Alarms").
#define QV_FIELDS_DataEntryAlarmValue(X) \
    X(alarmCode,         setAlarmCode,         "AlarmCode",         Text,    _, Resolve|Secret) \
    X(employee,          setEmployee,          "Employee",          Text,    _, Resolve) \
    X(employeeCode,      setEmployeeCode,      "EmployeeCode",      Text,    _, Resolve) \
    X(isProtected,       setIsProtected,       "IsProtected",       Bool,    _, 0) \
    X(note,              setNote,              "Note",              Text,    _, Resolve) \
    X(safeAlarmCode,     setSafeAlarmCode,     "SafeAlarmCode",     Text,    _, Resolve|Secret) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0)

class DataEntryAlarmValue : public Record {
    QV_RECORD(DataEntryAlarmValue, Record, QV_FIELDS_DataEntryAlarmValue)
};

} // namespace models
