#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/pam/PamJitConnection.h"

namespace models {

// A named bundle of authorized groups, tied to entries.
#define QV_FIELDS_PamJitPrivilegeSet(X) \
    X(connectionIds,    setConnectionIds,    "ConnectionIds",    RecordList, PamJitConnection, Resolve) \
    X(groupExternalIds, setGroupExternalIds, "GroupExternalIds", TextList,   _,                0) \
    X(privilegeSetName, setPrivilegeSetName, "PrivilegeSetName", Text,       _,                Resolve)

class PamJitPrivilegeSet : public Record {
    QV_RECORD(PamJitPrivilegeSet, Record, QV_FIELDS_PamJitPrivilegeSet)
};

} // namespace models
