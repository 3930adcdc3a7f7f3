#pragma once

#include "core/JsonFwd.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// What the one-time-password helpers need from the services of the current
// data source. The shell registers an implementation at start-up
// (OTPUtils::setServices); until then generateOtpKey fails.
class OtpKeyServices {
public:
    virtual ~OtpKeyServices() = default;
    // True while a server data source is current, false for a cloud one.
    virtual bool isServer() const = 0;
    // Cloud: the usable key for the protected key of an entry of a vault.
    virtual QCoro::Task<std::optional<QString>> resolvePassword(QString vaultId, Json entry,
                                                                QString protectedKey) = 0;
    // Server: the entry fetched with its values resolved, as its connection's
    // JSON without null members; std::nullopt when it cannot be fetched.
    virtual QCoro::Task<std::optional<Json>> getEntryResolvedConnection(QString vaultId, QString entryId) = 0;
};

// Time-based one-time-password settings of an entry and the current code.
//
// The reading operations take the entry as its JSON form: {"id": …,
// "connection": {…the Connection record…}}. `index` selects an item of the
// "Credentials" sub-record's "PasswordList"; an index outside the list raises
// std::out_of_range.
class OTPUtils {
public:
    OTPUtils() = delete;

    static inline const QString kWithheldKey = QStringLiteral("[#XX#]");

    static int getTimeStep(const Json& entry, std::optional<int> index = std::nullopt);
    static QString getDigits(const Json& entry, std::optional<int> index = std::nullopt);
    static QString getAlgorithm(const Json& entry, std::optional<int> index = std::nullopt);
    static std::optional<QString> getIssuer(const Json& entry, std::optional<int> index = std::nullopt);
    static std::optional<QString> getAccount(const Json& entry, std::optional<int> index = std::nullopt);
    static std::optional<QString> getKey(const Json& entry, std::optional<int> index = std::nullopt);

    // The usable key of an entry. Raises std::logic_error("RefHolder not
    // initialized") when no services are registered.
    static QCoro::Task<std::optional<QString>> generateOtpKey(Json entry, std::optional<QString> vaultId,
                                                              std::optional<int> index = std::nullopt);

    // The current code, or std::nullopt when it cannot be computed.
    static std::optional<QString> generateTotp(const std::optional<QString>& account,
                                               const std::optional<QString>& secret, const QString& algorithm,
                                               const QString& digits, const QString& timeStep,
                                               const std::optional<QString>& issuer);

    // The current code of an entry for a secret; sets *isPasswordPromptViewed
    // (the entry's flag) when given.
    static std::optional<QString> generateOtpCode(const Json* entry, const QString& secret,
                                                  bool* isPasswordPromptViewed = nullptr);

    // The current code of an "otpauth" URL; "000000" when it cannot be computed.
    static QString generateTotpFromUrl(const QString& url);

    static void setServices(std::shared_ptr<OtpKeyServices> services);
};
