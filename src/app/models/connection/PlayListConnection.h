#pragma once

#include "models/BaseConnection.h"
#include "models/enums/DataSourceConnectionSource.h"
#include "models/connection/ConnectionPlayList.h"

namespace models {

// A play list: entries opened one after another. Held under "PlayList".
#define QV_FIELDS_PlayListConnection(X) \
    X(connectionPlayList,         setConnectionPlayList,         "ConnectionPlayList",         Record, ConnectionPlayList,         Resolve) \
    X(dataSourceConnectionSource, setDataSourceConnectionSource, "DataSourceConnectionSource", Enum,   DataSourceConnectionSource, 0)

class PlayListConnection : public BaseConnection {
    QV_RECORD(PlayListConnection, BaseConnection, QV_FIELDS_PlayListConnection)
};

} // namespace models
