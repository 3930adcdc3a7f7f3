#include "models/connection/OtpSettings.h"

namespace models {

namespace {

struct Choice {
    const QString& name;
    CredentialSourceMode mode;
};

const Choice kChoices[] = {
    {OtpSettings::kNone, CredentialSourceMode::None},
    {OtpSettings::kCustom, CredentialSourceMode::SessionSpecific},
    {OtpSettings::kLinked, CredentialSourceMode::CredentialEntry},
    {OtpSettings::kExternalVault, CredentialSourceMode::LinkedExternalVaultCredential},
    {OtpSettings::kInherited, CredentialSourceMode::Inherited},
    {OtpSettings::kSearch, CredentialSourceMode::PrivateVaultSearch},
};

} // namespace

void OtpSettings::applySourceChoice(Connection& connection, const Selection& selection)
{
    if (!connection.otp())
        connection.setOtp(ConnectionOTP());
    ConnectionOTP& otp = *connection.otp();

    QString choice = kNone;
    CredentialSourceMode mode = CredentialSourceMode::None;
    for (const Choice& c : kChoices) {
        if (c.name == selection.choice) {
            choice = c.name;
            mode = c.mode;
        }
    }
    otp.setSourceMode(mode);
    if (choice == kLinked || choice == kExternalVault) {
        otp.setConnectionID(selection.connectionId);
        otp.setCredentialDynamicValue(selection.credentialDynamicValue);
        if (choice == kExternalVault)
            otp.setCredentialRepositoryID(selection.credentialRepositoryId);
        otp.setPrivateVaultSearchString(QString());
    } else if (choice == kSearch) {
        otp.setPrivateVaultSearchString(selection.privateVaultSearchString);
        otp.setConnectionID(QString());
    } else {
        otp.setPrivateVaultSearchString(QString());
        otp.setConnectionID(QString());
    }
}

QString OtpSettings::sourceChoiceOf(const ConnectionOTP* otp)
{
    const auto mode = otp ? otp->sourceMode() : std::nullopt;
    if (mode) {
        for (const Choice& c : kChoices)
            if (c.mode == *mode)
                return c.name;
    }
    return kNone;
}

OtpSettings::CodeParameters OtpSettings::codeParametersOf(const ConnectionOTP* otp)
{
    CodeParameters out{QStringLiteral("SHA1"), QStringLiteral("6"), 30, std::nullopt, std::nullopt};
    if (!otp)
        return out;
    if (const auto algorithm = otp->hashAlgorithm()) {
        if (*algorithm == OTPHashAlgorithm::SHA256)
            out.algorithm = QStringLiteral("SHA256");
        else if (*algorithm == OTPHashAlgorithm::SHA512)
            out.algorithm = QStringLiteral("SHA512");
    }
    if (otp->codeSize() == OTPCodeSize::Eight)
        out.digits = QStringLiteral("8");
    if (const auto step = otp->timeStep())
        out.period = *step;
    out.account = otp->qrCodeAccountName();
    out.issuer = otp->qrCodeApplicationName();
    return out;
}

} // namespace models
