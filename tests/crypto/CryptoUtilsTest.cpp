#include <gtest/gtest.h>

#include "crypto/CryptoUtils.h"
#include "support/Async.h"
#include "core/Json.h"

#include <QLibrary>

#include <pthread.h>

namespace {

QString b64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

TEST(CryptoUtilsBase64, PaddingHelpers)
{
    struct Case {
        QString in, padded, stripped;
    };
    const Case cases[] = {
        {"", "", ""},
        {"QUJD", "QUJD", "QUJD"},
        {"QUI", "QUI=", "QUI"},
        {"QQ", "QQ==", "QQ"},
        {"Q", "Q", "Q"},
        {"QQ==", "QQ==", "QQ"},
        {"QU=JD", "QU=JD", "QUJD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CryptoUtils::addPaddingToBase64String(c.in), c.padded) << c.in.toStdString();
        EXPECT_EQ(CryptoUtils::removeBase64Padding(c.in), c.stripped) << c.in.toStdString();
    }
}

TEST(CryptoUtilsBase64, LenientAndStrictDecoders)
{
    const QByteArray bytes("\xfb\xff\xfe?>", 5); // standard "+//+Pz4=", URL-safe "-__-Pz4="
    struct Case {
        QString text;
        std::optional<QByteArray> lenient;
        bool strictOk;
    };
    const Case cases[] = {
        {"+//+Pz4=", bytes, true},
        {"+//+Pz4", bytes, false},        // padding restored by the lenient decoder only
        {"-__-Pz4=", bytes, false},       // URL-safe: lenient only
        {"-__-Pz4", bytes, false},
        {"QUJD", QByteArray("ABC"), true},
        {"QQ", QByteArray("A"), false},
        {"+_AB", std::nullopt, false},    // mixes the two alphabets
        {"QUJ", QByteArray("AB"), false},
        {"Q", std::nullopt, false},       // cannot be Base64 at any padding
        {"====", std::nullopt, false},
        {"", std::nullopt, true},         // strict: empty text, empty bytes
        {"QU JD", std::nullopt, false},
        {"QUJD\u00e9A==", std::nullopt, false},
        {"not a key!", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CryptoUtils::base64DecodeSafe(c.text), c.lenient);
        if (c.strictOk) {
            EXPECT_NO_THROW(CryptoUtils::base64DecodeStrict(c.text));
        } else {
            EXPECT_THROW(CryptoUtils::base64DecodeStrict(c.text), CryptoError);
        }
    }
    EXPECT_EQ(CryptoUtils::base64DecodeStrict("+//+Pz4="), bytes);
}

TEST(CryptoUtilsText, DecodeDecryptedBytesAndByteLists)
{
    EXPECT_EQ(CryptoUtils::decodeDecryptedBytes(QByteArray("caf\xc3\xa9")), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(CryptoUtils::decodeDecryptedBytes(QByteArray("a\xff" "b")), QString::fromUtf16(u"a\uFFFDb"));

    EXPECT_EQ(CryptoUtils::toByteList(Json::array({65, 66, 256 + 67})), QByteArray("ABC"));
    EXPECT_EQ(CryptoUtils::toByteList(Json::binary({1, 2})), QByteArray("\x01\x02", 2));
    EXPECT_EQ(CryptoUtils::toByteList(Json::array({65, "B"})), std::nullopt);
    EXPECT_EQ(CryptoUtils::toByteList(Json("AB")), std::nullopt);
    EXPECT_EQ(CryptoUtils::toByteList(Json()), std::nullopt);
}

class CryptoUtilsReal : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(CryptoUtils::getDynamicLibrary(), nullptr); }
};

TEST_F(CryptoUtilsReal, SymmetricRoundTripsWithEveryKeyForm)
{
    const QByteArray key = runTask(CryptoUtils::generateKey(32));
    ASSERT_EQ(key.size(), 32);
    EXPECT_NE(runTask(CryptoUtils::generateKey(32)), key);
    EXPECT_EQ(runTask(CryptoUtils::generateKey(64)).size(), 64);

    const QString plain = QString::fromUtf8("p\xc3\xa4ss\xc2\xa0word \xf0\x9f\x94\x91");
    // Key as bytes, as standard Base64, as unpadded URL-safe Base64: all the same key.
    const CryptoValue keyForms[] = {key, b64(key), QString::fromLatin1(key.toBase64(
                                                       QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))};
    for (const auto& encKey : keyForms) {
        const auto cipher = runTask(CryptoUtils::encryptData(plain, encKey));
        ASSERT_TRUE(cipher.has_value());
        EXPECT_NO_THROW(CryptoUtils::base64DecodeStrict(*cipher)) << "standard padded Base64";
        for (const auto& decKey : keyForms) {
            EXPECT_EQ(runTask(CryptoUtils::decryptData(*cipher, decKey)), plain);
        }
        EXPECT_EQ(CryptoUtils::decryptDataDesktopSync(*cipher, key), plain);
        EXPECT_EQ(runTask(CryptoUtils::decryptDataAsBytes(CryptoUtils::base64DecodeStrict(*cipher), key)),
                  plain.toUtf8());
    }

    // A text key that is not Base64 is used by its characters on both sides.
    const auto withTextKey = runTask(CryptoUtils::encryptDataAsBytes(QByteArray("data"), "my key!"));
    ASSERT_TRUE(withTextKey.has_value());
    EXPECT_EQ(runTask(CryptoUtils::decryptData(*withTextKey, "my key!")), "data");
    EXPECT_EQ(runTask(CryptoUtils::decryptData(*withTextKey, QByteArray("my key!"))), "data");
}

TEST_F(CryptoUtilsReal, DecryptionFailuresGiveNull)
{
    const QByteArray key(32, 'k');
    const auto cipher = runTask(CryptoUtils::encryptData("secret", key));
    ASSERT_TRUE(cipher);
    EXPECT_EQ(runTask(CryptoUtils::decryptData(*cipher, QByteArray(32, 'x'))), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::decryptData("", key)), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::decryptData(QByteArray(""), key)), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::decryptData(*cipher, "")), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::decryptData(nullptr, key)), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::decryptData("plain text, not a cipher", key)), std::nullopt);
    EXPECT_EQ(CryptoUtils::decryptDataDesktopSync(*cipher, QByteArray(32, 'x')), std::nullopt);
    EXPECT_EQ(CryptoUtils::decryptDataDesktopSync(QString(), key), std::nullopt);
    EXPECT_THROW(CryptoUtils::decryptDataDesktopSync("*not base64*", key), CryptoError);
    // Data that decrypts to nothing counts as a failure.
    const auto empty = runTask(CryptoUtils::encryptData(QByteArray(""), key));
    ASSERT_TRUE(empty);
    EXPECT_EQ(runTask(CryptoUtils::decryptData(*empty, key)), std::nullopt);
}

TEST_F(CryptoUtilsReal, KeyPairTextAndAsymmetricRoundTrip)
{
    const QString text = runTask(CryptoUtils::generateKeyPair());
    const Json pair = Json::parse(text.toStdString());
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair.begin().key(), "publicKey");
    const QString publicKey = QString::fromStdString(pair["publicKey"].get<std::string>());
    const QString privateKey = QString::fromStdString(pair["privateKey"].get<std::string>());
    EXPECT_FALSE(publicKey.contains(u'='));
    EXPECT_EQ(publicKey.size(), 43);
    EXPECT_TRUE(privateKey.endsWith(u'='));
    EXPECT_EQ(privateKey.size(), 44);

    const QByteArray publicBytes = QByteArray::fromBase64(
        CryptoUtils::addPaddingToBase64String(publicKey).toLatin1(), QByteArray::Base64UrlEncoding);
    const QByteArray chunk(992, '\x5a');
    const auto sealed = runTask(CryptoUtils::encryptAssymetric(chunk, publicBytes));
    ASSERT_TRUE(sealed);
    // The private key text is read leniently (URL-safe), the data as bytes or Base64.
    EXPECT_EQ(runTask(CryptoUtils::decryptAssymetric(*sealed, privateKey)), b64(chunk));
    EXPECT_EQ(runTask(CryptoUtils::decryptAssymetric(b64(*sealed), privateKey)), b64(chunk));

    const Json other = Json::parse(runTask(CryptoUtils::generateKeyPair()).toStdString());
    EXPECT_EQ(runTask(CryptoUtils::decryptAssymetric(
                  *sealed, QString::fromStdString(other["privateKey"].get<std::string>()))),
              std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::decryptAssymetric(QByteArray(""), privateKey)), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::encryptAssymetric(chunk, QByteArray(5, 'x'))), std::nullopt);
}

TEST_F(CryptoUtilsReal, ProtectedValues)
{
    const QByteArray passwordKey(32, 'p');
    const QByteArray sensitiveKey(32, 's');
    const auto encryptedPassword = runTask(CryptoUtils::tryEncryptToBase64("hunter2", b64(passwordKey)));
    const auto encryptedSensitive = runTask(CryptoUtils::tryEncryptToBase64("pin 1234", b64(sensitiveKey)));
    ASSERT_TRUE(encryptedPassword && encryptedSensitive);
    EXPECT_EQ(runTask(CryptoUtils::tryEncryptToBase64("x", QString())), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::tryEncryptToBase64("x", std::nullopt)), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::tryEncryptToBase64("x", "not base64!")), std::nullopt);

    // decryptPasswordValue: the second key is tried only when the first is not Base64.
    const QString value = QStringLiteral("{\"Data\":\"%1\",\"Other\":1}").arg(*encryptedPassword);
    EXPECT_EQ(runTask(CryptoUtils::decryptPasswordValue(value, b64(passwordKey), b64(sensitiveKey))), "hunter2");
    EXPECT_EQ(runTask(CryptoUtils::decryptPasswordValue(value, "not base64!", b64(passwordKey))), "hunter2");
    EXPECT_EQ(runTask(CryptoUtils::decryptPasswordValue(value, b64(sensitiveKey), b64(passwordKey))), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::decryptPasswordValue("{\"Other\":1}", b64(passwordKey), b64(passwordKey))),
              std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::decryptPasswordValue(std::nullopt, b64(passwordKey), b64(passwordKey))),
              std::nullopt);
    EXPECT_THROW(runTask(CryptoUtils::decryptPasswordValue("[1,2]", b64(passwordKey), b64(passwordKey))),
                 CryptoError);

    // decryptOfflineSensitive: "Type" 1 takes the password key, 0 and any other the sensitive key.
    Json entry = {{"id", "e1"},
                  {"metadata", {{"passwordKey", b64(passwordKey).toStdString()},
                                {"sensitiveKey", b64(sensitiveKey).toStdString()}}}};
    auto offline = [](int type, const QString& data) {
        return QStringLiteral("{\"Type\":%1,\"Data\":\"%2\"}").arg(type).arg(data);
    };
    struct Case {
        QString value;
        Json entry;
        std::optional<QString> expected;
    };
    Json noPasswordKey = entry;
    noPasswordKey["metadata"]["passwordKey"] = "";
    Json badKey = entry;
    badKey["metadata"]["sensitiveKey"] = "*";
    const Case cases[] = {
        {offline(1, *encryptedPassword), entry, "hunter2"},
        {offline(0, *encryptedSensitive), entry, "pin 1234"},
        {offline(7, *encryptedSensitive), entry, "pin 1234"},
        {offline(0, *encryptedPassword), entry, std::nullopt},
        {offline(1, *encryptedPassword), noPasswordKey, ""},
        {"plain old text", entry, "plain old text"},
        {offline(0, *encryptedSensitive), Json(), offline(0, *encryptedSensitive)},
        {offline(0, *encryptedSensitive), Json {{"metadata", nullptr}}, offline(0, *encryptedSensitive)},
        {offline(0, *encryptedSensitive), badKey, offline(0, *encryptedSensitive)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        EXPECT_EQ(runTask(CryptoUtils::decryptOfflineSensitive(c.value, c.entry)), c.expected);
    }
}

TEST_F(CryptoUtilsReal, DerivationsRunOffTheCallingThread)
{
    const auto a = runTask(CryptoUtils::deriveKeyPbkdf2("correct horse", 32));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->size(), 32);
    EXPECT_EQ(CryptoUtils::deriveKeyPbkdf2Sync("correct horse", 32), a);
    const auto big = runTask(CryptoUtils::deriveKeyPbkdf2("correct horse", 256));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->left(32), *a);

    const QByteArray params = runTask(CryptoUtils::getArgon2Params());
    EXPECT_NE(runTask(CryptoUtils::getArgon2Params()), params);
    const auto k1 = runTask(CryptoUtils::deriveKeyArgon2("passphrase", params));
    const auto k2 = runTask(CryptoUtils::deriveKeyArgon2("passphrase", params));
    ASSERT_TRUE(k1);
    EXPECT_EQ(k1->size(), 32);
    EXPECT_EQ(k1, k2);
    EXPECT_EQ(runTask(CryptoUtils::deriveKeyArgon2("passphrase", "garbage")), std::nullopt);
}

// Result-code handling, against a scripted stand-in library.
class CryptoUtilsScripted : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = QStringLiteral(QUENDUVAR_BIN_DIR "/libQuenduvarCryptoFake.so");
        CryptoUtils::setLibraryPathForTesting(path);
        QLibrary control(path);
        ASSERT_TRUE(control.load());
        script = reinterpret_cast<void (*)(int64_t, int64_t, int64_t, int64_t)>(control.resolve("FakeCryptoScript"));
        calls = reinterpret_cast<int64_t (*)()>(control.resolve("FakeCryptoCalls"));
        ASSERT_TRUE(script && calls);
    }
    void TearDown() override { CryptoUtils::setLibraryPathForTesting({}); }

    void (*script)(int64_t, int64_t, int64_t, int64_t) = nullptr;
    int64_t (*calls)() = nullptr;
};

TEST_F(CryptoUtilsScripted, ResultCodes)
{
    const QByteArray key(4, 'k');
    script(0, 0, 0, 0);
    EXPECT_EQ(runTask(CryptoUtils::decryptData(QByteArray(10, 'd'), key)), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::decryptAssymetric(QByteArray(10, 'd'), key)), std::nullopt);
    EXPECT_EQ(CryptoUtils::deriveKeyPbkdf2Sync("pw", 8), QByteArray("abcdefgh"));
    EXPECT_EQ(runTask(CryptoUtils::deriveKeyArgon2("pw", "params")), QByteArray("abcdefghijklmnopqrstuvwxyzabcdef"));

    // The derivations run on the worker pool, not on the calling thread.
    auto deriveThread = reinterpret_cast<uint64_t (*)()>(QLibrary(QStringLiteral(QUENDUVAR_BIN_DIR "/libQuenduvarCryptoFake.so")).resolve("FakeCryptoDeriveThread"));
    ASSERT_TRUE(deriveThread);
    EXPECT_NE(deriveThread(), uint64_t(pthread_self()));
    runTask(CryptoUtils::deriveKeyPbkdf2("pw", 8));
    EXPECT_NE(deriveThread(), uint64_t(pthread_self()));
    EXPECT_NE(deriveThread(), 0u);

    script(5, 1, -1, -1);
    EXPECT_EQ(runTask(CryptoUtils::decryptData(QByteArray(10, 'd'), key)), "abcde");
    EXPECT_EQ(runTask(CryptoUtils::decryptDataAsBytes(QByteArray(10, 'd'), key)), QByteArray("abcde"));
    EXPECT_EQ(CryptoUtils::decryptDataDesktopSync(b64(QByteArray(10, 'd')), key), "abcde");
    EXPECT_EQ(runTask(CryptoUtils::decryptAssymetric(QByteArray(10, 'd'), key)), b64("abcde"));
    EXPECT_EQ(runTask(CryptoUtils::generateKeyPair()), "{}");
    EXPECT_EQ(CryptoUtils::deriveKeyPbkdf2Sync("pw", 8), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::deriveKeyArgon2("pw", "params")), std::nullopt);

    script(1, 0, 0, 0);
    // Empty inputs and empty keys never reach the library.
    EXPECT_EQ(runTask(CryptoUtils::decryptData("", key)), std::nullopt);
    EXPECT_EQ(runTask(CryptoUtils::tryEncryptToBase64("x", "")), std::nullopt);
    EXPECT_EQ(calls(), 0);
    EXPECT_EQ(runTask(CryptoUtils::getArgon2Params()), QByteArray("abc"));
    EXPECT_EQ(runTask(CryptoUtils::generateKeyPair()), R"({"publicKey":"YWJjZA","privateKey":"YWJjZA=="})");
}

TEST(CryptoUtilsMissingLibrary, OperationsFailAsTheirCallersExpect)
{
    CryptoUtils::setLibraryPathForTesting(QStringLiteral("/nonexistent/libQuenduvarCrypto.so"));
    EXPECT_EQ(CryptoUtils::getDynamicLibrary(), nullptr);
    EXPECT_THROW(runTask(CryptoUtils::generateKey(32)), CryptoError);
    EXPECT_THROW(runTask(CryptoUtils::encryptData("x", "key")), CryptoError);
    EXPECT_THROW(runTask(CryptoUtils::generateKeyPair()), CryptoError);
    EXPECT_THROW(runTask(CryptoUtils::deriveKeyArgon2("x", "y")), CryptoError);
    EXPECT_EQ(runTask(CryptoUtils::decryptData("QUJD", "QUJD")), std::nullopt);
    EXPECT_EQ(CryptoUtils::deriveKeyPbkdf2Sync("x", 32), std::nullopt);
    // The next call tries again.
    CryptoUtils::setLibraryPathForTesting({});
    EXPECT_NE(CryptoUtils::getDynamicLibrary(), nullptr);
}

} // namespace
