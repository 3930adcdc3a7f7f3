#pragma once

#include "models/RecordMacros.h"

namespace models {

// One computer that depends on a privileged account. Its only key is "ComputerName":
// an "UnknownProperties" of the input is dropped.
#define QV_FIELDS_DependantComputer(X) \
    X(computerName, setComputerName, "ComputerName", Text, _, Resolve)

class DependantComputer : public Record {
    QV_RECORD(DependantComputer, Record, QV_FIELDS_DependantComputer)
};

} // namespace models
