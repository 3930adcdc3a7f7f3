#pragma once

#include "models/BaseConnection.h"

namespace models {

// The auto-fill settings of an entry, held under "Autofill".
#define QV_FIELDS_AutofillConnection(X) \
    X(className,    setClassName,    "ClassName",    Text, _, Resolve) \
    X(credentialID, setCredentialID, "CredentialID", Text, _, Resolve) \
    X(idPackage,    setIdPackage,    "IdPackage",    Text, _, Resolve) \
    X(quickAccess,  setQuickAccess,  "QuickAccess",  Bool, _, 0) \
    X(website,      setWebsite,      "Website",      Text, _, Resolve)

class AutofillConnection : public BaseConnection {
    QV_RECORD(AutofillConnection, BaseConnection, QV_FIELDS_AutofillConnection)
};

} // namespace models
