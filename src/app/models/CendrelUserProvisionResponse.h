#pragma once

#include "models/RecordMacros.h"

namespace models {

// The identity service's answer when asked for a user's public key (Base64 text).
#define QV_FIELDS_CendrelUserProvisionResponse(X)                                                                  \
    X(userId, setUserId, "userId", Text, _, 0)                                                                     \
    X(pubkey, setPubkey, "pubkey", Text, _, 0)
class CendrelUserProvisionResponse : public Record {
    QV_RECORD(CendrelUserProvisionResponse, Record, QV_FIELDS_CendrelUserProvisionResponse)

public:
    // "User id: <id> pubKey: <key>", an absent value shown as "null".
    QString toString() const;
};

} // namespace models
