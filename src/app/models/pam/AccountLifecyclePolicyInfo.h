#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/AccountLifecyclePolicyMode.h"
#include "models/pam/AccountLifecyclePolicy.h"

namespace models {

// Where the account lifecycle policy comes from, and the policy when the server sends it.
#define QV_FIELDS_AccountLifecyclePolicyInfo(X) \
    X(policy,     setPolicy,     "Policy",     Record, AccountLifecyclePolicy,     Resolve) \
    X(policyID,   setPolicyID,   "PolicyID",   Text,   _,                          Resolve) \
    X(policyMode, setPolicyMode, "PolicyMode", Enum,   AccountLifecyclePolicyMode, 0) \
    X(isEmpty,    setIsEmpty,    "IsEmpty",    Bool,   _,                          0)

class AccountLifecyclePolicyInfo : public Record {
    QV_RECORD(AccountLifecyclePolicyInfo, Record, QV_FIELDS_AccountLifecyclePolicyInfo)
};

} // namespace models
