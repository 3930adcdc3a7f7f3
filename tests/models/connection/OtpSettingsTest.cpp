#include "models/connection/OtpSettings.h"

#include <gtest/gtest.h>

using namespace models;

TEST(OtpSettings, SourceChoiceSetsTheModeAndClearsWhatItDoesNotUse)
{
    struct Case {
        QString choice;
        CredentialSourceMode mode;
        std::optional<QString> connectionId, searchString, repositoryId;
        QString shownAs;
    };
    const QString link = QStringLiteral("entry-1"), search = QStringLiteral("github"), vault = QStringLiteral("v-9");
    const QString cleared;
    const Case cases[] = {
        {QStringLiteral("none"), CredentialSourceMode::None, cleared, cleared, std::nullopt, QStringLiteral("none")},
        {QStringLiteral("custom"), CredentialSourceMode::SessionSpecific, cleared, cleared, std::nullopt,
         QStringLiteral("custom")},
        {QStringLiteral("linked"), CredentialSourceMode::CredentialEntry, link, cleared, std::nullopt,
         QStringLiteral("linked")},
        {QStringLiteral("externalVault"), CredentialSourceMode::LinkedExternalVaultCredential, link, cleared, vault,
         QStringLiteral("externalVault")},
        {QStringLiteral("inherited"), CredentialSourceMode::Inherited, cleared, cleared, std::nullopt,
         QStringLiteral("inherited")},
        {QStringLiteral("search"), CredentialSourceMode::PrivateVaultSearch, cleared, search, std::nullopt,
         QStringLiteral("search")},
        {QStringLiteral("bogus"), CredentialSourceMode::None, cleared, cleared, std::nullopt, QStringLiteral("none")},
    };
    for (const auto& c : cases) {
        Connection entry;
        OtpSettings::applySourceChoice(entry, {c.choice, link, QStringLiteral("dyn"), vault, search});
        ASSERT_NE(entry.otp(), nullptr) << c.choice.toStdString();
        const ConnectionOTP& otp = *entry.otp();
        EXPECT_EQ(otp.sourceMode(), c.mode) << c.choice.toStdString();
        EXPECT_EQ(otp.connectionID(), c.connectionId) << c.choice.toStdString();
        EXPECT_EQ(otp.privateVaultSearchString(), c.searchString) << c.choice.toStdString();
        EXPECT_EQ(otp.credentialRepositoryID(), c.repositoryId) << c.choice.toStdString();
        EXPECT_EQ(OtpSettings::sourceChoiceOf(&otp), c.shownAs);
    }
    ConnectionOTP parent;
    parent.setSourceMode(CredentialSourceMode::Parent);
    EXPECT_EQ(OtpSettings::sourceChoiceOf(&parent), QStringLiteral("none"));
    EXPECT_EQ(OtpSettings::sourceChoiceOf(nullptr), QStringLiteral("none"));
}

TEST(OtpSettings, CodeParametersDefaultToSha1SixDigitsAndThirtySeconds)
{
    using P = OtpSettings::CodeParameters;
    EXPECT_EQ(OtpSettings::codeParametersOf(nullptr), (P{"SHA1", "6", 30, std::nullopt, std::nullopt}));
    ConnectionOTP otp = ConnectionOTP::fromJson(Json::parse(
        R"({"HashAlgorithm": 2, "CodeSize": 1, "TimeStep": 60, "QRCodeAccountName": "me", "QRCodeApplicationName": "Corp"})"));
    EXPECT_EQ(OtpSettings::codeParametersOf(&otp), (P{"SHA512", "8", 60, QStringLiteral("me"), QStringLiteral("Corp")}));
    otp.setHashAlgorithm(OTPHashAlgorithm::SHA256);
    otp.setCodeSize(OTPCodeSize::Six);
    otp.setTimeStep(std::nullopt);
    EXPECT_EQ(OtpSettings::codeParametersOf(&otp).algorithm, QStringLiteral("SHA256"));
    EXPECT_EQ(OtpSettings::codeParametersOf(&otp).digits, QStringLiteral("6"));
    EXPECT_EQ(OtpSettings::codeParametersOf(&otp).period, 30);
}
