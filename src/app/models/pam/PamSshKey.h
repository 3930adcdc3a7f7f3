#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// An SSH key pair of a privileged account, with the protected form of its private key.
#define QV_FIELDS_PamSshKey(X) \
    X(keyId,          setKeyId,          "KeyId",          Text, _, Resolve) \
    X(privateKey,     setPrivateKey,     "PrivateKey",     Text, _, Secret | Resolve) \
    X(publicKey,      setPublicKey,      "PublicKey",      Text, _, Resolve) \
    X(safePrivateKey, setSafePrivateKey, "SafePrivateKey", Text, _, Secret | Resolve)

class PamSshKey : public Record {
    QV_RECORD(PamSshKey, Record, QV_FIELDS_PamSshKey)
};

} // namespace models
