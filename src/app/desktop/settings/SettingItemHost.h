#pragma once

#include "core/SettingSection.h"

#include <QString>

#include <optional>

// What a settings row needs of the settings screen: the search text, and the steps that
// lead from a search result to its setting. The settings controller and the
// highlighted-setting holder implement it.
class SettingItemHost {
public:
    virtual ~SettingItemHost() = default;

    // The text typed in the settings search.
    virtual QString settingsSearchText() const = 0;
    // Turns the search off, empties the result rows and the search field.
    virtual void clearSearchResults() = 0;
    virtual void setSelectedSection(SettingSection section) = 0;
    // Null selects no notification application.
    virtual void setSelectedNotificationAppId(const std::optional<QString>& appId) = 0;
    // Shows the setting highlighted a moment later, and clears the highlight after a while.
    virtual void setHighlightIdentifier(const QString& identifier) = 0;
};
