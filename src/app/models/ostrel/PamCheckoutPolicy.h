#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/AllowCheckoutOwnerAsApproverOptions.h"
#include "models/enums/ApproverOptions.h"
#include "models/enums/CheckoutApprovalMode.h"
#include "models/enums/CheckoutMFAMode.h"
#include "models/enums/CheckoutReasonMode.h"
#include "models/enums/CheckoutTicketNumberMode.h"
#include "models/enums/DefaultBoolean.h"

namespace models::server {

// The check-out policy of a privileged account as the server sends it (times in minutes).
// Every value may be absent; none has a default.
#define QV_FIELDS_PamCheckoutPolicy(X) \
    X(id,                           setId,                           "id",                           Text,          _,                                     0) \
    X(name,                         setName,                         "name",                         Text,          _,                                     0) \
    X(isDefault,                    setIsDefault,                    "isDefault",                    Bool,          _,                                     0) \
    X(checkoutMFAMode,              setCheckoutMFAMode,              "checkoutMFAMode",              Enum,          CheckoutMFAMode,                       0) \
    X(checkoutReasonMode,           setCheckoutReasonMode,           "checkoutReasonMode",           Enum,          CheckoutReasonMode,                    0) \
    X(checkoutApprovalMode,         setCheckoutApprovalMode,         "checkoutApprovalMode",         Enum,          CheckoutApprovalMode,                  0) \
    X(checkoutTime,                 setCheckoutTime,                 "checkoutTime",                 Int,           _,                                     0) \
    X(maxCheckoutTime,              setMaxCheckoutTime,              "maxCheckoutTime",              Int,           _,                                     0) \
    X(includeAdminsAsApprovers,     setIncludeAdminsAsApprovers,     "includeAdminsAsApprovers",     Enum,          ApproverOptions,                       0) \
    X(includeManagersAsApprovers,   setIncludeManagersAsApprovers,   "includeManagersAsApprovers",   Enum,          ApproverOptions,                       0) \
    X(allowCheckoutOwnerAsApprover, setAllowCheckoutOwnerAsApprover, "allowCheckoutOwnerAsApprover", Enum,          AllowCheckoutOwnerAsApproverOptions,   0) \
    X(checkoutTicketNumberMode,     setCheckoutTicketNumberMode,     "checkoutTicketNumberMode",     Enum,          CheckoutTicketNumberMode,              0) \
    X(allowCheckoutExtensions,      setAllowCheckoutExtensions,      "allowCheckoutExtensions",      Enum,          DefaultBoolean,                        0) \
    X(requireApprovalForExtensions, setRequireApprovalForExtensions, "requireApprovalForExtensions", Enum,          CheckoutApprovalMode,                  0) \
    X(maxExtensionTime,             setMaxExtensionTime,             "maxExtensionTime",             Int,           _,                                     0) \
    X(isExtensionAllowed,           setIsExtensionAllowed,           "isExtensionAllowed",           Bool,          _,                                     0)
class PamCheckoutPolicy : public Record {
    QV_RECORD(PamCheckoutPolicy, Record, QV_FIELDS_PamCheckoutPolicy)
};

} // namespace models::server
