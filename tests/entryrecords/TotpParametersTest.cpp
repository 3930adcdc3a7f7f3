// One-time-password parameters as an "otpauth" URL carries them, both ways.
#include "crypto/OneTimePassword.h"
#include "crypto/TotpParameters.h"
#include "models/Connection.h"

#include <gtest/gtest.h>

TEST(TotpParameters, SecretEncodings)
{
    struct Case {
        const char* text;
        bool base32;
        bool base64;
    };
    const Case cases[] = {
        {"JBSWY3DPEHPK3PXP", true, true}, // 16 characters: both alphabets
        {"JBSWY3DP", true, true},
        {"JBSWY3D", true, false},         // padded to 8: a valid last block
        {"JBSWY3", false, false},         // 6 data characters end no Base32 block
        {"MZXW6===", true, false},
        {"QUJDRA==", false, true},
        {"QUJD", true, true},
        {"QUJDRA", false, false},
        {"AB=C", false, false},
        {"A!BC", false, false},
        {"abcd", false, true},            // Base32 is upper case only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TotpParameters::isValidBase32(QString::fromLatin1(c.text)), c.base32) << c.text;
        EXPECT_EQ(TotpParameters::isValidBase64Padded(QString::fromLatin1(c.text)), c.base64) << c.text;
    }
}

TEST(TotpParameters, FromUrlDefaultsAndRefusals)
{
    const auto plain = TotpParameters::fromUrl(QStringLiteral("otpauth://totp/alice?secret=jbswy3dpehpk3pxp"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->label, QStringLiteral("alice"));
    EXPECT_EQ(plain->secret, QStringLiteral("JBSWY3DPEHPK3PXP"));
    EXPECT_EQ(plain->issuer, QStringLiteral("Unknown"));
    EXPECT_EQ(plain->algorithm, TotpParameters::Algorithm::SHA1);
    EXPECT_EQ(plain->digits, 6);
    EXPECT_EQ(plain->period, 30);

    // Padded Base64 without "=" (a length that needs none) is a secret too.
    EXPECT_TRUE(TotpParameters::fromUrl(QStringLiteral("otpauth://totp/a?secret=QUJDREVG")));
    for (const char* refused : {"otpauth://totp/a?issuer=x", "otpauth://totp/a?secret=AB!C", "otpauth://totp/a?secret="})
        EXPECT_FALSE(TotpParameters::fromUrl(QString::fromLatin1(refused))) << refused;

    struct Case {
        const char* query;
        TotpParameters::Algorithm algorithm;
        int digits;
        int period;
    };
    const Case cases[] = {
        {"&algorithm=SHA512&digits=x&period=", TotpParameters::Algorithm::SHA512, 6, 30},
        {"&algorithm=sha512&digits=8&period=60", TotpParameters::Algorithm::SHA1, 8, 60},
        {"&algorithm=SHA256", TotpParameters::Algorithm::SHA256, 6, 30},
    };
    for (const Case& c : cases) {
        const auto p = TotpParameters::fromUrl(QStringLiteral("otpauth://totp/a?secret=JBSWY3DP") + QString::fromLatin1(c.query));
        ASSERT_TRUE(p) << c.query;
        EXPECT_EQ(p->algorithm, c.algorithm) << c.query;
        EXPECT_EQ(p->digits, c.digits) << c.query;
        EXPECT_EQ(p->period, c.period) << c.query;
    }
}

TEST(TotpParameters, UrlFromParametersReadsBackWhateverTheLabelAndIssuerHold)
{
    TotpParameters p;
    p.label = QStringLiteral("Example:alice smith");
    p.secret = QStringLiteral("JBSWY3DPEHPK3PXP");
    p.issuer = QStringLiteral("a&b c");
    p.algorithm = TotpParameters::Algorithm::SHA256;
    p.digits = 8;
    p.period = 60;
    const QString url = TotpParameters::urlFromParameters(p);
    EXPECT_EQ(url, QStringLiteral("otpauth://totp/Example%3Aalice%20smith?secret=JBSWY3DPEHPK3PXP&issuer=a%26b%20c"
                                  "&algorithm=SHA256&digits=8&period=60"));
    const auto back = TotpParameters::fromUrl(url);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->label, p.label);
    EXPECT_EQ(back->issuer, p.issuer);
    EXPECT_EQ(back->secret, p.secret);
    EXPECT_EQ(back->algorithm, p.algorithm);
    EXPECT_EQ(back->digits, 8);
    EXPECT_EQ(back->period, 60);
}

TEST(OneTimePassword, FromTheCredentialRecordOrTheOtpRecord)
{
    const auto credential = models::Connection::fromJson(
        {{"ConnectionType", 26},
         {"Credentials", {{"OTPCodeSize", 1}, {"OTPHashAlgorithm", 2}, {"OTPQRCodeAccountName", "alice"},
                          {"OTPQRCodeApplicationName", "App"}}},
         {"OTP", {{"CodeSize", 0}, {"TimeStep", 60}}}});
    const auto fromCredential = oneTimePasswordOf(credential, QStringLiteral("KEY"));
    ASSERT_TRUE(fromCredential);
    EXPECT_EQ(fromCredential->key, QStringLiteral("KEY"));
    EXPECT_EQ(fromCredential->accountName, QStringLiteral("alice"));
    EXPECT_EQ(fromCredential->algorithm, QStringLiteral("SHA512"));
    EXPECT_EQ(fromCredential->digits, QStringLiteral("8"));
    EXPECT_EQ(fromCredential->period, 30);
    EXPECT_EQ(fromCredential->issuer, QStringLiteral("App"));

    const auto session = models::Connection::fromJson({{"ConnectionType", 1}, {"OTP", {{"TimeStep", 60}}}});
    const auto fromOtp = oneTimePasswordOf(session, QStringLiteral("KEY"));
    ASSERT_TRUE(fromOtp);
    EXPECT_EQ(fromOtp->algorithm, QStringLiteral("SHA1"));
    EXPECT_EQ(fromOtp->digits, QStringLiteral("6"));
    EXPECT_EQ(fromOtp->period, 60);
    EXPECT_FALSE(oneTimePasswordOf(session, std::nullopt));
    EXPECT_FALSE(oneTimePasswordOf(session, QString()));
}
