#include "http/WindowsSecureStorage.h"

#include "core/Json.h"
#include "core/SecretMemory.h"
#include "http/LegacySecureStore.h"
#include "http/LogRedaction.h"

#include <QDebug>

namespace {

std::optional<QString> valueOf(const Json& map, const QString& key)
{
    const auto it = map.find(key.toStdString());
    if (it == map.end() || !it->is_string()) {
        return std::nullopt;
    }
    const std::string& text = it->get_ref<const std::string&>();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The UTF-8 form of a secret, without a stray copy left behind.
std::string secretText(const QString& value)
{
    QByteArray utf8 = value.toUtf8();
    std::string text(utf8.constData(), size_t(utf8.size()));
    SecretMemory::wipe(utf8);
    return text;
}

// Removal from the earlier store after a write: nobody waits for it and its outcome
// does not matter.
QCoro::Task<> removeDetached(std::shared_ptr<LegacySecureStore> legacy, QString key)
{
    try {
        co_await legacy->remove(key);
    } catch (const std::exception& e) {
        qDebug().noquote() << "Removing a key from the earlier store failed:" << errorTextForLog(e);
    }
}

} // namespace

bool WindowsSecureStorage::migrationOn(const Options& options)
{
    return options.value(QStringLiteral("useBackwardCompatibility")) != QStringLiteral("false");
}

QCoro::Task<std::optional<QString>> WindowsSecureStorage::read(QString key, Options options)
{
    std::optional<QString> value;
    {
        Json map = m_file.load();
        SecretMemory::Guard<Json> guard(map);
        value = valueOf(map, key);
    }
    const auto legacy = LegacySecureStore::installed();
    if (migrationOn(options) && legacy) {
        if (!value) {
            const std::optional<QString> old = co_await legacy->read(key);
            if (old) {
                Json map = m_file.update([&](Json& map) {
                    map[key.toStdString()] = secretText(*old);
                    return true;
                });
                SecretMemory::wipe(map);
                value = old;
            }
        }
        co_await legacy->remove(key);
    }
    co_return value;
}

QCoro::Task<> WindowsSecureStorage::write(QString key, Options options, QString value)
{
    Json map = m_file.update([&](Json& map) {
        map[key.toStdString()] = secretText(value);
        return true;
    });
    SecretMemory::wipe(map);
    const auto legacy = LegacySecureStore::installed();
    if (migrationOn(options) && legacy) {
        removeDetached(legacy, key);
    }
    co_return;
}

QCoro::Task<> WindowsSecureStorage::remove(QString key, Options options)
{
    Json map = m_file.update([&](Json& map) { return map.erase(key.toStdString()) > 0; });
    SecretMemory::wipe(map);
    const auto legacy = LegacySecureStore::installed();
    if (migrationOn(options) && legacy) {
        co_await legacy->remove(key);
    }
}

QCoro::Task<bool> WindowsSecureStorage::containsKey(QString key, Options options)
{
    bool contained = false;
    {
        Json map = m_file.load();
        SecretMemory::Guard<Json> guard(map);
        contained = map.contains(key.toStdString());
    }
    if (contained) {
        co_return true;
    }
    const auto legacy = LegacySecureStore::installed();
    if (migrationOn(options) && legacy) {
        co_return co_await legacy->containsKey(key);
    }
    co_return false;
}
