#pragma once

#include "http/DpapiJsonFileMapStorage.h"

#include <QCoroTask>
#include <QMap>
#include <QString>

#include <optional>

// The map operations over the secure-storage file, with the move of values from the
// earlier store (on unless the option "useBackwardCompatibility" is "false").
class WindowsSecureStorage {
public:
    using Options = QMap<QString, QString>;

    static bool migrationOn(const Options& options);

    QCoro::Task<std::optional<QString>> read(QString key, Options options);
    QCoro::Task<> write(QString key, Options options, QString value);
    QCoro::Task<> remove(QString key, Options options);
    QCoro::Task<bool> containsKey(QString key, Options options);

private:
    DpapiJsonFileMapStorage m_file;
};
