#pragma once

#include <QCoroTask>
#include <QString>

#include <filesystem>
#include <functional>

// Moves the data of older versions ("Atelion" folders) to the current folders at
// the very start of the program, before the log file exists. What happens is noted
// in a small pending log inside the current folder and replayed into the
// application log later in the start-up.
class WindowsAppDataMigrationHelper {
public:
    static inline const QString kMarkerFileName = QStringLiteral(".tamsel_app_data_migration.json");
    static inline const QString kPendingLogFileName = QStringLiteral(".tamsel_app_data_migration.log");

    // Roaming first, then local. Never fails.
    static QCoro::Task<> migrateIfNeeded();
    // Replays and deletes the pending logs of the current roaming, then local folder. Never fails.
    static QCoro::Task<> replayPendingLogs();

    // One folder; exposed for the start-up code and tests.
    static void migrateDirectory(const QString& currentPath, const QString& legacyPath, const QString& storageName);
    static void replayLog(const QString& folder);
    static bool containsUserData(const QString& folder);

    // Test seam: the rename used to move a folder in one step (std::filesystem::rename by default).
    using RenameFn = std::function<void(const std::filesystem::path&, const std::filesystem::path&)>;
    static void setRenameForTests(RenameFn fn);
};
