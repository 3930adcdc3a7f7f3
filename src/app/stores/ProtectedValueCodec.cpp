#include "stores/ProtectedValueCodec.h"

#include "core/LogHelper.h"
#include "crypto/CryptoUtils.h"
#include "crypto/CryptoValue.h"
#include "stores/ObjectBoxModel.h"
#include "stores/ObjectBoxService.h"
#include "stores/OstrelEntityMapper.h"

namespace {

QString propertyName(int entityId, int propertyId)
{
    const objectdb::EntityDef* entity = ObjectBoxModel::entities()->entity(entityId);
    if (!entity)
        return QString::number(entityId) + QLatin1Char('.') + QString::number(propertyId);
    for (const objectdb::PropertyDef& p : entity->properties)
        if (p.id == propertyId)
            return entity->name + QLatin1Char('.') + p.name;
    return entity->name + QLatin1Char('.') + QString::number(propertyId);
}

} // namespace

ProtectedValueCodec::ProtectedValueCodec(KeyProvider provider) : m_provider(std::move(provider)) { }

std::shared_ptr<ProtectedValueCodec> ProtectedValueCodec::shared()
{
    static const std::shared_ptr<ProtectedValueCodec> codec =
        std::make_shared<ProtectedValueCodec>([] { return ObjectBoxService::getLocalKey(); });
    return codec;
}

void ProtectedValueCodec::setKeyProvider(KeyProvider provider)
{
    shared()->setProvider(std::move(provider));
}

void ProtectedValueCodec::setProvider(KeyProvider provider)
{
    std::lock_guard lock(m_mutex);
    m_provider = std::move(provider);
    m_key.reset();
}

QCoro::Task<bool> ProtectedValueCodec::ensureKeyLoaded()
{
    KeyProvider provider;
    {
        std::lock_guard lock(m_mutex);
        if (m_key)
            co_return true;
        provider = m_provider;
    }
    if (!provider)
        co_return false;
    const std::optional<QString> text = co_await provider();
    if (!text || text->isEmpty())
        co_return false;
    QByteArray key = CryptoUtils::base64DecodeSafe(*text).value_or(text->toUtf8());
    if (key.isEmpty())
        co_return false;
    std::lock_guard lock(m_mutex);
    m_key = std::move(key);
    co_return true;
}

bool ProtectedValueCodec::hasKey() const
{
    std::lock_guard lock(m_mutex);
    return m_key.has_value();
}

void ProtectedValueCodec::forgetKey()
{
    std::lock_guard lock(m_mutex);
    m_key.reset();
}

QList<objectdb::Property> ProtectedValueCodec::coveredProperties() const
{
    return ostrelmap::protectedProperties();
}

QString ProtectedValueCodec::encode(int entityId, int propertyId, const QString& plain) const
{
    std::optional<QByteArray> key;
    {
        std::lock_guard lock(m_mutex);
        key = m_key;
    }
    if (!key) {
        LogHelper::writeInLog(QStringLiteral("No local key: %1 is not written.").arg(propertyName(entityId, propertyId)),
                              LogLevel::error);
        throw MissingLocalKeyError();
    }
    const std::optional<QByteArray> cipher = CryptoUtils::encryptDataSync(CryptoValue(plain), CryptoValue(*key));
    if (!cipher) {
        LogHelper::writeInLog(QStringLiteral("%1 could not be encrypted; it is not written.")
                                  .arg(propertyName(entityId, propertyId)),
                              LogLevel::error);
        throw MissingLocalKeyError();
    }
    return QString::fromLatin1(cipher->toBase64());
}

QString ProtectedValueCodec::decode(int entityId, int propertyId, const QString& stored) const
{
    std::optional<QByteArray> key;
    {
        std::lock_guard lock(m_mutex);
        key = m_key;
    }
    std::optional<QString> plain;
    if (key) {
        try {
            plain = CryptoUtils::decryptDataDesktopSync(stored, *key);
        } catch (const std::exception&) {
            plain.reset();
        }
    }
    if (!plain) {
        LogHelper::writeInLog(QStringLiteral("%1 could not be decrypted; it reads as empty.")
                                  .arg(propertyName(entityId, propertyId)),
                              LogLevel::error);
        return QString();
    }
    return *plain;
}
