#pragma once

// The pages of the global settings screen.
enum class SettingSection {
    Advanced,
    Connection,
    Desktop,
    Developer,
    Entries,
    General,
    Logs,
    Notifications,
    Security,
    StorageAndCache,
    UserPreferences,
    Atelion,
};
