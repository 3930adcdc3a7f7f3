#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/BrovikListenerMode.h"

namespace models {

// A local listener of a gateway tunnel; "UnknownProperties" is its last row.
#define QV_FIELDS_BrovikListener(X) \
    X(bindAddr,          setBindAddr,           "BindAddr",          Text,    _,                  Resolve) \
    X(bindAddrHost,      setBindAddrHost,       "BindAddrHost",      Text,    _,                  Resolve) \
    X(bindAddrPort,      setBindAddrPort,       "BindAddrPort",      Int,     _,                  0) \
    X(description,       setDescription,        "Description",       Text,    _,                  Resolve) \
    X(mode,              setMode,               "Mode",              Enum,    BrovikListenerMode, 0) \
    X(target,            setTarget,             "Target",            Text,    _,                  Resolve) \
    X(unknownProperties, setUnknownProperties,  "UnknownProperties", RawList, _,                  0)

class BrovikListener : public Record {
    QV_RECORD(BrovikListener, Record, QV_FIELDS_BrovikListener)
};

} // namespace models
