#pragma once

#include "models/RecordMacros.h"
#include "models/enums/OpenConnectionMode.h"

namespace models {

// One entry of a play list.
#define QV_FIELDS_ConnectionPlayListItem(X) \
    X(connectionID,       setConnectionID,       "ConnectionID",       Text,    _,                  0) \
    X(dataSourceID,       setDataSourceID,       "DataSourceID",       Text,    _,                  0) \
    X(groupMain,          setGroupMain,          "GroupMain",          Text,    _,                  Resolve) \
    X(index,              setIndex,              "Index",              Int,     _,                  0) \
    X(openConnectionMode, setOpenConnectionMode, "OpenConnectionMode", Enum,    OpenConnectionMode, 0) \
    X(repositoryID,       setRepositoryID,       "RepositoryID",       Text,    _,                  0) \
    X(unknownProperties,  setUnknownProperties,  "UnknownProperties",  RawList, _,                  0)

class ConnectionPlayListItem : public Record {
    QV_RECORD(ConnectionPlayListItem, Record, QV_FIELDS_ConnectionPlayListItem)
};

} // namespace models
