#pragma once

#include <QString>

// The six data folders, older ("Atelion") and current, per kind of data.
// Roaming data maps to the XDG config home, local data to the XDG data home and
// machine-wide data to the ProgramData stand-in (see AppPaths). Nothing is created
// or checked here.
class WindowsAppDataPaths {
public:
    static QString legacyRoamingDirectory();
    static QString currentRoamingDirectory();
    static QString legacyLocalDirectory();
    static QString currentLocalDirectory();
    static QString legacyProgramDataDirectory();
    static QString currentProgramDataDirectory();
};
