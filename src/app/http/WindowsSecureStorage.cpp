#include "http/WindowsSecureStorage.h"

#include "core/Json.h"
#include "http/LegacySecureStore.h"

#include <QDebug>

namespace {

std::optional<QString> valueOf(const Json& map, const QString& key)
{
    const auto it = map.find(key.toStdString());
    if (it == map.end() || !it->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(it->get<std::string>());
}

// Removal from the earlier store after a write: nobody waits for it and its outcome
// does not matter.
QCoro::Task<> removeDetached(std::shared_ptr<LegacySecureStore> legacy, QString key)
{
    try {
        co_await legacy->remove(key);
    } catch (const std::exception& e) {
        qDebug().noquote() << "Removing a key from the earlier store failed:" << e.what();
    }
}

} // namespace

bool WindowsSecureStorage::migrationOn(const Options& options)
{
    return options.value(QStringLiteral("useBackwardCompatibility")) != QStringLiteral("false");
}

QCoro::Task<std::optional<QString>> WindowsSecureStorage::read(QString key, Options options)
{
    std::optional<QString> value = valueOf(m_file.load(), key);
    const auto legacy = LegacySecureStore::installed();
    if (migrationOn(options) && legacy) {
        if (!value) {
            const std::optional<QString> old = co_await legacy->read(key);
            if (old) {
                m_file.update([&](Json& map) {
                    map[key.toStdString()] = old->toStdString();
                    return true;
                });
                value = old;
            }
        }
        co_await legacy->remove(key);
    }
    co_return value;
}

QCoro::Task<> WindowsSecureStorage::write(QString key, Options options, QString value)
{
    m_file.update([&](Json& map) {
        map[key.toStdString()] = value.toStdString();
        return true;
    });
    const auto legacy = LegacySecureStore::installed();
    if (migrationOn(options) && legacy) {
        removeDetached(legacy, key);
    }
    co_return;
}

QCoro::Task<> WindowsSecureStorage::remove(QString key, Options options)
{
    m_file.update([&](Json& map) { return map.erase(key.toStdString()) > 0; });
    const auto legacy = LegacySecureStore::installed();
    if (migrationOn(options) && legacy) {
        co_await legacy->remove(key);
    }
}

QCoro::Task<bool> WindowsSecureStorage::containsKey(QString key, Options options)
{
    if (m_file.load().contains(key.toStdString())) {
        co_return true;
    }
    const auto legacy = LegacySecureStore::installed();
    if (migrationOn(options) && legacy) {
        co_return co_await legacy->containsKey(key);
    }
    co_return false;
}
