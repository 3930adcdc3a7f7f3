#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/HeartbeatMode.h"
#include "models/enums/PasswordResetManualMode.h"
#include "models/pam/PamCheckInActionInfo.h"
#include "models/pam/PamHeartbeatInfo.h"
#include "models/pam/PamPasswordResetInfo.h"
#include "models/pam/PamPasswordTemplateInfo.h"
#include "models/pam/PamPropagationInfo.h"

namespace models {

// An account lifecycle policy: password resets, template, heartbeat, propagation and check-in.
#define QV_FIELDS_AccountLifecyclePolicy(X) \
    X(checkInAction,           setCheckInAction,           "CheckInAction",           Record, PamCheckInActionInfo,    Resolve) \
    X(heartbeat,               setHeartbeat,               "Heartbeat",               Record, PamHeartbeatInfo,        Resolve) \
    X(heartbeatMode,           setHeartbeatMode,           "HeartbeatMode",           Enum,   HeartbeatMode,           0) \
    X(id,                      setId,                      "ID",                      Text,   _,                       Resolve) \
    X(isBuiltIn,               setIsBuiltIn,               "IsBuiltIn",               Bool,   _,                       0) \
    X(isDefault,               setIsDefault,               "IsDefault",               Bool,   _,                       0) \
    X(name,                    setName,                    "Name",                    Text,   _,                       Resolve) \
    X(passwordReset,           setPasswordReset,           "PasswordReset",           Record, PamPasswordResetInfo,    Resolve) \
    X(passwordResetManualMode, setPasswordResetManualMode, "PasswordResetManualMode", Enum,   PasswordResetManualMode, 0) \
    X(passwordTemplate,        setPasswordTemplate,        "PasswordTemplate",        Record, PamPasswordTemplateInfo, Resolve) \
    X(propagation,             setPropagation,             "Propagation",             Record, PamPropagationInfo,      Resolve) \
    X(isEmpty,                 setIsEmpty,                 "IsEmpty",                 Bool,   _,                       0)

class AccountLifecyclePolicy : public Record {
    QV_RECORD(AccountLifecyclePolicy, Record, QV_FIELDS_AccountLifecyclePolicy)
};

} // namespace models
