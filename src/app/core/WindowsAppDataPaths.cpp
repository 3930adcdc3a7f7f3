#include "core/WindowsAppDataPaths.h"

#include "core/AppPaths.h"

QString WindowsAppDataPaths::legacyRoamingDirectory() { return AppPaths::legacyRoamingDir(); }
QString WindowsAppDataPaths::currentRoamingDirectory() { return AppPaths::roamingDir(); }
QString WindowsAppDataPaths::legacyLocalDirectory() { return AppPaths::legacyApplicationSupportDir(); }
QString WindowsAppDataPaths::currentLocalDirectory() { return AppPaths::applicationSupportDir(); }
QString WindowsAppDataPaths::legacyProgramDataDirectory() { return AppPaths::legacyProgramDataDir(); }
QString WindowsAppDataPaths::currentProgramDataDirectory() { return AppPaths::programDataDir(); }
