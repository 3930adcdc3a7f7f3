#pragma once

#include "core/LogHelper.h"

#include <QFile>
#include <QString>

// The log file's text so far (closes the writer so the next record reopens it, which
// also makes it follow a new TempHome).
inline QString readLogFile()
{
    LogHelper::dispose();
    QFile f(LogHelper::getLogFilePath());
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(f.readAll());
}
