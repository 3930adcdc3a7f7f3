#pragma once

#include "core/LogHelper.h"
#include "stores/AppDatabase.h"
#include "stores/ObjectBoxService.h"
#include "support/Async.h"
#include "support/TempHome.h"

#include <QFile>

// A fresh home for one test: the registry connection, the open stores and the log file
// all start over inside it and are let go at the end.
class StoreTestHome {
public:
    StoreTestHome() {
        LogHelper::dispose();
        AppDatabase::close();
    }
    ~StoreTestHome() {
        runTask(ObjectBoxService::closeAll());
        ObjectBoxService::setStoreSizeLimitKb(ObjectBoxService::kMaxDbSizeInKb);
        ObjectBoxService::setToastSink({});
        AppDatabase::close();
        AppDatabase::setMenuBarRefresher({});
        AppDatabase::setPreAuthForgetter({});
        LogHelper::dispose();
    }
    QString log() const {
        QFile f(LogHelper::getLogFilePath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString path() const { return m_home.path(); }

private:
    TempHome m_home;
};
