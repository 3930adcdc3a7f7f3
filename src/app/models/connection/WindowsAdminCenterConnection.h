#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"

namespace models {

// A web console: the web record plus its own block, written after the web keys. Its
// search and its twin look at its own rows only.
#define QV_FIELDS_WindowsAdminCenterConnection(X) \
    X(url, setUrl,  "Url", Text, _, Search | Resolve)

class WindowsAdminCenterConnection : public WebConnection {
    QV_RECORD(WindowsAdminCenterConnection, WebConnection, QV_FIELDS_WindowsAdminCenterConnection)
};

} // namespace models
