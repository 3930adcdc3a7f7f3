#pragma once

#include "core/LogHelper.h"
#include "stores/AppDatabase.h"
#include "stores/ObjectBoxService.h"
#include "support/Async.h"
#include "support/TempHome.h"

#include <QFile>

#include <exception>

// Like runTask, but an exception of the task reaches the caller (QCoro's waitFor would keep
// waiting for a task that failed).
inline void runOrThrow(QCoro::Task<>&& task) {
    std::exception_ptr error;
    auto guarded = [](QCoro::Task<> inner, std::exception_ptr& out) -> QCoro::Task<> {
        try {
            co_await std::move(inner);
        } catch (...) {
            out = std::current_exception();
        }
    };
    runTask(guarded(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
}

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
