#pragma once

#include "http/HttpPorts.h"
#include "http/TokenStorageHelper.h"
#include "core/Json.h"

// The token records of the HTTP layer, kept by the token storage over the
// protected secure-storage file. Each instance opens its own storage; all of
// them reach the same file.
class SecureTokenRecordStore final : public TokenRecordStore {
public:
    SecureTokenRecordStore() = default;
    explicit SecureTokenRecordStore(std::unique_ptr<SecureValueStore> storage) : m_helper(std::move(storage)) {}

    QCoro::Task<std::optional<Json>> getTokens(QString key) override { return m_helper.getTokens(std::move(key)); }
    QCoro::Task<> saveTokens(QString key, Json record) override
    {
        return m_helper.saveTokens(std::move(key), std::move(record));
    }
    std::optional<QDateTime> getTokenExpiration(const QString& token) override
    {
        return TokenStorageHelper::getTokenExpiration(token);
    }

private:
    TokenStorageHelper m_helper;
};
