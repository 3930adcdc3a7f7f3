#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/credentials/PasswordListItem.h"
#include "models/ostrel/SensitiveItem.h"

namespace models {

// The sensitive part of a server entry's resolved data. The server may fill either
// user-name key; callers take "userName" when it is not empty, else "username".
#define QV_FIELDS_PartialConnectionData(X) \
    X(passwords,    setPasswords,    "passwords",    RecordList,    PasswordListItem,                      0) \
    X(passwordItem, setPasswordItem, "passwordItem", Record,        SensitiveItem,                         0) \
    X(userName,     setUserName,     "userName",     Text,          _,                                     0) \
    X(username,     setUsername,     "username",     Text,          _,                                     0)
class PartialConnectionData : public Record {
    QV_RECORD(PartialConnectionData, Record, QV_FIELDS_PartialConnectionData)

public:
    // "userName" when it is not empty, else "username".
    QString effectiveUserName() const;
};

} // namespace models
