#pragma once

#include "models/BaseConnection.h"

namespace models {

// A shortcut to another entry, with its own host and credential. Held under "Shortcut".
#define QV_FIELDS_ShortcutConnection(X) \
    X(domain,       setDomain,       "Domain",       Text, _, Resolve) \
    X(host,         setHost,         "Host",         Text, _, Resolve) \
    X(password,     setPassword,     "Password",     Text, _, Secret | Resolve) \
    X(safePassword, setSafePassword, "SafePassword", Text, _, Secret | Resolve) \
    X(sourceID,     setSourceID,     "SourceID",     Text, _, Resolve) \
    X(userName,     setUserName,     "UserName",     Text, _, Resolve)

class ShortcutConnection : public BaseConnection {
    QV_RECORD(ShortcutConnection, BaseConnection, QV_FIELDS_ShortcutConnection)
};

} // namespace models
