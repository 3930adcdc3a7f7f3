#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"
#include "models/enums/TeamViewerConsoleMode.h"

namespace models {

// A web console: the web record plus its own block, written after the web keys. Its
// search and its twin look at its own rows only.
#define QV_FIELDS_TeamViewerConsoleConnection(X) \
    X(mode,                   setMode,                    "Mode",                   Enum, TeamViewerConsoleMode, 0) \
    X(passwordControlId,      setPasswordControlId,       "PasswordControlId",      Text, _,                     Search | Resolve) \
    X(safeTeamViewerPassword, setSafeTeamViewerPassword,  "SafeTeamViewerPassword", Text, _,                     Secret | Resolve) \
    X(teamViewerId,           setTeamViewerId,            "TeamViewerId",           Text, _,                     Search | Resolve) \
    X(teamViewerPassword,     setTeamViewerPassword,      "TeamViewerPassword",     Text, _,                     Secret | Resolve) \
    X(userNameControlId,      setUserNameControlId,       "UserNameControlId",      Text, _,                     Search | Resolve)

class TeamViewerConsoleConnection : public WebConnection {
    QV_RECORD(TeamViewerConsoleConnection, WebConnection, QV_FIELDS_TeamViewerConsoleConnection)
};

} // namespace models
