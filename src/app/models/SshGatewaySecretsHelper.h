#pragma once

#include "core/Json.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace models {

// The secrets of a cloud entry's SSH gateways ("SSHGateways" items, JSON form): put
// into their protected fields before a save, and read in clear for the password
// policy check. The entry form hands in how to decrypt a protected value (none when it
// cannot; the callback logs that itself) and how to protect a clear one.
class SshGatewaySecretsHelper {
public:
    using Decrypt = std::function<QCoro::Task<std::optional<QString>>(QString protectedValue)>;
    using Protect = std::function<QCoro::Task<QString>(QString clearValue)>;

    // For each gateway: password, passphrase, private key and the key's certificate go
    // to their protected fields (a non-empty clear field is protected; an empty one
    // keeps the stored value, protecting it first when it was stored in clear), and the
    // clear fields are emptied. The masked-secret marker is never protected.
    static QCoro::Task<> prepareForSave(Json* gateways, Decrypt decrypt, Protect protect);
    // Two entries per gateway: its clear password and passphrase, or none.
    static QCoro::Task<QList<std::optional<QString>>> plaintextSecrets(Json gateways, Decrypt decrypt);
    // True for a protected value: a JSON object text whose "Data" is present and not null.
    static bool isEncrypted(const QString& text);
    static bool looksLikePrivateKey(const QString& text);

private:
    static QCoro::Task<std::optional<QString>> decryptFully(std::optional<QString> value, Decrypt decrypt);
    static QCoro::Task<std::optional<QString>> safeValue(std::optional<QString> clear, std::optional<QString> stored,
                                                         Decrypt decrypt, Protect protect);
    static QCoro::Task<std::optional<QString>> clearValue(std::optional<QString> clear, std::optional<QString> stored,
                                                          Decrypt decrypt);
};

} // namespace models
