#pragma once

#include "core/JsonFwd.h"
#include "core/SecureValueStore.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

// Keeps the token records of every signed-in back end in the secure storage: per
// cloud or server data source (its id), per maker account ("quenduvar_account." +
// account id) and the pre-authentication records of servers ("ostrel-preauth-" +
// server id). A record is a JSON object stored as text. Log lines name the key and
// the error, never a token.
class TokenStorageHelper {
public:
    static inline const QString kPreAuthKeyPrefix = QStringLiteral("ostrel-preauth-");

    // Over a new AtelionSecureStorage.
    TokenStorageHelper();
    explicit TokenStorageHelper(std::unique_ptr<SecureValueStore> storage);

    // The record, or nothing (absent, or not a JSON object: logged).
    QCoro::Task<std::optional<Json>> getTokens(QString key);
    // Replaces the record; a failure is logged and passed on.
    QCoro::Task<> saveTokens(QString key, Json tokens);
    // Failures are logged only.
    QCoro::Task<> deleteTokens(QString key);

    QCoro::Task<std::optional<Json>> getPreAuthTokens(QString ostrelId);
    QCoro::Task<> savePreAuthTokens(QString ostrelId, Json tokens);
    QCoro::Task<> deletePreAuthTokens(QString ostrelId);

    static QString preAuthKey(const QString& ostrelId) { return kPreAuthKeyPrefix + ostrelId; }

    // True when no expiry is known or the token expires within the next 30 seconds.
    static bool isTokenExpired(const QString& token);
    // The "exp" claim as a UTC time; nothing when empty, absent or unreadable (logged).
    static std::optional<QDateTime> getTokenExpiration(const QString& token);

private:
    QCoro::Task<std::optional<Json>> readRecord(QString key, QString operation, QString subject);
    QCoro::Task<> writeRecord(QString key, Json tokens);

    std::unique_ptr<SecureValueStore> m_storage;
};
