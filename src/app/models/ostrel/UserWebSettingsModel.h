#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/WebTheme.h"
#include "models/ostrel/UserSharedSettings.h"

namespace models {

// The signed-in server user's web interface settings. "cacheID" and "theme" must be present;
// a theme other than the three names (in any other spelling) reads, and is written, as
// "default". A settings record built in code comes from create().
#define QV_FIELDS_UserWebSettingsModel(X) \
    X(cacheID,                       setCacheID,                       "cacheID",                       Text,   _,                  0) \
    X(trevalkConnectionMode,         setTrevalkConnectionMode,         "trevalkConnectionMode",         Int,    _,                  0) \
    X(defaultPageSize,               setDefaultPageSize,               "defaultPageSize",               Int,    _,                  0) \
    X(customDateFormat,              setCustomDateFormat,              "customDateFormat",              Text,   _,                  0) \
    X(customTimeFormat,              setCustomTimeFormat,              "customTimeFormat",              Text,   _,                  0) \
    X(navigationPage,                setNavigationPage,                "navigationPage",                Int,    _,                  0) \
    X(dateTimeFormatMode,            setDateTimeFormatMode,            "dateTimeFormatMode",            Int,    _,                  0) \
    X(showRepositoryImageInTreeView, setShowRepositoryImageInTreeView, "showRepositoryImageInTreeView", Bool,   _,                  0) \
    X(userInterfaceProfile,          setUserInterfaceProfile,          "userInterfaceProfile",          Int,    _,                  0) \
    X(sharedSettings,                setSharedSettings,                "sharedSettings",                Record, UserSharedSettings, 0) \
    X(theme,                         setTheme,                         "theme",                         Enum,   WebTheme,           ByName|Lenient|Defaulted)
class UserWebSettingsModel : public Record {
    QV_RECORD(UserWebSettingsModel, Record, QV_FIELDS_UserWebSettingsModel)

public:
    // A new settings record: a new lower-case random cache id, navigation page 0, no
    // interface profile, default shared settings and the default theme.
    static UserWebSettingsModel create();
    // The theme by its name: one of "default", "light", "dark".
    QString themeName() const;
    // Keeps a valid name; anything else, none included, becomes "default".
    void setThemeName(const std::optional<QString>& name);
};

} // namespace models
