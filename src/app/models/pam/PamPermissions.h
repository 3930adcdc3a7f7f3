#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/AllowCheckoutOwnerAsApproverOptions.h"

namespace models {

// The rights of the current user on a privileged account. "UnknownProperties" is an ordinary key
// here and comes last. The twin carries nothing.
#define QV_FIELDS_PamPermissions(X) \
    X(canApproveCheckoutRequest, setCanApproveCheckoutRequest, "CanApproveCheckoutRequest", Bool,    _,                                   0) \
    X(canApproveOwnCheckout,     setCanApproveOwnCheckout,     "CanApproveOwnCheckout",     Enum,    AllowCheckoutOwnerAsApproverOptions, 0) \
    X(canCheckout,               setCanCheckout,               "CanCheckout",               Bool,    _,                                   0) \
    X(canExecuteSensitiveData,   setCanExecuteSensitiveData,   "CanExecuteSensitiveData",   Bool,    _,                                   0) \
    X(canForceCheckin,           setCanForceCheckin,           "CanForceCheckin",           Bool,    _,                                   0) \
    X(canReadAccount,            setCanReadAccount,            "CanReadAccount",            Bool,    _,                                   0) \
    X(canReadLog,                setCanReadLog,                "CanReadLog",                Bool,    _,                                   0) \
    X(canReadSensitiveData,      setCanReadSensitiveData,      "CanReadSensitiveData",      Bool,    _,                                   0) \
    X(canRotateSensitiveData,    setCanRotateSensitiveData,    "CanRotateSensitiveData",    Bool,    _,                                   0) \
    X(unknownProperties,         setUnknownProperties,         "UnknownProperties",         RawList, _,                                   0)

class PamPermissions : public Record {
    QV_RECORD(PamPermissions, Record, QV_FIELDS_PamPermissions)
};

} // namespace models
