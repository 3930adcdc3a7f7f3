#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/RadminColor.h"
#include "models/enums/RadminMode.h"
#include "models/enums/RadminScreenMode.h"

namespace models {

#define QV_FIELDS_RadminConnection(X) \
    X(color,              setColor,              "Color",               Enum,  RadminColor,       0) \
    X(domain,             setDomain,             "Domain",              Text,  _,                 Resolve) \
    X(fullscreen,         setFullscreen,         "Fullscreen",          Bool,  _,                 0) \
    X(host,               setHost,               "Host",                Text,  _,                 Resolve) \
    X(mode,               setMode,               "Mode",                Enum,  RadminMode,        0) \
    X(password,           setPassword,           "Password",            Text,  _,                 Secret | Resolve) \
    X(phonebookFileName,  setPhonebookFileName,  "PhonebookFileName",   Text,  _,                 Resolve) \
    X(safePassword,       setSafePassword,       "SafePassword",        Text,  _,                 Secret | Resolve) \
    X(screenMode,         setScreenMode,         "ScreenMode",          Enum,  RadminScreenMode,  0) \
    X(through,            setThrough,            "Through",             Text,  _,                 Resolve) \
    X(usePhoneBookFile,   setUsePhoneBookFile,   "UsePhoneBookFile",    Bool,  _,                 0) \
    X(username,           setUsername,           "Username",            Text,  _,                 Resolve)

class RadminConnection : public BaseConnection {
    QV_RECORD(RadminConnection, BaseConnection, QV_FIELDS_RadminConnection)
};

} // namespace models
