#pragma once

#include <QString>

#include <functional>

enum class LogLevel { debug, info, warning, error };

// The application's one log file, "logs__windows__.txt" in the application-support
// folder. Records are appended whole, in the order they are written, through one
// open handle. Never pass a secret in a message.
class LogHelper {
public:
    static QString getFileName();
    static QString getLogFilePath();
    static bool logFileExist();

    // Creates the file with its first line when it does not exist.
    static bool createLogFile();
    // Opens the file for appending once.
    static void init();
    // Closes the file; the next write opens it again.
    static void dispose();

    // Appends one record; false when skipped (debug while advanced logging is off) or failed.
    static bool writeInLog(const QString& message, LogLevel level = LogLevel::error);
    // An info record, written only while advanced logging is on.
    static bool writeAdvanced(const QString& message);

    // The advanced-logging switch; false until a source is installed (early start-up).
    static bool advancedLoggingEnabled();
    // Installed at start-up by the code that owns the preference store.
    static void setAdvancedLoggingSource(std::function<bool()> source);

    static QString levelName(LogLevel level);
};
