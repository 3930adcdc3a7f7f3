#include "http/TokenStorageHelper.h"

#include "core/Clock.h"
#include "core/LogHelper.h"
#include "core/StringHelper.h"
#include "core/OutsideJson.h"
#include "http/AtelionSecureStorage.h"
#include "core/Json.h"
#include "http/LogRedaction.h"

#include <stdexcept>

namespace {

// Widest range of instants a date can hold (100 000 000 days around 1970).
constexpr qint64 kMaxDateMs = 8'640'000'000'000'000;
constexpr qint64 kExpirySkewMs = 30'000;

QString errorText(const std::exception& e) { return errorTextForLog(e); }

void logError(const QString& operation, const QString& subject, const QString& error)
{
    LogHelper::writeInLog(QStringLiteral("TokenStorageHelper.") + operation + QStringLiteral(" - ") + subject + error,
                          LogLevel::error);
}

Json decodeRecord(const QString& text) { return StringHelper::jsonDecodeSafe(text); }
QString encodeRecord(const Json& record) { return StringHelper::jsonEncodeSafe(record); }

// The payload of a JWT, without checking its signature.
Json decodePayload(const QString& token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3) {
        throw std::invalid_argument("Invalid token");
    }
    const auto bytes = QByteArray::fromBase64Encoding(
        parts[1].toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) {
        throw std::invalid_argument("Invalid payload");
    }
    const QByteArray& decoded = *bytes;
    Json payload = OutsideJson::tryParse(decoded).value_or(Json());
    if (!payload.is_object()) {
        throw std::invalid_argument("Invalid payload");
    }
    return payload;
}

} // namespace

TokenStorageHelper::TokenStorageHelper() : m_storage(std::make_unique<AtelionSecureStorage>()) {}

TokenStorageHelper::TokenStorageHelper(std::unique_ptr<SecureValueStore> storage) : m_storage(std::move(storage)) {}

QCoro::Task<std::optional<Json>> TokenStorageHelper::readRecord(QString key, QString operation, QString subject)
{
    try {
        const std::optional<QString> text = co_await m_storage->read(key);
        if (!text) {
            co_return std::nullopt;
        }
        Json record = decodeRecord(*text);
        if (!record.is_object()) {
            throw std::runtime_error("the stored token record is not a JSON object");
        }
        co_return record;
    } catch (const std::exception& e) {
        logError(operation, QStringLiteral("Error reading tokens for ") + subject + QStringLiteral(": "), errorText(e));
    }
    co_return std::nullopt;
}

QCoro::Task<> TokenStorageHelper::writeRecord(QString key, Json tokens)
{
    co_await m_storage->write(key, encodeRecord(tokens));
}

QCoro::Task<std::optional<Json>> TokenStorageHelper::getTokens(QString key)
{
    co_return co_await readRecord(key, QStringLiteral("getTokens"), key);
}

QCoro::Task<> TokenStorageHelper::saveTokens(QString key, Json tokens)
{
    try {
        co_await writeRecord(key, std::move(tokens));
    } catch (const std::exception& e) {
        logError(QStringLiteral("saveTokens"), QStringLiteral("Error saving tokens for ") + key + QStringLiteral(": "),
                 errorText(e));
        throw;
    }
}

QCoro::Task<> TokenStorageHelper::deleteTokens(QString key)
{
    try {
        co_await m_storage->remove(key);
    } catch (const std::exception& e) {
        logError(QStringLiteral("deleteTokens"),
                 QStringLiteral("Error deleting tokens for ") + key + QStringLiteral(": "), errorText(e));
    }
}

QCoro::Task<std::optional<Json>> TokenStorageHelper::getPreAuthTokens(QString ostrelId)
{
    co_return co_await readRecord(preAuthKey(ostrelId), QStringLiteral("getPreAuthTokens"), ostrelId);
}

QCoro::Task<> TokenStorageHelper::savePreAuthTokens(QString ostrelId, Json tokens)
{
    try {
        co_await writeRecord(preAuthKey(ostrelId), std::move(tokens));
    } catch (const std::exception& e) {
        logError(QStringLiteral("savePreAuthTokens"),
                 QStringLiteral("Error saving tokens for ") + ostrelId + QStringLiteral(": "), errorText(e));
    }
}

QCoro::Task<> TokenStorageHelper::deletePreAuthTokens(QString ostrelId)
{
    try {
        co_await m_storage->remove(preAuthKey(ostrelId));
    } catch (const std::exception& e) {
        logError(QStringLiteral("deletePreAuthTokens"),
                 QStringLiteral("Error deleting tokens for ") + ostrelId + QStringLiteral(": "), errorText(e));
    }
}

std::optional<QDateTime> TokenStorageHelper::getTokenExpiration(const QString& token)
{
    if (token.isEmpty()) {
        return std::nullopt;
    }
    try {
        const Json payload = decodePayload(token);
        const auto it = payload.find("exp");
        if (it == payload.end() || it->is_null()) {
            return std::nullopt;
        }
        if (!it->is_number_integer()) {
            throw std::invalid_argument("the exp claim is not an integer");
        }
        const bool isUnsigned = it->is_number_unsigned();
        const qint64 seconds = isUnsigned ? static_cast<qint64>(std::min<std::uint64_t>(it->get<std::uint64_t>(), INT64_MAX))
                                          : it->get<qint64>();
        if (seconds > kMaxDateMs / 1000 || seconds < -kMaxDateMs / 1000) {
            throw std::out_of_range("the exp claim is outside the range of dates");
        }
        return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::UTC);
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("TokenStorageHelper.getTokenExpiration - Error parsing JWT token: ")
                                  + errorText(e),
                              LogLevel::error);
    }
    return std::nullopt;
}

bool TokenStorageHelper::isTokenExpired(const QString& token)
{
    try {
        const std::optional<QDateTime> expiry = getTokenExpiration(token);
        if (!expiry) {
            return true;
        }
        return Clock::instance().nowMs() + kExpirySkewMs > expiry->toMSecsSinceEpoch();
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("TokenStorageHelper.isTokenExpired - Error checking token expiration: ")
                                  + errorText(e),
                              LogLevel::error);
    }
    return true;
}
