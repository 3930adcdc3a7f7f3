#pragma once

#include "models/BaseConnection.h"

namespace models {

// Settings of an add-on session. Held under "AddOn" (of an entry and of the VPN records).
#define QV_FIELDS_AddOnConnection(X) \
    X(compressedProperties, setCompressedProperties, "CompressedProperties", Text,     _, 0) \
    X(domain,               setDomain,               "Domain",               Text,     _, 0) \
    X(fields,               setFields,               "Fields",               TextList, _, 0) \
    X(host,                 setHost,                 "Host",                 Text,     _, 0) \
    X(password,             setPassword,             "Password",             Text,     _, Secret) \
    X(port,                 setPort,                 "Port",                 Int,      _, 0) \
    X(properties,           setProperties,           "Properties",           Text,     _, 0) \
    X(safePassword,         setSafePassword,         "SafePassword",         Text,     _, Secret) \
    X(userName,             setUserName,             "UserName",             Text,     _, 0)

class AddOnConnection : public BaseConnection {
    QV_RECORD(AddOnConnection, BaseConnection, QV_FIELDS_AddOnConnection)
};

} // namespace models
