#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/AllowCheckoutOwnerAsApproverOptions.h"
#include "models/enums/ApproverOptions.h"
#include "models/enums/CheckoutApprovalMode.h"
#include "models/enums/CheckoutMFAMode.h"
#include "models/enums/CheckoutReasonMode.h"
#include "models/enums/CheckoutTicketNumberMode.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/PamCheckoutMode.h"

namespace models {

// The settings of a check-out policy, in the entry settings' PascalCase form. The twin carries the
// name only.
#define QV_FIELDS_PamCheckoutPolicy(X) \
    X(allowCheckoutExtensions,      setAllowCheckoutExtensions,      "AllowCheckoutExtensions",      Enum, DefaultBoolean,                      0) \
    X(allowCheckoutOwnerAsApprover, setAllowCheckoutOwnerAsApprover, "AllowCheckoutOwnerAsApprover", Enum, AllowCheckoutOwnerAsApproverOptions, 0) \
    X(checkoutApprovalMode,         setCheckoutApprovalMode,         "CheckoutApprovalMode",         Enum, CheckoutApprovalMode,                0) \
    X(checkoutMFAMode,              setCheckoutMFAMode,              "CheckoutMFAMode",              Enum, CheckoutMFAMode,                     0) \
    X(checkoutMode,                 setCheckoutMode,                 "CheckoutMode",                 Enum, PamCheckoutMode,                     0) \
    X(checkoutReasonMode,           setCheckoutReasonMode,           "CheckoutReasonMode",           Enum, CheckoutReasonMode,                  0) \
    X(checkoutTicketNumberMode,     setCheckoutTicketNumberMode,     "CheckoutTicketNumberMode",     Enum, CheckoutTicketNumberMode,            0) \
    X(checkoutTime,                 setCheckoutTime,                 "CheckoutTime",                 Int,  _,                                   0) \
    X(enableMfa,                    setEnableMfa,                    "EnableMfa",                    Bool, _,                                   0) \
    X(id,                           setId,                           "ID",                           Text, _,                                   0) \
    X(includeAdminsAsApprovers,     setIncludeAdminsAsApprovers,     "IncludeAdminsAsApprovers",     Enum, ApproverOptions,                     0) \
    X(includeManagersAsApprovers,   setIncludeManagersAsApprovers,   "IncludeManagersAsApprovers",   Enum, ApproverOptions,                     0) \
    X(isApprovalRequired,           setIsApprovalRequired,           "IsApprovalRequired",           Bool, _,                                   0) \
    X(isCheckoutRequired,           setIsCheckoutRequired,           "IsCheckoutRequired",           Bool, _,                                   0) \
    X(isDefault,                    setIsDefault,                    "IsDefault",                    Bool, _,                                   0) \
    X(isExtensionAllowed,           setIsExtensionAllowed,           "IsExtensionAllowed",           Bool, _,                                   0) \
    X(isExtensionApprovalRequired,  setIsExtensionApprovalRequired,  "IsExtensionApprovalRequired",  Bool, _,                                   0) \
    X(isMfaMandatory,               setIsMfaMandatory,               "IsMfaMandatory",               Bool, _,                                   0) \
    X(isOwnerAsApproverAllowed,     setIsOwnerAsApproverAllowed,     "IsOwnerAsApproverAllowed",     Bool, _,                                   0) \
    X(isReasonMandatory,            setIsReasonMandatory,            "IsReasonMandatory",            Bool, _,                                   0) \
    X(isTicketNumberMandatory,      setIsTicketNumberMandatory,      "IsTicketNumberMandatory",      Bool, _,                                   0) \
    X(maxCheckoutTime,              setMaxCheckoutTime,              "MaxCheckoutTime",              Int,  _,                                   0) \
    X(maxExtensionTime,             setMaxExtensionTime,             "MaxExtensionTime",             Int,  _,                                   0) \
    X(name,                         setName,                         "Name",                         Text, _,                                   Resolve) \
    X(requireApprovalForExtensions, setRequireApprovalForExtensions, "RequireApprovalForExtensions", Enum, CheckoutApprovalMode,                0) \
    X(terminateSessionsOnCheckIn,   setTerminateSessionsOnCheckIn,   "TerminateSessionsOnCheckIn",   Enum, DefaultBoolean,                      0)

class PamCheckoutPolicy : public Record {
    QV_RECORD(PamCheckoutPolicy, Record, QV_FIELDS_PamCheckoutPolicy)
};

} // namespace models
