#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"
#include "models/enums/ControlRConnectionMode.h"

namespace models {

// A web console: the web record plus its own block, written after the web keys. Its
// search and its twin look at its own rows only.
#define QV_FIELDS_ControlRConnection(X) \
    X(deviceID,             setDeviceID,              "DeviceID",             Text, _,                      Search | Resolve) \
    X(host,                 setHost,                  "Host",                 Text, _,                      Search | Resolve) \
    X(mode,                 setMode,                  "Mode",                 Enum, ControlRConnectionMode, 0) \
    X(passwordControlId,    setPasswordControlId,     "PasswordControlId",    Text, _,                      Search | Resolve) \
    X(submitControlId,      setSubmitControlId,       "SubmitControlId",      Text, _,                      Search | Resolve) \
    X(useMyAccountSettings, setUseMyAccountSettings,  "UseMyAccountSettings", Bool, _,                      0) \
    X(userNameControlId,    setUserNameControlId,     "UserNameControlId",    Text, _,                      Search | Resolve)

class ControlRConnection : public WebConnection {
    QV_RECORD(ControlRConnection, WebConnection, QV_FIELDS_ControlRConnection)
};

} // namespace models
