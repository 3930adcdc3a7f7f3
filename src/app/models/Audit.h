#pragma once

#include "models/RecordMacros.h"

namespace models {

// The creation and modification stamp that cloud records embed (entries, vaults,
// users, attachments, entry states ...). Only the keys that are set are written.
// "createdOn" and "modifiedOn" are carried through without being interpreted.
#define QV_FIELDS_Audit(X)                                                                                         \
    X(createdBy, setCreatedBy, "createdBy", Text, _, 0)                                                            \
    X(createdByUsername, setCreatedByUsername, "createdByUsername", Text, _, 0)                                    \
    X(createdDate, setCreatedDate, "createdDate", DateTime, _, 0)                                                  \
    X(createdOn, setCreatedOn, "createdOn", Int, _, 0)                                                             \
    X(modifiedBy, setModifiedBy, "modifiedBy", Text, _, 0)                                                         \
    X(modifiedByUsername, setModifiedByUsername, "modifiedByUsername", Text, _, 0)                                 \
    X(modifiedDate, setModifiedDate, "modifiedDate", DateTime, _, 0)                                               \
    X(modifiedOn, setModifiedOn, "modifiedOn", Int, _, 0)
class Audit : public Record {
    QV_RECORD(Audit, Record, QV_FIELDS_Audit)
};

} // namespace models
