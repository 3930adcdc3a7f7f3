#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"
#include "models/enums/LogMeInMode.h"

namespace models {

// A web console: the web record plus its own block, written after the web keys. Its
// search and its twin look at its own rows only.
#define QV_FIELDS_LogMeInConnection(X) \
    X(dashboardCredentialConnectionID, setDashboardCredentialConnectionID,  "DashboardCredentialConnectionID", Text, _,           Search | Resolve) \
    X(dashboardEmail,                  setDashboardEmail,                   "DashboardEmail",                  Text, _,           Search | Resolve) \
    X(dashboardHostUrl,                setDashboardHostUrl,                 "DashboardHostUrl",                Text, _,           Search | Resolve) \
    X(dashboardPassword,               setDashboardPassword,                "DashboardPassword",               Text, _,           Secret | Resolve) \
    X(mode,                            setMode,                             "Mode",                            Enum, LogMeInMode, 0) \
    X(passwordControlId,               setPasswordControlId,                "PasswordControlId",               Text, _,           Search | Resolve) \
    X(rssChannel,                      setRssChannel,                       "RssChannel",                      Text, _,           Search | Resolve) \
    X(rssImportName,                   setRssImportName,                    "RssImportName",                   Text, _,           Search | Resolve) \
    X(rssUrl,                          setRssUrl,                           "RssUrl",                          Text, _,           Secret | Resolve) \
    X(safePasswordDashboard,           setSafePasswordDashboard,            "SafePasswordDashboard",           Text, _,           Secret | Resolve) \
    X(safeRssUrl,                      setSafeRssUrl,                       "SafeRssUrl",                      Text, _,           Secret | Resolve) \
    X(submitControlId,                 setSubmitControlId,                  "SubmitControlId",                 Text, _,           Search | Resolve) \
    X(submitWithoutUserName,           setSubmitWithoutUserName,            "SubmitWithoutUserName",           Bool, _,           0) \
    X(url,                             setUrl,                              "Url",                             Text, _,           Search | Resolve) \
    X(userNameControlId,               setUserNameControlId,                "UserNameControlId",               Text, _,           Search | Resolve)

class LogMeInConnection : public WebConnection {
    QV_RECORD(LogMeInConnection, WebConnection, QV_FIELDS_LogMeInConnection)
};

} // namespace models
