#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

enum class LogLevel { debug, info, warning, error };

// The application's one log file, "logs__windows__.txt" in the application-support
// folder. Records are appended whole, in the order they are written, through one
// open handle; writers on other threads are serialised too. Never pass a secret in
// a message.
class LogHelper {
public:
    static QString getFileName();
    static QString getLogFilePath();
    static bool logFileExist();

    // Creates the file with its first line when it does not exist.
    static bool createLogFile();
    // Opens the file for appending once (creating it first when it is missing).
    static void init();
    // Closes the file; the next write opens it again.
    static void dispose();

    // Appends one record; false when skipped (debug while advanced logging is off) or failed.
    static bool writeInLog(const QString& message, LogLevel level = LogLevel::error);
    // An info record, written only while advanced logging is on.
    static bool writeAdvanced(const QString& message);

    // The advanced-logging switch ("advancedLogging"); false until a source is installed
    // (early start-up) and whenever the source fails.
    static bool advancedLoggingEnabled();
    // Installed at start-up by the code that owns the preference store.
    static void setAdvancedLoggingSource(std::function<bool()> source);

    static QString levelName(LogLevel level);

    // --- For the settings screens ---------------------------------------------------

    // The file's path for a support mail; nullopt after the "file not found" dialog.
    static QCoro::Task<std::optional<QString>> getLogFile(QWidget* context);
    // Shows a copy of the file (in the temporary folder) in a text editor and returns
    // when the editor has ended. Throws std::runtime_error when no editor could show it.
    static QCoro::Task<> openLogFile(QWidget* context);
    // Deletes the file (after the user confirmed) and starts a new one.
    static QCoro::Task<> deleteLogFile(QWidget* context);

    // The program openLogFile starts with the copy's path; when it cannot run or fails,
    // the desktop's default application for text files is used.
    static void setTextEditorProgram(const QString& program);
};
