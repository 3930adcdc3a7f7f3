#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// A region in which a new cloud data source can be created, as the maker's account
// service lists it: its id, whether it is public, its name ("eu_west") and the address
// of its cloud server.
#define QV_FIELDS_Region(X)                                                                                       \
    X(id, setId, "id", Int, _, 0)                                                                                 \
    X(isPublic, setIsPublic, "isPublic", Bool, _, 0)                                                              \
    X(name, setName, "name", Text, _, 0)                                                                          \
    X(varnexServerUrl, setVarnexServerUrl, "varnexServerUrl", Text, _, 0)
class Region : public Record {
    QV_RECORD(Region, Record, QV_FIELDS_Region)
};

} // namespace models
