#include <gtest/gtest.h>

#include "core/Clock.h"
#include "crypto/OTPUtils.h"
#include "crypto/OtpCode.h"
#include "crypto/TotpParameters.h"
#include "support/Async.h"
#include "core/Json.h"

namespace {

QString base32(const QByteArray& bytes)
{
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    QString out;
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : bytes) {
        buffer = (buffer << 8) | uint8_t(c);
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            out += QChar(alphabet[(buffer >> bits) & 31]);
        }
    }
    if (bits > 0) {
        out += QChar(alphabet[(buffer << (5 - bits)) & 31]);
    }
    return out;
}

const QByteArray kSeed20("12345678901234567890");
const QByteArray kSeed32("12345678901234567890123456789012");
const QByteArray kSeed64("1234567890123456789012345678901234567890123456789012345678901234");

class ClockScope {
public:
    explicit ClockScope(qint64 seconds)
        : clock(seconds * 1000)
    {
        Clock::setInstance(&clock);
    }
    ~ClockScope() { Clock::setInstance(nullptr); }
    ManualClock clock;
};

TEST(OtpCodes, Rfc4226HotpVectors)
{
    const char* expected[] = {"755224", "287082", "359152", "969429", "338314",
                              "254676", "287922", "162583", "399871", "520489"};
    for (uint64_t counter = 0; counter < 10; ++counter) {
        EXPECT_EQ(OtpCode::hotp(kSeed20, counter, 6), expected[counter]) << counter;
    }
}

TEST(OtpCodes, Rfc6238TotpVectorsThroughGenerateTotp)
{
    struct Case {
        qint64 time;
        const char* sha1;
        const char* sha256;
        const char* sha512;
    };
    const Case cases[] = {
        {59, "94287082", "46119246", "90693936"},
        {1111111109, "07081804", "68084774", "25091201"},
        {1111111111, "14050471", "67062674", "99943326"},
        {1234567890, "89005924", "91819424", "93441116"},
        {2000000000, "69279037", "90698825", "38618901"},
        {20000000000, "65353130", "77737706", "47863826"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        ClockScope clock(c.time);
        EXPECT_EQ(OTPUtils::generateTotp("acct", base32(kSeed20), "SHA1", "8", "30", "issuer"), c.sha1);
        EXPECT_EQ(OTPUtils::generateTotp("acct", base32(kSeed32), "SHA256", "8", "30", "issuer"), c.sha256);
        // Lower case selects the hash as well; a lower-case secret decodes the same.
        EXPECT_EQ(OTPUtils::generateTotp(std::nullopt, base32(kSeed64).toLower(), "sha512", "8", "30", std::nullopt),
                  c.sha512);
    }
}

TEST(OtpCodes, GenerateTotpParameterEdgeCases)
{
    ClockScope clock(59);
    const QString secret = base32(kSeed20);
    // Digits not a number and an empty time step: 6 digits over 30 seconds.
    EXPECT_EQ(OTPUtils::generateTotp("a", secret, "SHA1", "eight", "", "i"), "287082");
    EXPECT_EQ(OTPUtils::generateTotp("a", secret, "MD5", "6", "30", "i"), "287082"); // unknown hash: SHA-1
    EXPECT_EQ(OTPUtils::generateTotp("a", secret, "SHA1", "0", "30", "i"), "287082"); // 0 digits: 6
    EXPECT_EQ(OTPUtils::generateTotp("a", secret, "SHA1", "6", "60", "i"), "755224"); // counter 0
    EXPECT_EQ(OTPUtils::generateTotp("a", secret, "SHA1", "6", "0", "i"), std::nullopt);
    EXPECT_EQ(OTPUtils::generateTotp("a", secret, "SHA1", "6", "-30", "i"), std::nullopt);
    EXPECT_EQ(OTPUtils::generateTotp("a", std::nullopt, "SHA1", "6", "30", "i"), std::nullopt);
    EXPECT_EQ(OTPUtils::generateTotp("a", "not base32!", "SHA1", "6", "30", "i"), std::nullopt);
    EXPECT_EQ(OTPUtils::generateTotp("a", "", "SHA1", "6", "30", "i"), std::nullopt);
    // With padding and an 8-character block.
    EXPECT_EQ(OTPUtils::generateTotp("a", base32("12345") + "", "SHA1", "6", "30", "i")->size(), 6);
    EXPECT_EQ(OTPUtils::generateTotp("a", base32("1") + "======", "SHA1", "6", "30", "i")->size(), 6);
}

TEST(OtpCodes, FromUrl)
{
    ClockScope clock(59);
    const QString secret = base32(kSeed20);
    struct Case {
        QString url;
        QString code;
    };
    const Case cases[] = {
        {"otpauth://totp/Example:alice?secret=" + secret + "&issuer=Example", "287082"},
        {"otpauth://totp/alice?secret=" + secret.toLower() + "&digits=8", "94287082"},
        {"otpauth://totp/alice?secret=" + base32(kSeed32) + "&algorithm=SHA256&digits=8", "46119246"},
        {"otpauth://totp/alice?secret=" + secret + "&period=60&digits=x", "755224"},
        {"otpauth://totp/alice?issuer=Example", "000000"},
        {"otpauth://totp/alice?secret=", "000000"},
        {"otpauth://totp/alice?secret=%2A%2A%2A", "000000"},
        {"otpauth://totp/alice?secret=" + secret + "&period=0", "000000"},
        // Padded Base64 is a readable secret but no Base32 key: no code.
        {"otpauth://totp/alice?secret=QUJDRA%3D%3D", "000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OTPUtils::generateTotpFromUrl(c.url), c.code) << c.url.toStdString();
    }
    // Only the exact upper-case name selects SHA-256 in a URL.
    EXPECT_EQ(OTPUtils::generateTotpFromUrl("otpauth://totp/a?secret=" + base32(kSeed32) + "&algorithm=sha256&digits=8"),
              OTPUtils::generateTotp("a", base32(kSeed32), "SHA1", "8", "30", "i"));
    const auto p = TotpParameters::fromUrl("otpauth://totp/Example:alice?secret=" + secret);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->label, "Example:alice");
    EXPECT_EQ(p->issuer, "Unknown");
    EXPECT_EQ(p->digits, 6);
    EXPECT_EQ(p->period, 30);
    EXPECT_EQ(p->algorithm, TotpParameters::Algorithm::SHA1);
    EXPECT_TRUE(TotpParameters::fromUrl("otpauth://totp/a?secret=QUJDRA%3D%3D"));
    EXPECT_FALSE(TotpParameters::fromUrl("otpauth://totp/a?secret=QUJDRA"));
    EXPECT_EQ(TotpParameters::fromUrl("otpauth://totp?secret=" + secret)->label, "Unknown");
}

Json otpEntry(Json otp)
{
    return {{"id", "e-otp"}, {"connection", {{"ConnectionType", 26 + 6}, {"OTP", std::move(otp)}}}};
}

Json credentialEntry(Json credentials, Json otp = nullptr)
{
    Json connection = {{"ConnectionType", 26}, {"Credentials", std::move(credentials)}};
    if (!otp.is_null()) {
        connection["OTP"] = std::move(otp);
    }
    return {{"id", "e-cred"}, {"connection", std::move(connection)}};
}

TEST(OtpSettings, ReadingFromEachSource)
{
    const Json bare = otpEntry(Json::object());
    EXPECT_EQ(OTPUtils::getTimeStep(bare), 30);
    EXPECT_EQ(OTPUtils::getDigits(bare), "6");
    EXPECT_EQ(OTPUtils::getAlgorithm(bare), "SHA1");
    EXPECT_EQ(OTPUtils::getIssuer(bare), std::nullopt);
    EXPECT_EQ(OTPUtils::getKey(bare), std::nullopt);
    EXPECT_EQ(OTPUtils::getTimeStep(Json()), 30);

    const Json otp = otpEntry({{"TimeStep", 60}, {"CodeSize", 1}, {"HashAlgorithm", 1},
                               {"QRCodeApplicationName", "Issuer"}, {"QRCodeAccountName", "alice"},
                               {"Key", "PLAINKEY"}});
    EXPECT_EQ(OTPUtils::getTimeStep(otp), 60);
    EXPECT_EQ(OTPUtils::getDigits(otp), "8");
    EXPECT_EQ(OTPUtils::getAlgorithm(otp), "SHA256");
    EXPECT_EQ(OTPUtils::getIssuer(otp), "Issuer");
    EXPECT_EQ(OTPUtils::getAccount(otp), "alice");
    EXPECT_EQ(OTPUtils::getKey(otp), "PLAINKEY"); // no "SafeKey": the "Key"
    Json withSafe = otp;
    withSafe["connection"]["OTP"]["SafeKey"] = "SAFE";
    EXPECT_EQ(OTPUtils::getKey(withSafe), "SAFE");
    EXPECT_EQ(OTPUtils::getAlgorithm(otpEntry({{"HashAlgorithm", 2}})), "SHA512");
    EXPECT_EQ(OTPUtils::getAlgorithm(otpEntry({{"HashAlgorithm", 9}})), "SHA1");

    // Credential: digits and hash look at "OTP" first, the rest at "Credentials".
    const Json cred = credentialEntry(
        {{"OTPCodeSize", 0}, {"OTPHashAlgorithm", 2}, {"OTPTimeStep", 45}, {"SafeOTPKey", "CREDKEY"},
         {"OTPQRCodeApplicationName", "CredIssuer"}, {"OTPQRCodeAccountName", "bob"},
         {"PasswordList", Json::array({{{"OTPTimeStep", 15}, {"OTPCodeSize", 1}, {"SafeOTPKey", "ITEM0"},
                                        {"OTPQRCodeAccountName", "item-account"}},
                                       Json::object()})}},
        {{"CodeSize", 1}, {"TimeStep", 90}});
    EXPECT_EQ(OTPUtils::getDigits(cred), "8");
    EXPECT_EQ(OTPUtils::getAlgorithm(cred), "SHA512");
    EXPECT_EQ(OTPUtils::getTimeStep(cred), 45);
    EXPECT_EQ(OTPUtils::getKey(cred), "CREDKEY");
    EXPECT_EQ(OTPUtils::getIssuer(cred), "CredIssuer");
    EXPECT_EQ(OTPUtils::getAccount(cred), "bob");

    // List items: their own values; digits and hash fall back, the time step does not.
    EXPECT_EQ(OTPUtils::getTimeStep(cred, 0), 15);
    EXPECT_EQ(OTPUtils::getDigits(cred, 0), "8");
    EXPECT_EQ(OTPUtils::getKey(cred, 0), "ITEM0");
    EXPECT_EQ(OTPUtils::getAccount(cred, 0), "item-account");
    EXPECT_EQ(OTPUtils::getIssuer(cred, 0), std::nullopt);
    EXPECT_EQ(OTPUtils::getTimeStep(cred, 1), 30);
    EXPECT_EQ(OTPUtils::getDigits(cred, 1), "8");
    EXPECT_EQ(OTPUtils::getAlgorithm(cred, 1), "SHA512");
    EXPECT_THROW(OTPUtils::getKey(cred, 2), std::out_of_range);
    EXPECT_THROW(OTPUtils::getTimeStep(otp, 0), std::out_of_range);
}

TEST(OtpSettings, GenerateOtpCodeUsesTheEntrySettings)
{
    ClockScope clock(59);
    const Json entry = otpEntry({{"CodeSize", 1}, {"HashAlgorithm", 1}});
    bool viewed = false;
    EXPECT_EQ(OTPUtils::generateOtpCode(&entry, base32(kSeed32), &viewed), "46119246");
    EXPECT_TRUE(viewed);
    EXPECT_EQ(OTPUtils::generateOtpCode(&entry, "   "), std::nullopt);
    EXPECT_EQ(OTPUtils::generateOtpCode(nullptr, base32(kSeed32)), std::nullopt);
}

class RecordingServices : public OtpKeyServices {
public:
    bool server = true;
    std::optional<Json> resolvedConnection;
    int cloudCalls = 0;
    int serverCalls = 0;

    bool isServer() const override { return server; }
    QCoro::Task<std::optional<QString>> resolvePassword(QString vaultId, Json entry, QString key) override
    {
        ++cloudCalls;
        co_return QStringLiteral("resolved:%1:%2").arg(vaultId, key);
    }
    QCoro::Task<std::optional<Json>> getEntryResolvedConnection(QString vaultId, QString entryId) override
    {
        ++serverCalls;
        std::optional<Json> copy = resolvedConnection; // g++ 12 moves from a member named in co_return
        co_return copy;
    }
};

TEST(OtpKeys, GenerateOtpKeyPerDataSource)
{
    OTPUtils::setServices(nullptr);
    EXPECT_THROW(runTask(OTPUtils::generateOtpKey(otpEntry({{"Key", "K"}}), "v")), std::logic_error);

    auto services = std::make_shared<RecordingServices>();
    OTPUtils::setServices(services);

    // Server, key present: returned without a request.
    EXPECT_EQ(runTask(OTPUtils::generateOtpKey(otpEntry({{"SafeKey", "SERVERKEY"}}), "v")), "SERVERKEY");
    EXPECT_EQ(services->serverCalls, 0);

    // Server, key withheld: fetched resolved, at the path for the entry's kind.
    services->resolvedConnection = Json {{"OTP", {{"SafeKey", "FETCHED"}}},
                                         {"Credentials", {{"SafeOTPKey", "CREDFETCHED"},
                                                          {"PasswordList", Json::array({{{"SafeOTPKey", "[#XX#]"}},
                                                                                        {{"SafeOTPKey", "ITEM1"}}})}}}};
    const Json withheld = otpEntry({{"SafeKey", "[#XX#]"}});
    const Json credWithheld = credentialEntry(
        {{"SafeOTPKey", "[#XX#]"}, {"PasswordList", Json::array({{{"SafeOTPKey", "[#XX#]"}}, {{"SafeOTPKey", "[#XX#]"}}})}});
    EXPECT_EQ(runTask(OTPUtils::generateOtpKey(withheld, "v")), "FETCHED");
    EXPECT_EQ(runTask(OTPUtils::generateOtpKey(credWithheld, "v")), "CREDFETCHED");
    EXPECT_EQ(runTask(OTPUtils::generateOtpKey(credWithheld, "v", 1)), "ITEM1");
    EXPECT_EQ(runTask(OTPUtils::generateOtpKey(credWithheld, "v", 0)), std::nullopt); // still withheld
    EXPECT_EQ(runTask(OTPUtils::generateOtpKey(withheld, std::nullopt)), std::nullopt);
    services->resolvedConnection.reset();
    EXPECT_EQ(runTask(OTPUtils::generateOtpKey(withheld, "v")), std::nullopt);
    EXPECT_EQ(services->serverCalls, 5);

    // Cloud: the entries service resolves the protected key.
    services->server = false;
    EXPECT_EQ(runTask(OTPUtils::generateOtpKey(otpEntry({{"SafeKey", "ENC"}}), "vault")), "resolved:vault:ENC");
    EXPECT_EQ(services->cloudCalls, 1);
    OTPUtils::setServices(nullptr);
}

} // namespace
