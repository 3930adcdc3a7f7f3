#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// The store where earlier versions kept secure-storage values; only read, remove and
// contains are used, to move values into the secure-storage file. Linux has no such
// store: without an installed one nothing is found and nothing is removed.
class LegacySecureStore {
public:
    virtual ~LegacySecureStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
    virtual QCoro::Task<bool> containsKey(QString key) = 0;

    // The installed store, or nullptr. Tests install a double.
    static std::shared_ptr<LegacySecureStore> installed();
    static void install(std::shared_ptr<LegacySecureStore> store);
};
