#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/PamPrivilegedAccessRiskIdentifierType.h"

namespace models {

// A group, role or identity that a provider flags as a privileged-access risk.
#define QV_FIELDS_PamPrivilegedAccessRiskInfo(X) \
    X(id,             setId,             "ID",             Text, _,                                     0) \
    X(identifier,     setIdentifier,     "Identifier",     Text, _,                                     Resolve) \
    X(identifierType, setIdentifierType, "IdentifierType", Enum, PamPrivilegedAccessRiskIdentifierType, 0) \
    X(level,          setLevel,          "Level",          Int,  _,                                     0) \
    X(name,           setName,           "Name",           Text, _,                                     Resolve)

class PamPrivilegedAccessRiskInfo : public Record {
    QV_RECORD(PamPrivilegedAccessRiskInfo, Record, QV_FIELDS_PamPrivilegedAccessRiskInfo)
};

} // namespace models
