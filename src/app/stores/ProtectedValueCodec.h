#pragma once

#include "objectdb/Store.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

// Raised when a protected value is to be written while no local key is loaded: the write
// is refused, so that no secret of the server reaches the file in clear.
class MissingLocalKeyError : public std::runtime_error {
public:
    MissingLocalKeyError() : std::runtime_error("no local key for the protected values of server data") { }
};

// Keeps the secrets of server data encrypted in the store file: every protected property
// (flagged in the server entity tables) is encrypted on its way into the file and
// decrypted on its way out, with the local key of the server data sources ("ostrelKey").
// The key is loaded from its provider before the first write and kept. Without a key a
// write that holds a non-empty protected value is refused (the put's transaction rolls
// back); a stored value that cannot be decrypted reads as the empty text, logged by entity
// and property (never the value).
class ProtectedValueCodec : public objectdb::ValueCodec {
public:
    // Gives the key text (Base64), or none when none is stored.
    using KeyProvider = std::function<QCoro::Task<std::optional<QString>>()>;

    explicit ProtectedValueCodec(KeyProvider provider);

    // The codec every data-source store is opened with.
    static std::shared_ptr<ProtectedValueCodec> shared();
    // Tests and start-up replace the provider (which forgets a loaded key).
    static void setKeyProvider(KeyProvider provider);

    // Loads the key once (again after a failed attempt); true when a key is held.
    QCoro::Task<bool> ensureKeyLoaded();
    bool hasKey() const;
    // Forgets the held key (a new key was created, or the user signed out everywhere).
    void forgetKey();
    void setProvider(KeyProvider provider);

    QList<objectdb::Property> coveredProperties() const override;
    QString encode(int entityId, int propertyId, const QString& plain) const override;
    QString decode(int entityId, int propertyId, const QString& stored) const override;

private:
    KeyProvider m_provider;
    mutable std::mutex m_mutex;
    std::optional<QByteArray> m_key;
};
