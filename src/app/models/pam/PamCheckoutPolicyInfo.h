#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/CheckoutPolicyMode.h"
#include "models/pam/PamCheckoutPolicy.h"

namespace models {

// Where the check-out policy of an account or provider comes from, and the policy when the server
// sends it. Nothing here is evaluated on the client.
#define QV_FIELDS_PamCheckoutPolicyInfo(X) \
    X(policy,     setPolicy,     "Policy",     Record, PamCheckoutPolicy,  Resolve) \
    X(policyID,   setPolicyID,   "PolicyID",   Text,   _,                  Resolve) \
    X(policyMode, setPolicyMode, "PolicyMode", Enum,   CheckoutPolicyMode, 0)

class PamCheckoutPolicyInfo : public Record {
    QV_RECORD(PamCheckoutPolicyInfo, Record, QV_FIELDS_PamCheckoutPolicyInfo)
};

} // namespace models
