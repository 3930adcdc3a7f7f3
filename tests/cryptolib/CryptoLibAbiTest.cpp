// Checks the native crypto library through its C exports, opened with the
// loader the way the module opens it (never linked).
#include <gtest/gtest.h>

#include "cryptolib/QuenduvarCrypto.h"

#include <argon2.h>

#include <QByteArray>
#include <QLibrary>

#include <array>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Exports {
    decltype(&::GenerateKey) generateKey;
    decltype(&::EncryptSize) encryptSize;
    decltype(&::Encrypt) encrypt;
    decltype(&::Decrypt) decrypt;
    decltype(&::EncryptAsymmetricSize) encryptAsymmetricSize;
    decltype(&::EncryptAsymmetric) encryptAsymmetric;
    decltype(&::DecryptAsymmetric) decryptAsymmetric;
    decltype(&::GenerateKeyPairSize) generateKeyPairSize;
    decltype(&::GenerateKeyPair) generateKeyPair;
    decltype(&::DeriveKeyPbkdf2) deriveKeyPbkdf2;
    decltype(&::DeriveKeyArgon2) deriveKeyArgon2;
    decltype(&::GetDefaultArgon2ParametersSize) getDefaultArgon2ParametersSize;
    decltype(&::GetDefaultArgon2Parameters) getDefaultArgon2Parameters;
};

class CryptoLibAbi : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        library = new QLibrary(QStringLiteral(QUENDUVAR_BIN_DIR "/libQuenduvarCrypto.so"));
        ASSERT_TRUE(library->load()) << library->errorString().toStdString();
        auto get = [](const char* name) {
            QFunctionPointer f = library->resolve(name);
            EXPECT_NE(f, nullptr) << "missing export " << name;
            return f;
        };
#define QVC_RESOLVE(member, name) x.member = reinterpret_cast<decltype(x.member)>(get(name))
        QVC_RESOLVE(generateKey, "GenerateKey");
        QVC_RESOLVE(encryptSize, "EncryptSize");
        QVC_RESOLVE(encrypt, "Encrypt");
        QVC_RESOLVE(decrypt, "Decrypt");
        QVC_RESOLVE(encryptAsymmetricSize, "EncryptAsymmetricSize");
        QVC_RESOLVE(encryptAsymmetric, "EncryptAsymmetric");
        QVC_RESOLVE(decryptAsymmetric, "DecryptAsymmetric");
        QVC_RESOLVE(generateKeyPairSize, "GenerateKeyPairSize");
        QVC_RESOLVE(generateKeyPair, "GenerateKeyPair");
        QVC_RESOLVE(deriveKeyPbkdf2, "DeriveKeyPbkdf2");
        QVC_RESOLVE(deriveKeyArgon2, "DeriveKeyArgon2");
        QVC_RESOLVE(getDefaultArgon2ParametersSize, "GetDefaultArgon2ParametersSize");
        QVC_RESOLVE(getDefaultArgon2Parameters, "GetDefaultArgon2Parameters");
#undef QVC_RESOLVE
    }

    static Bytes pattern(size_t n, uint8_t seed)
    {
        Bytes b(n);
        for (size_t i = 0; i < n; ++i) {
            b[i] = uint8_t(seed + i * 31);
        }
        return b;
    }

    static Bytes encrypt(const Bytes& data, const Bytes& key)
    {
        Bytes out(size_t(x.encryptSize(uint32_t(data.size()), 0)));
        const int64_t n = x.encrypt(data.data(), data.size(), key.data(), key.size(), nullptr, 0,
                                    out.data(), out.size(), 0);
        EXPECT_EQ(n, int64_t(out.size()));
        out.resize(n > 0 ? size_t(n) : 0);
        return out;
    }

    // Decrypts into a buffer of cipher length + 1, as the module does; the
    // result code and the plain bytes.
    static std::pair<int64_t, Bytes> decrypt(const Bytes& cipher, const Bytes& key)
    {
        Bytes out(cipher.size() + 1, 0);
        const int64_t n = x.decrypt(cipher.data(), cipher.size(), key.data(), key.size(), nullptr, 0,
                                    out.data(), out.size());
        if (n < 0) {
            // Nothing of the plain text may be left behind on failure.
            EXPECT_EQ(out, Bytes(cipher.size() + 1, 0));
            return {n, {}};
        }
        out.resize(size_t(n));
        return {n, out};
    }

    static std::pair<Bytes, Bytes> keyPair()
    {
        const auto size = size_t(x.generateKeyPairSize());
        Bytes priv(size), pub(size);
        EXPECT_EQ(x.generateKeyPair(priv.data(), size, pub.data(), size), 0);
        return {priv, pub};
    }

    static Bytes argon2Block(uint64_t ops, uint64_t mem, uint8_t saltSeed)
    {
        Bytes b(size_t(x.getDefaultArgon2ParametersSize()));
        EXPECT_EQ(x.getDefaultArgon2Parameters(b.data(), uint32_t(b.size())), int64_t(b.size()));
        for (int i = 0; i < 8; ++i) {
            b[8 + i] = uint8_t(ops >> (8 * i));
            b[16 + i] = uint8_t(mem >> (8 * i));
        }
        for (size_t i = 24; i < b.size(); ++i) {
            b[i] = uint8_t(saltSeed + i);
        }
        return b;
    }

    static inline QLibrary* library = nullptr;
    static inline Exports x {};
};

TEST_F(CryptoLibAbi, SymmetricRoundTripForDataAndKeyLengths)
{
    Bytes firstHeader;
    for (size_t dataLength : {0u, 1u, 32u, 10000u}) {
        for (size_t keyLength : {1u, 32u, 64u, 256u}) {
            SCOPED_TRACE(testing::Message() << "data " << dataLength << " key " << keyLength);
            const Bytes data = pattern(dataLength, 7);
            const Bytes key = pattern(keyLength, 99);
            const Bytes cipher = encrypt(data, key);
            ASSERT_EQ(cipher.size(), dataLength + QVC_SYMMETRIC_OVERHEAD);
            const Bytes header(cipher.begin(), cipher.begin() + 8);
            if (firstHeader.empty()) {
                firstHeader = header;
            }
            EXPECT_EQ(header, firstHeader);
            auto [n, plain] = decrypt(cipher, key);
            EXPECT_EQ(n, int64_t(dataLength));
            EXPECT_EQ(plain, data);
        }
    }
    EXPECT_GE(x.encryptSize(32, 0), 80);
}

TEST_F(CryptoLibAbi, SymmetricFailuresNeverGivePlainText)
{
    const Bytes key = pattern(32, 1);
    const Bytes data = pattern(100, 2);
    const Bytes cipher = encrypt(data, key);
    // One flipped byte in the header, the nonce, the body and the tag.
    for (size_t at : {0ul, 7ul, 8ul, 31ul, 32ul, 80ul, cipher.size() - 1}) {
        Bytes bad = cipher;
        bad[at] ^= 0x01;
        EXPECT_LT(decrypt(bad, key).first, 0) << "flipped byte " << at;
    }
    Bytes wrongKey = key;
    wrongKey[0] ^= 0x80;
    EXPECT_EQ(decrypt(cipher, wrongKey).first, QVC_ERR_AUTH_FAILED);
    Bytes longerKey = key;
    longerKey.push_back(0);
    EXPECT_EQ(decrypt(cipher, longerKey).first, QVC_ERR_AUTH_FAILED);
    EXPECT_EQ(decrypt(Bytes(cipher.begin(), cipher.end() - 1), key).first, QVC_ERR_AUTH_FAILED);
    EXPECT_EQ(decrypt(Bytes(cipher.begin(), cipher.begin() + 40), key).first, QVC_ERR_BAD_FORMAT);
    EXPECT_EQ(decrypt(Bytes(), key).first, QVC_ERR_BAD_FORMAT);
    EXPECT_EQ(decrypt(cipher, Bytes()).first, QVC_ERR_BAD_KEY);

    // Output too small, null pointers, unknown selector.
    Bytes small(10);
    EXPECT_EQ(x.decrypt(cipher.data(), cipher.size(), key.data(), key.size(), nullptr, 0, small.data(),
                        small.size()),
              QVC_ERR_BUFFER_TOO_SMALL);
    Bytes out(200);
    EXPECT_EQ(x.encrypt(nullptr, 5, key.data(), key.size(), nullptr, 0, out.data(), out.size(), 0),
              QVC_ERR_NULL_ARGUMENT);
    EXPECT_EQ(x.encrypt(data.data(), data.size(), key.data(), key.size(), nullptr, 0, out.data(), 147, 0),
              QVC_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(x.encrypt(data.data(), data.size(), key.data(), key.size(), nullptr, 0, out.data(),
                        out.size(), 1),
              QVC_ERR_UNSUPPORTED);
    EXPECT_EQ(x.encryptSize(1, 3), QVC_ERR_UNSUPPORTED);
}

TEST_F(CryptoLibAbi, SymmetricCipherTextsAreFreshAndBoundToTheThirdInput)
{
    const Bytes key = pattern(32, 5);
    const Bytes data = pattern(64, 6);
    EXPECT_NE(encrypt(data, key), encrypt(data, key));

    const Bytes aad = {1, 2, 3};
    Bytes cipher(data.size() + QVC_SYMMETRIC_OVERHEAD);
    ASSERT_GT(x.encrypt(data.data(), data.size(), key.data(), key.size(), aad.data(), aad.size(),
                        cipher.data(), cipher.size(), 0),
              0);
    Bytes out(cipher.size() + 1);
    EXPECT_EQ(x.decrypt(cipher.data(), cipher.size(), key.data(), key.size(), aad.data(), aad.size(),
                        out.data(), out.size()),
              int64_t(data.size()));
    EXPECT_EQ(x.decrypt(cipher.data(), cipher.size(), key.data(), key.size(), nullptr, 0, out.data(),
                        out.size()),
              QVC_ERR_AUTH_FAILED);
}

TEST_F(CryptoLibAbi, AsymmetricRoundTripAndFailures)
{
    EXPECT_EQ(x.generateKeyPairSize(), 32);
    auto [priv, pub] = keyPair();
    auto [otherPriv, otherPub] = keyPair();
    EXPECT_NE(priv, otherPriv);
    EXPECT_NE(pub, otherPub);
    EXPECT_NE(priv, pub);

    Bytes firstHeader;
    for (size_t length : {0u, 1u, 32u, 991u, 992u, 5000u}) {
        SCOPED_TRACE(length);
        const Bytes data = pattern(length, 3);
        Bytes cipher(size_t(x.encryptAsymmetricSize(length, 0)));
        ASSERT_EQ(cipher.size(), length + QVC_ASYMMETRIC_OVERHEAD);
        ASSERT_EQ(x.encryptAsymmetric(data.data(), data.size(), pub.data(), pub.size(), nullptr, 0,
                                      cipher.data(), cipher.size(), 0),
                  int64_t(cipher.size()));
        const Bytes header(cipher.begin(), cipher.begin() + 8);
        if (firstHeader.empty()) {
            firstHeader = header;
        }
        EXPECT_EQ(header, firstHeader);

        Bytes out(cipher.size() + 1);
        EXPECT_EQ(x.decryptAsymmetric(cipher.data(), cipher.size(), priv.data(), priv.size(), nullptr, 0,
                                      out.data(), out.size()),
                  int64_t(length));
        EXPECT_TRUE(std::equal(data.begin(), data.end(), out.begin()));

        Bytes zero(cipher.size() + 1);
        EXPECT_EQ(x.decryptAsymmetric(cipher.data(), cipher.size(), otherPriv.data(), otherPriv.size(),
                                      nullptr, 0, zero.data(), zero.size()),
                  QVC_ERR_AUTH_FAILED);
        EXPECT_EQ(zero, Bytes(cipher.size() + 1));
        Bytes flipped = cipher;
        flipped.back() ^= 0x40;
        EXPECT_EQ(x.decryptAsymmetric(flipped.data(), flipped.size(), priv.data(), priv.size(), nullptr, 0,
                                      zero.data(), zero.size()),
                  QVC_ERR_AUTH_FAILED);
    }
    // The symmetric and asymmetric formats share the constant header.
    const Bytes sym = encrypt(pattern(4, 1), pattern(32, 2));
    EXPECT_EQ(Bytes(sym.begin(), sym.begin() + 8), firstHeader);

    Bytes out(100);
    EXPECT_EQ(x.encryptAsymmetric(out.data(), 4, pub.data(), 31, nullptr, 0, out.data() + 10, 80, 0),
              QVC_ERR_BAD_KEY);
    EXPECT_EQ(x.generateKeyPair(priv.data(), 31, pub.data(), 32), QVC_ERR_BUFFER_TOO_SMALL);
}

TEST_F(CryptoLibAbi, Pbkdf2IsHmacSha256AndDeterministic)
{
    // Published PBKDF2-HMAC-SHA256 vector: "passwd" / "salt", 1 iteration, 64 bytes.
    const QByteArray expected = QByteArray::fromHex(
        "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
        "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    const QByteArray password("passwd"), salt("salt");
    Bytes out(64);
    ASSERT_EQ(x.deriveKeyPbkdf2(reinterpret_cast<const uint8_t*>(password.data()), 6,
                                reinterpret_cast<const uint8_t*>(salt.data()), 4, 1, out.data(), 64),
              0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out.data()), 64), expected);

    // The module's call: no salt, 10000 iterations, 32 and 256 bytes.
    const Bytes pw = pattern(12, 4);
    Bytes a(32), b(32), c(256);
    ASSERT_EQ(x.deriveKeyPbkdf2(pw.data(), pw.size(), nullptr, 0, 10000, a.data(), a.size()), 0);
    ASSERT_EQ(x.deriveKeyPbkdf2(pw.data(), pw.size(), nullptr, 0, 10000, b.data(), b.size()), 0);
    ASSERT_EQ(x.deriveKeyPbkdf2(pw.data(), pw.size(), nullptr, 0, 10000, c.data(), c.size()), 0);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), c.begin()));
    EXPECT_EQ(x.deriveKeyPbkdf2(pw.data(), pw.size(), nullptr, 0, 0, a.data(), a.size()),
              QVC_ERR_BAD_PARAMETERS);
    EXPECT_EQ(x.deriveKeyPbkdf2(pw.data(), pw.size(), nullptr, 0, 1, nullptr, 32), QVC_ERR_NULL_ARGUMENT);
}

TEST_F(CryptoLibAbi, Argon2IsArgon2idOverItsParameterBlock)
{
    const int64_t size = x.getDefaultArgon2ParametersSize();
    ASSERT_EQ(size, QVC_ARGON2_PARAMETERS_SIZE);
    Bytes d1(static_cast<size_t>(size)), d2(static_cast<size_t>(size));
    EXPECT_EQ(x.getDefaultArgon2Parameters(d1.data(), uint32_t(size)), size);
    EXPECT_EQ(x.getDefaultArgon2Parameters(d2.data(), uint32_t(size)), size);
    EXPECT_NE(d1, d2);
    EXPECT_TRUE(std::equal(d1.begin(), d1.begin() + 24, d2.begin())) << "only the salt differs";

    const Bytes pw = {'p', 'a', 's', 's', ' ', 'w', 'o', 'r', 'd'};
    Bytes k1(32), k2(32), k3(32);
    ASSERT_EQ(x.deriveKeyArgon2(pw.data(), pw.size(), d1.data(), d1.size(), k1.data(), 32), 0);
    ASSERT_EQ(x.deriveKeyArgon2(pw.data(), pw.size(), d1.data(), d1.size(), k2.data(), 32), 0);
    ASSERT_EQ(x.deriveKeyArgon2(pw.data(), pw.size(), d2.data(), d2.size(), k3.data(), 32), 0);
    EXPECT_EQ(k1, k2);
    EXPECT_NE(k1, k3);

    // Same output as the reference Argon2id (one lane) for a small block.
    const Bytes small = argon2Block(2, 64 * 1024, 9);
    Bytes ours(32), reference(32);
    ASSERT_EQ(x.deriveKeyArgon2(pw.data(), pw.size(), small.data(), small.size(), ours.data(), 32), 0);
    ASSERT_EQ(argon2id_hash_raw(2, 64, 1, pw.data(), pw.size(), small.data() + 24, 16, reference.data(), 32),
              ARGON2_OK);
    EXPECT_EQ(ours, reference);

    // Blocks that are not ours or ask for absurd work are refused.
    Bytes out(32);
    Bytes badMagic = small;
    badMagic[0] = 'X';
    EXPECT_EQ(x.deriveKeyArgon2(pw.data(), pw.size(), badMagic.data(), badMagic.size(), out.data(), 32),
              QVC_ERR_BAD_FORMAT);
    EXPECT_EQ(x.deriveKeyArgon2(pw.data(), pw.size(), small.data(), small.size() - 1, out.data(), 32),
              QVC_ERR_BAD_FORMAT);
    for (const Bytes& bad : {argon2Block(0, 64 * 1024, 1), argon2Block(1000, 64 * 1024, 1),
                             argon2Block(2, uint64_t(1) << 40, 1), argon2Block(2, 1024, 1)}) {
        EXPECT_EQ(x.deriveKeyArgon2(pw.data(), pw.size(), bad.data(), bad.size(), out.data(), 32),
                  QVC_ERR_BAD_PARAMETERS);
    }
    EXPECT_EQ(x.getDefaultArgon2Parameters(out.data(), 10), QVC_ERR_BUFFER_TOO_SMALL);
}

TEST_F(CryptoLibAbi, GenerateKeyFillsRandomBytes)
{
    Bytes a(64), b(64);
    EXPECT_EQ(x.generateKey(a.data(), a.size()), 64);
    EXPECT_EQ(x.generateKey(b.data(), b.size()), 64);
    EXPECT_NE(a, b);
    EXPECT_NE(a, Bytes(64));
    EXPECT_EQ(x.generateKey(nullptr, 4), QVC_ERR_NULL_ARGUMENT);
}

TEST_F(CryptoLibAbi, AcceptsConcurrentCallsFromSeveralThreads)
{
    std::atomic<int> failures {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&failures, t] {
            const Bytes key = pattern(32, uint8_t(t));
            for (int i = 0; i < 200; ++i) {
                const Bytes data = pattern(size_t(2048 + i), uint8_t(i));
                Bytes cipher(data.size() + QVC_SYMMETRIC_OVERHEAD);
                Bytes out(cipher.size() + 1);
                if (x.encrypt(data.data(), data.size(), key.data(), key.size(), nullptr, 0, cipher.data(),
                              cipher.size(), 0)
                        != int64_t(cipher.size())
                    || x.decrypt(cipher.data(), cipher.size(), key.data(), key.size(), nullptr, 0,
                                 out.data(), out.size())
                        != int64_t(data.size())
                    || !std::equal(data.begin(), data.end(), out.begin())) {
                    ++failures;
                }
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_EQ(failures.load(), 0);
}

} // namespace
