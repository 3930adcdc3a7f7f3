#include "crypto/OneTimePassword.h"

#include "models/Connection.h"

namespace {

QString algorithmText(std::optional<models::OTPHashAlgorithm> algorithm)
{
    switch (algorithm.value_or(models::OTPHashAlgorithm::SHA1)) {
    case models::OTPHashAlgorithm::SHA256:
        return QStringLiteral("SHA256");
    case models::OTPHashAlgorithm::SHA512:
        return QStringLiteral("SHA512");
    default:
        return QStringLiteral("SHA1");
    }
}

QString digitsText(std::optional<models::OTPCodeSize> size)
{
    return size == models::OTPCodeSize::Eight ? QStringLiteral("8") : QStringLiteral("6");
}

} // namespace

std::optional<OneTimePassword> oneTimePasswordOf(const models::Connection& connection,
                                                 const std::optional<QString>& secret)
{
    if (!secret || secret->isEmpty())
        return std::nullopt;
    OneTimePassword otp;
    otp.key = *secret;
    if (connection.connectionType() == models::ConnectionType::Credential && connection.credentials()) {
        const auto& credentials = *connection.credentials();
        otp.accountName = credentials.otpqrCodeAccountName().value_or(QString());
        otp.algorithm = algorithmText(credentials.otpHashAlgorithm());
        otp.digits = digitsText(credentials.otpCodeSize());
        otp.period = int(credentials.otpTimeStep().value_or(30));
        otp.issuer = credentials.otpqrCodeApplicationName().value_or(QString());
        return otp;
    }
    const models::ConnectionOTP* record = connection.otp();
    otp.accountName = record ? record->qrCodeAccountName().value_or(QString()) : QString();
    otp.algorithm = algorithmText(record ? record->hashAlgorithm() : std::nullopt);
    otp.digits = digitsText(record ? record->codeSize() : std::nullopt);
    otp.period = int(record ? record->timeStep().value_or(30) : 30);
    otp.issuer = record ? record->qrCodeApplicationName().value_or(QString()) : QString();
    return otp;
}
