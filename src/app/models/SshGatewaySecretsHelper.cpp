#include "models/SshGatewaySecretsHelper.h"

#include "core/StringHelper.h"

namespace models {

namespace {

const QString kMasked = QStringLiteral("[#XX#]");

std::optional<QString> textAt(const Json& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

Json toJson(const std::optional<QString>& value)
{
    return value ? Json(value->toStdString()) : Json(nullptr);
}

bool hasText(const std::optional<QString>& value)
{
    return value && !value->isEmpty();
}

} // namespace

bool SshGatewaySecretsHelper::isEncrypted(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1Char('{')))
        return false;
    const Json decoded = StringHelper::jsonDecodeSafe(trimmed);
    if (!decoded.is_object())
        return false;
    auto it = decoded.find("Data");
    return it != decoded.end() && !it->is_null();
}

bool SshGatewaySecretsHelper::looksLikePrivateKey(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.startsWith(QLatin1String("-----BEGIN")) || trimmed.startsWith(QLatin1String("PuTTY-User-Key-File"));
}

QCoro::Task<std::optional<QString>> SshGatewaySecretsHelper::decryptFully(std::optional<QString> value,
                                                                          Decrypt decrypt)
{
    // Values protected up to three times over (a protected value pasted into a clear
    // field and protected again) are unwrapped; deeper ones are left as they are.
    for (int round = 0; round < 3 && value && isEncrypted(*value); ++round)
        value = co_await decrypt(*value);
    if (value && !isEncrypted(*value))
        co_return value;
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> SshGatewaySecretsHelper::safeValue(std::optional<QString> clear,
                                                                       std::optional<QString> stored,
                                                                       Decrypt decrypt, Protect protect)
{
    if (hasText(clear) && *clear != kMasked) {
        if (!isEncrypted(*clear)) {
            QString protectedValue = co_await protect(*clear);
            co_return protectedValue;
        }
        const std::optional<QString> unwrapped = co_await decryptFully(clear, decrypt);
        if (unwrapped) {
            QString protectedValue = co_await protect(*unwrapped);
            co_return protectedValue;
        }
        co_return clear;
    }
    // A secret left in clear in the protected field (an older save, an import) is
    // protected now: whatever it is, it must not stay stored in clear.
    if (hasText(stored) && *stored != kMasked && !isEncrypted(*stored)) {
        QString protectedValue = co_await protect(*stored);
        co_return protectedValue;
    }
    co_return stored;
}

QCoro::Task<> SshGatewaySecretsHelper::prepareForSave(Json* gateways, Decrypt decrypt, Protect protect)
{
    if (!gateways || !gateways->is_array())
        co_return;
    static const std::pair<const char*, const char*> kFields[] = {
        {"Password", "SafePassword"},
        {"PrivateKeyPassPhrase", "SafePrivateKeyPassPhrase"},
        {"PrivateKeyData", "SafePrivateKeyData"},
        // The certificate that goes with the key is as secret as the key itself.
        {"PrivateKeyCertificateData", "SafePrivateKeyCertificateData"},
    };
    for (size_t i = 0; i < gateways->size(); ++i) {
        if (!(*gateways)[i].is_object())
            continue;
        for (const auto& [plain, safe] : kFields) {
            const std::optional<QString> clear = textAt((*gateways)[i], plain);
            const std::optional<QString> stored = textAt((*gateways)[i], safe);
            const std::optional<QString> result = co_await safeValue(clear, stored, decrypt, protect);
            // The list may not change while we wait, but look the gateway up again anyway.
            if (i >= gateways->size() || !(*gateways)[i].is_object())
                break;
            (*gateways)[i][safe] = toJson(result);
            (*gateways)[i][plain] = nullptr;
        }
    }
}

QCoro::Task<std::optional<QString>> SshGatewaySecretsHelper::clearValue(std::optional<QString> clear,
                                                                        std::optional<QString> stored,
                                                                        Decrypt decrypt)
{
    if (hasText(clear)) {
        if (isEncrypted(*clear)) {
            std::optional<QString> unwrapped = co_await decryptFully(clear, decrypt);
            co_return unwrapped;
        }
        co_return clear;
    }
    if (stored && isEncrypted(*stored)) {
        std::optional<QString> unwrapped = co_await decryptFully(stored, decrypt);
        co_return unwrapped;
    }
    co_return std::nullopt;
}

QCoro::Task<QList<std::optional<QString>>> SshGatewaySecretsHelper::plaintextSecrets(Json gateways, Decrypt decrypt)
{
    QList<std::optional<QString>> out;
    if (!gateways.is_array())
        co_return out;
    for (const Json& gateway : gateways) {
        if (!gateway.is_object())
            continue;
        const std::optional<QString> password = textAt(gateway, "Password");
        const std::optional<QString> safePassword = textAt(gateway, "SafePassword");
        const std::optional<QString> passPhrase = textAt(gateway, "PrivateKeyPassPhrase");
        const std::optional<QString> safePassPhrase = textAt(gateway, "SafePrivateKeyPassPhrase");
        std::optional<QString> clearPassword = co_await clearValue(password, safePassword, decrypt);
        out.append(clearPassword);
        std::optional<QString> clearPassPhrase = co_await clearValue(passPhrase, safePassPhrase, decrypt);
        out.append(clearPassPhrase);
    }
    co_return out;
}

} // namespace models
