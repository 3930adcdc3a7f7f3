#pragma once

#include "models/BaseConnection.h"

namespace models {

// Settings of an add-on session. Held under "AddOn" (of an entry and of the VPN records).
#define QV_FIELDS_AddOnConnection(X) \
    X(compressedProperties, setCompressedProperties, "CompressedProperties", Text,     _, Resolve) \
    X(domain,               setDomain,               "Domain",               Text,     _, Resolve) \
    X(fields,               setFields,               "Fields",               TextList, _, 0) \
    X(host,                 setHost,                 "Host",                 Text,     _, Resolve) \
    X(password,             setPassword,             "Password",             Text,     _, Secret | Resolve) \
    X(port,                 setPort,                 "Port",                 Int,      _, 0) \
    X(properties,           setProperties,           "Properties",           Text,     _, Resolve) \
    X(safePassword,         setSafePassword,         "SafePassword",         Text,     _, Secret | Resolve) \
    X(userName,             setUserName,             "UserName",             Text,     _, Resolve)

class AddOnConnection : public BaseConnection {
    QV_RECORD(AddOnConnection, BaseConnection, QV_FIELDS_AddOnConnection)
};

} // namespace models
