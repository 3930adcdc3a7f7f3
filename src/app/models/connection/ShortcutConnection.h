#pragma once

#include "models/BaseConnection.h"

namespace models {

// A shortcut to another entry, with its own host and credential. Held under "Shortcut".
#define QV_FIELDS_ShortcutConnection(X) \
    X(domain,       setDomain,       "Domain",       Text, _, 0) \
    X(host,         setHost,         "Host",         Text, _, 0) \
    X(password,     setPassword,     "Password",     Text, _, Secret) \
    X(safePassword, setSafePassword, "SafePassword", Text, _, Secret) \
    X(sourceID,     setSourceID,     "SourceID",     Text, _, 0) \
    X(userName,     setUserName,     "UserName",     Text, _, 0)

class ShortcutConnection : public BaseConnection {
    QV_RECORD(ShortcutConnection, BaseConnection, QV_FIELDS_ShortcutConnection)
};

} // namespace models
