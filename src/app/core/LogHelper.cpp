#include "core/LogHelper.h"

#include "core/AppPaths.h"
#include "core/AppUtils.h"
#include "core/Clock.h"
#include "core/DialogHelper.h"
#include "core/FlushbarHelper.h"

#include <QCoroProcess>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QtDebug>

#include <mutex>
#include <stdexcept>

namespace {
const QString kFrame = QString(37, QLatin1Char('='));

struct LogState {
    std::recursive_mutex mutex;
    QFile file;
    bool initialised = false;
    std::function<bool()> advancedSource;
    QString textEditor = QStringLiteral("xdg-open");
};

LogState& state()
{
    static LogState s;
    return s;
}

QCoro::Task<> showFileNotFound(QWidget* context)
{
    AtelionDialogOptions options;
    options.title = QStringLiteral("lblError");
    options.content = QStringLiteral("CannotFindTheLogFile");
    co_await DialogHelper::showAtelionDialog(context, std::move(options));
}

// Runs the program with the file and waits for it to end; false when it could not
// start, crashed or reported a failure.
QCoro::Task<bool> runTextEditor(QString program, QString file)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments({file});
    process.setStandardInputFile(QProcess::nullDevice());
    const bool started = co_await qCoro(process).start();
    if (!started) {
        co_return false;
    }
    co_await qCoro(process).waitForFinished(-1);
    co_return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
} // namespace

QString LogHelper::getFileName()
{
    return QStringLiteral("logs__windows__.txt");
}

QString LogHelper::getLogFilePath()
{
    return AppPaths::applicationSupportDir() + QLatin1Char('/') + getFileName();
}

bool LogHelper::logFileExist()
{
    return QFileInfo::exists(getLogFilePath());
}

bool LogHelper::createLogFile()
{
    std::lock_guard lock(state().mutex);
    const QString path = getLogFilePath();
    if (QFileInfo::exists(path)) {
        return true;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qWarning() << "Failed to create the log folder";
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qWarning() << "Failed to create the log file:" << f.errorString();
        return false;
    }
    if (f.write("TAMSEL Logs:\n") < 0) {
        qWarning() << "Failed to write the log file:" << f.errorString();
        return false;
    }
    return true;
}

void LogHelper::init()
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.initialised) {
        return;
    }
    s.initialised = true;
    if (!logFileExist()) {
        createLogFile();
    }
    s.file.setFileName(getLogFilePath());
    if (!s.file.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qWarning() << "Failed to open the log file:" << s.file.errorString();
    }
}

void LogHelper::dispose()
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.isOpen()) {
        s.file.close();
    }
    s.initialised = false;
}

QString LogHelper::levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::debug: return QStringLiteral("DEBUG");
    case LogLevel::info: return QStringLiteral("INFO");
    case LogLevel::warning: return QStringLiteral("WARNING");
    case LogLevel::error: return QStringLiteral("ERROR");
    }
    return QStringLiteral("ERROR");
}

bool LogHelper::writeInLog(const QString& message, LogLevel level)
{
    if (level == LogLevel::debug && !advancedLoggingEnabled()) {
        return false;
    }
    const QString date = Clock::instance().nowLocal().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QString record;
    record += kFrame + QLatin1Char('\n');
    record += QStringLiteral("Date: ") + date + QLatin1Char('\n');
    record += QStringLiteral("Level: ") + levelName(level) + QLatin1Char('\n');
    record += QStringLiteral("App Version: ") + AppUtils::applicationVersionNow() + QLatin1Char('\n');
    record += QStringLiteral("Message:\n");
    record += message + QLatin1Char('\n');
    record += kFrame + QLatin1Char('\n');
    record += QLatin1Char('\n');

    LogState& s = state();
    std::lock_guard lock(s.mutex);
    init();
    if (!s.file.isOpen()) {
        // A failed opening is retried on the next write.
        s.initialised = false;
        qWarning() << "Failed to enqueue log entry: the log file is not open";
        return false;
    }
    // One write call per record, so records of two writers never mix.
    const QByteArray bytes = record.toUtf8();
    if (s.file.write(bytes) != bytes.size() || !s.file.flush()) {
        qWarning() << "Failed to enqueue log entry:" << s.file.errorString();
        return false;
    }
    return true;
}

bool LogHelper::writeAdvanced(const QString& message)
{
    if (!advancedLoggingEnabled()) {
        return false;
    }
    return writeInLog(message, LogLevel::info);
}

bool LogHelper::advancedLoggingEnabled()
{
    std::function<bool()> source;
    {
        std::lock_guard lock(state().mutex);
        source = state().advancedSource;
    }
    if (!source) {
        return false;
    }
    try {
        return source();
    } catch (...) {
        return false;
    }
}

void LogHelper::setAdvancedLoggingSource(std::function<bool()> source)
{
    std::lock_guard lock(state().mutex);
    state().advancedSource = std::move(source);
}

void LogHelper::setTextEditorProgram(const QString& program)
{
    std::lock_guard lock(state().mutex);
    state().textEditor = program;
}

QCoro::Task<std::optional<QString>> LogHelper::getLogFile(QWidget* context)
{
    const QString path = getLogFilePath();
    if (QFileInfo::exists(path)) {
        co_return path;
    }
    try {
        co_await showFileNotFound(context);
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<> LogHelper::openLogFile(QWidget* context)
{
    dispose();
    const QString path = getLogFilePath();
    if (!QFileInfo::exists(path)) {
        co_await showFileNotFound(context);
        init();
        co_return;
    }

    // The editor gets a copy, so it never holds the live file open.
    const QString copyDir = AppPaths::cacheDir();
    const QString copy = copyDir + QLatin1Char('/') + getFileName();
    bool shown = false;
    if (QDir().mkpath(copyDir)) {
        QFile::remove(copy);
        if (QFile::copy(path, copy)) {
            QString editor;
            {
                std::lock_guard lock(state().mutex);
                editor = state().textEditor;
            }
            shown = co_await runTextEditor(editor, copy);
            if (!shown) {
                shown = QDesktopServices::openUrl(QUrl::fromLocalFile(copy));
            }
        }
    }
    init();
    if (!shown) {
        throw std::runtime_error("No application could open the log file");
    }
}

QCoro::Task<> LogHelper::deleteLogFile(QWidget* context)
{
    dispose();
    try {
        const QString path = getLogFilePath();
        if (QFileInfo::exists(path)) {
            if (QFile::remove(path)) {
                FlushbarOptions options;
                options.durationMs = 1000;
                FlushbarHelper::showFlushbar(QStringLiteral("Logs file deleted!"), FlushbarHelper::successColor(),
                                             options);
            } else {
                qWarning() << "Failed to delete the log file";
            }
        } else {
            co_await showFileNotFound(context);
        }
    } catch (...) {
    }
    init();
}
