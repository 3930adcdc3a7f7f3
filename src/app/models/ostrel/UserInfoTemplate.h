#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// A user template of a server data source's settings.
#define QV_FIELDS_UserInfoTemplate(X) \
    X(hasUserVaultAccess, setHasUserVaultAccess, "hasUserVaultAccess", Bool, _, 0) \
    X(isEmpty,            setIsEmpty,            "isEmpty",            Bool, _, 0) \
    X(usageProfile,       setUsageProfile,       "usageProfile",       Int,  _, 0)
class UserInfoTemplate : public Record {
    QV_RECORD(UserInfoTemplate, Record, QV_FIELDS_UserInfoTemplate)
};

} // namespace models
