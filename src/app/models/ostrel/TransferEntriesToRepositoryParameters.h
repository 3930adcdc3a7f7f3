#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/TransferEntryIdentifier.h"

namespace models {

// The body that moves entries to another vault.
#define QV_FIELDS_TransferEntriesToRepositoryParameters(X) \
    X(entries,      setEntries,      "entries",      RecordList,    TransferEntryIdentifier,               0) \
    X(repositoryID, setRepositoryID, "repositoryID", Text,          _,                                     0)
class TransferEntriesToRepositoryParameters : public Record {
    QV_RECORD(TransferEntriesToRepositoryParameters, Record, QV_FIELDS_TransferEntriesToRepositoryParameters)
};

} // namespace models
