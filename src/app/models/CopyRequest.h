#pragma once

#include "models/Entry.h"
#include "models/RecordMacros.h"

namespace models {

// One entry to create at the destination of a copy or a move, with the id of the
// source entry it stands for. Only written, every key, nulls included.
#define QV_FIELDS_EntryRequest(X)                                                                                  \
    X(originalId, setOriginalId, "originalId", Text, _, 0)                                                         \
    X(entry, setEntry, "entry", Record, ::models::Entry, 0)
class EntryRequest : public Record {
    QV_RECORD(EntryRequest, Record, QV_FIELDS_EntryRequest)
};

// The body of a copy (and, with the same keys, of a move): the entry the user chose and
// the entries below it.
#define QV_FIELDS_CopyRequest(X)                                                                                   \
    X(destinationVaultId, setDestinationVaultId, "destinationVaultId", Text, _, 0)                                 \
    X(sourceVaultId, setSourceVaultId, "sourceVaultId", Text, _, 0)                                                \
    X(mainEntryRequest, setMainEntryRequest, "mainEntryRequest", Record, EntryRequest, 0)                          \
    X(destinationEntryRequests, setDestinationEntryRequests, "destinationEntryRequests", RecordList, EntryRequest, 0)
class CopyRequest : public Record {
    QV_RECORD(CopyRequest, Record, QV_FIELDS_CopyRequest)

    bool isSameVault() const { return sourceVaultId() == destinationVaultId(); }
};

class MoveRequest : public Record {
    QV_RECORD(MoveRequest, Record, QV_FIELDS_CopyRequest)
};

// The entry keys of the request's entry metadata removed, in place.
void clearEntryKeys(EntryRequest* request);

// The keys of every carried entry's metadata removed, in place: a copy or a move never
// sends an entry key.
template <class Request>
void clearEntryKeys(Request& request)
{
    clearEntryKeys(request.mainEntryRequest());
    if (RecordList* list = request.destinationEntryRequests())
        for (auto& box : *list)
            clearEntryKeys(box.template as<EntryRequest>());
}

} // namespace models
