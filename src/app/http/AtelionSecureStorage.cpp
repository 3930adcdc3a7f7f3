#include "http/AtelionSecureStorage.h"

#include "http/LogRedaction.h"

#include <QDebug>

AtelionSecureStorage::AtelionSecureStorage(bool useBackwardCompatibility)
{
    m_options.insert(QStringLiteral("useBackwardCompatibility"),
                     useBackwardCompatibility ? QStringLiteral("true") : QStringLiteral("false"));
}

QCoro::Task<std::optional<QString>> AtelionSecureStorage::read(QString key)
{
    try {
        co_return co_await m_storage.read(key, m_options);
    } catch (const std::exception& e) {
        qDebug().noquote() << "Error reading. Check this out.. " << errorTextForLog(e);
    }
    co_return std::nullopt;
}

QCoro::Task<> AtelionSecureStorage::write(QString key, std::optional<QString> value)
{
    if (!value) {
        co_return;
    }
    co_await m_storage.write(key, m_options, *value);
}

QCoro::Task<bool> AtelionSecureStorage::remove(QString key)
{
    co_await m_storage.remove(key, m_options);
    co_return true;
}

QCoro::Task<bool> AtelionSecureStorage::containsKey(QString key)
{
    co_return co_await m_storage.containsKey(key, m_options);
}

namespace {
// Core code reaches the secure storage through SecureValueStore; this module provides it.
[[maybe_unused]] const bool kRegistered = [] {
    SecureValueStore::setFactory([] { return std::make_unique<AtelionSecureStorage>(); });
    return true;
}();
} // namespace
