#include "core/LogHelper.h"

#include "core/AppPaths.h"
#include "core/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace {
const QString kFrame = QString(37, QLatin1Char('='));

struct LogState {
    QFile file;
    bool initialised = false;
    std::function<bool()> advancedSource;
};

LogState& state()
{
    static LogState s;
    return s;
}

QString applicationVersionText()
{
    return QStringLiteral(QUENDUVAR_VERSION) + QStringLiteral(" build 12");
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
    const QString path = getLogFilePath();
    if (QFileInfo::exists(path)) {
        return true;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qWarning() << "Failed to create the log folder";
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qWarning() << "Failed to create the log file:" << f.errorString();
        return false;
    }
    f.write("TAMSEL Logs:\n");
    return true;
}

void LogHelper::init()
{
    LogState& s = state();
    if (s.initialised) {
        return;
    }
    s.initialised = true;
    if (!logFileExist()) {
        createLogFile();
    }
    s.file.setFileName(getLogFilePath());
    if (!s.file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning() << "Failed to open the log file:" << s.file.errorString();
    }
}

void LogHelper::dispose()
{
    LogState& s = state();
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
    record += QStringLiteral("App Version: ") + applicationVersionText() + QLatin1Char('\n');
    record += QStringLiteral("Message:\n");
    record += message + QLatin1Char('\n');
    record += kFrame + QLatin1Char('\n');
    record += QLatin1Char('\n');

    init();
    LogState& s = state();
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
    const auto& source = state().advancedSource;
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
    state().advancedSource = std::move(source);
}
