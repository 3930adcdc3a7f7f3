#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What core code needs of the secure storage (the protected key-value file). The
// storage itself lives in the http layer, which installs the factory at load time;
// each user creates its own instance, and every instance reaches the same file.
class SecureValueStore {
public:
    virtual ~SecureValueStore() = default;

    // Nothing when absent (or unreadable).
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // A missing value does nothing: the key is not removed.
    virtual QCoro::Task<> write(QString key, std::optional<QString> value) = 0;
    virtual QCoro::Task<bool> remove(QString key) = 0;
    virtual QCoro::Task<bool> containsKey(QString key) = 0;

    using Factory = std::function<std::unique_ptr<SecureValueStore>()>;
    static void setFactory(Factory factory);
    // Throws std::logic_error when no factory is installed.
    static std::unique_ptr<SecureValueStore> create();
};
