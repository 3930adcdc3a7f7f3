#include "core/PreferenceService.h"

#include "core/LogHelper.h"
#include "core/MissingBusinessContextException.h"
#include "core/PreferenceStore.h"
#include "core/SecureValueStore.h"
#include "core/WindowsCredentialsUtils.h"

#include <QDebug>

#include <memory>
#include <stdexcept>

namespace {

struct Shared {
    std::unique_ptr<SecureValueStore> storage;
    WindowsCredentialsUtils credentials;
    BusinessApplicationLookup lookup;
};

Shared& shared()
{
    static Shared s;
    return s;
}

SecureValueStore& storage()
{
    Shared& s = shared();
    if (!s.storage) {
        s.storage = SecureValueStore::create();
    }
    return *s.storage;
}

// Every operation starts from what is on disk.
PreferenceStore& refreshedStore()
{
    PreferenceStore& store = PreferenceStore::instance();
    store.reload();
    return store;
}

QVariant toVariant(const Json& v)
{
    if (v.is_boolean()) {
        return v.get<bool>();
    }
    if (v.is_number_integer()) {
        return QVariant::fromValue<qint64>(v.get<qint64>());
    }
    if (v.is_number()) {
        return v.get<double>();
    }
    if (v.is_string()) {
        return QString::fromStdString(v.get<std::string>());
    }
    if (v.is_array()) {
        QStringList list;
        for (const Json& item : v) {
            if (item.is_string()) {
                list << QString::fromStdString(item.get<std::string>());
            }
        }
        return list;
    }
    return {};
}

} // namespace

void PreferenceService::setBusinessApplicationLookup(BusinessApplicationLookup lookup)
{
    shared().lookup = std::move(lookup);
}

void PreferenceService::resetForTests() { shared().storage.reset(); }

QCoro::Task<QVariant> PreferenceService::getValue(PreferenceKey key)
{
    PreferenceStore& store = refreshedStore();
    const QString k = key.text();

    if (const auto plain = store.value(k)) {
        const QVariant answer = toVariant(*plain);
        // Secrets found in the plain store move to the secure storage; the answer
        // does not depend on the move succeeding.
        try {
            if (plain->is_string()) {
                co_await setValue(k, answer, true);
            }
            co_await removeValue(k);
        } catch (const std::exception& e) {
            qDebug().noquote() << "Moving a preference to secure storage failed:" << e.what();
        }
        co_return answer;
    }

    SecureValueStore& secure = storage();
    if (co_await secure.containsKey(k)) {
        const std::optional<QString> value = co_await secure.read(k);
        shared().credentials.deleteCredential(k);
        co_return value ? QVariant(*value) : QVariant();
    }

    const std::optional<QString> legacy = shared().credentials.read(k);
    shared().credentials.deleteCredential(k);
    co_await secure.write(k, legacy);
    co_return legacy ? QVariant(*legacy) : QVariant();
}

QCoro::Task<bool> PreferenceService::setValue(PreferenceKey key, QVariant value, bool isSecure)
{
    PreferenceStore& store = refreshedStore();
    if (!isSecure) {
        store.setBool(key.text(), value.toBool());
        co_return true;
    }
    if (value.typeId() == QMetaType::QString) {
        co_await storage().write(key.text(), value.toString());
    }
    co_return true;
}

QCoro::Task<bool> PreferenceService::removeValue(PreferenceKey key)
{
    PreferenceStore& store = refreshedStore();
    co_return store.remove(key.text());
}

QCoro::Task<QByteArray> PreferenceService::getEncryptionKey(std::optional<QString> applicationId,
                                                             std::optional<BusinessApplicationRef> businessApplication)
{
    refreshedStore();
    std::optional<BusinessApplicationRef> app = businessApplication;
    if (!app && shared().lookup) {
        app = co_await shared().lookup(applicationId);
    }
    if (!app) {
        LogHelper::writeInLog(QStringLiteral("Can't identify current business atelion."), LogLevel::debug);
        throw MissingBusinessContextException(applicationId);
    }
    const QString id = app->id.value_or(QString());
    PreferenceKey keyName(QStringLiteral("company-key-") + id);
    const QVariant stored = co_await getValue(keyName);
    if (stored.isValid() && !stored.isNull()) {
        const auto decoded =
            QByteArray::fromBase64Encoding(stored.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            throw std::runtime_error("FormatException: the stored company key is not valid Base64");
        }
        co_return *decoded;
    }
    LogHelper::writeInLog(QStringLiteral("Missing encryption key for application ") + id + QLatin1Char('.'),
                          LogLevel::warning);
    throw MissingBusinessContextException(app->id);
}
