#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/credentials/PasskeyOtherUI.h"
#include "models/ostrel/SensitiveItem.h"

namespace models {

// A passkey held by a credential, as a server search hit carries it. A new passkey holds an
// empty display record and an empty private-key item; a read one leaves them unset when the
// server sends none. The private key is a secret.
#define QV_FIELDS_CredentialPasskey(X) \
    X(passkeyOtherUI,    setPasskeyOtherUI,    "passkeyOtherUI",    Record,        PasskeyOtherUI,                        0) \
    X(passkeyPrivateKey, setPasskeyPrivateKey, "passkeyPrivateKey", Record,        SensitiveItem,                         0) \
    X(passkeyRpID,       setPasskeyRpID,       "passkeyRpID",       Text,          _,                                     0) \
    X(passkeyID,         setPasskeyID,         "passkeyID",         Text,          _,                                     0) \
    X(passkeySignCount,  setPasskeySignCount,  "passkeySignCount",  Int,           _,                                     0) \
    X(passkeyUserHandle, setPasskeyUserHandle, "passkeyUserHandle", Text,          _,                                     0)
class CredentialPasskey : public Record {
    QV_RECORD(CredentialPasskey, Record, QV_FIELDS_CredentialPasskey)
};

} // namespace models
