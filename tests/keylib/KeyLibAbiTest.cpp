// Drives every export of the key library through the C ABI, opened with the
// loader the way the module opens it (never linked).
#include <gtest/gtest.h>

#include "crypto/DiplomatWriteableHandle.h"
#include "crypto/PemHandle.h"
#include "crypto/PrivateKeyHandle.h"
#include "crypto/PuttyPublicKeyHandle.h"
#include "crypto/PuttyPpkHandle.h"
#include "crypto/SarvixBox.h"
#include "crypto/SarvixLibrary.h"
#include "crypto/SshPrivateKeyHandle.h"
#include "crypto/SshPublicKeyHandle.h"
#include "keylib/QuenduvarSarvix.h"

#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <map>
#include <string>

namespace {

// The module's view of each export has the library's shape: the same number
// of parameters, each of the same width, and a result of the same width.
template <typename T>
constexpr size_t widthOf()
{
    if constexpr (std::is_void_v<T>) {
        return 0;
    } else {
        return sizeof(T);
    }
}
template <typename R1, typename... A1, typename R2, typename... A2>
constexpr bool sameShape(R1 (*)(A1...), R2 (*)(A2...))
{
    if constexpr (sizeof...(A1) != sizeof...(A2)) {
        return false;
    } else {
        return widthOf<R1>() == widthOf<R2>() && ((sizeof(A1) == sizeof(A2)) && ...);
    }
}
#define QVS_SAME(member, exported) static_assert(sameShape(SarvixLibrary().member, &::exported), #exported)
QVS_SAME(generateEd25519, SshPrivateKey_generate_ed25519);
QVS_SAME(generateEc, SshPrivateKey_generate_ec);
QVS_SAME(generateRsa, SshPrivateKey_generate_rsa);
QVS_SAME(sshPrivateKeyFromPem, SshPrivateKey_from_pem);
QVS_SAME(privateToPublic, SshPrivateKey_to_public_key);
QVS_SAME(privateToPem, SshPrivateKey_to_pem);
QVS_SAME(sshPrivateKeyInnerKey, SshPrivateKey_inner_key);
QVS_SAME(privateKeyGetComment, SshPrivateKey_get_comment);
QVS_SAME(destroyPrivateKey, SshPrivateKey_destroy);
QVS_SAME(publicKeyToRepr, SshPublicKey_to_repr);
QVS_SAME(publicKeyDestroy, SshPublicKey_destroy);
QVS_SAME(pemParse, Pem_parse);
QVS_SAME(pemToRepr, Pem_to_repr);
QVS_SAME(pemDestroy, Pem_destroy);
QVS_SAME(privateKeyFromPemStr, PrivateKey_from_pem_str);
QVS_SAME(privateKeyToPem, PrivateKey_to_pem);
QVS_SAME(privateKeyDestroy, PrivateKey_destroy);
QVS_SAME(puttyGenerateEd25519, PuttyPpk_generate_ed25519);
QVS_SAME(puttyGenerateEc, PuttyPpk_generate_ec);
QVS_SAME(puttyGenerateRsa, PuttyPpk_generate_rsa);
QVS_SAME(puttyParse, PuttyPpk_parse);
QVS_SAME(puttyIsEncrypted, PuttyPpk_is_encrypted);
QVS_SAME(puttyDecrypt, PuttyPpk_decrypt);
QVS_SAME(puttyEncrypt, PuttyPpk_encrypt);
QVS_SAME(puttyToRepr, PuttyPpk_to_repr);
QVS_SAME(puttyGetComment, PuttyPpk_get_comment);
QVS_SAME(puttyExtractPuttyPublicKey, PuttyPpk_extract_putty_public_key);
QVS_SAME(puttyDestroy, PuttyPpk_destroy);
QVS_SAME(puttyPublicKeyToRepr, PuttyPublicKey_to_repr);
QVS_SAME(puttyPublicKeyDestroy, PuttyPublicKey_destroy);
QVS_SAME(puttyEncryptionConfigDefault, PuttyPpkEncryptionConfig_default);
QVS_SAME(puttyEncryptionConfigDestroy, PuttyPpkEncryptionConfig_destroy);
QVS_SAME(destroyResultVoid, result_unit_box_SarvixError_destroy);
QVS_SAME(destroyResultSshPrivateKey, result_box_SshPrivateKey_box_SarvixError_destroy);
QVS_SAME(destroyResultPem, result_box_Pem_box_SarvixError_destroy);
QVS_SAME(destroyResultPrivateKey, result_box_PrivateKey_box_SarvixError_destroy);
QVS_SAME(destroyResultPuttyPpk, result_box_PuttyPpk_box_SarvixError_destroy);
QVS_SAME(destroyResultPuttyPublicKey, result_box_PuttyPublicKey_box_SarvixError_destroy);
#undef QVS_SAME
static_assert(sizeof(SarvixResult) == sizeof(SarvixResultBox) && offsetof(SarvixResult, is_ok) == offsetof(SarvixResultBox, isOk));
static_assert(sizeof(SarvixWriteable) == sizeof(SarvixWriteableRecord)
              && offsetof(SarvixWriteable, grow) == offsetof(SarvixWriteableRecord, grow));

const QString kLibraryPath = QStringLiteral(QUENDUVAR_BIN_DIR "/libQuenduvarSarvix.so");

class KeyLibAbi : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        library = new QLibrary(kLibraryPath);
        ASSERT_TRUE(library->load()) << library->errorString().toStdString();
        QString error;
        ASSERT_TRUE(x.resolve(*library, error)) << error.toStdString();
    }

    // The box's raw bytes: pointer at 0, flag at 8.
    static std::pair<void*, uint8_t> rawBox(const SarvixResultBox* box)
    {
        void* p = nullptr;
        uint8_t flag = 0;
        std::memcpy(&p, reinterpret_cast<const char*>(box), sizeof p);
        std::memcpy(&flag, reinterpret_cast<const char*>(box) + 8, 1);
        return {p, flag};
    }

    static void* take(SarvixResultBox* box, void (*destroy)(SarvixResultBox*))
    {
        EXPECT_NE(box, nullptr);
        if (!box) {
            return nullptr;
        }
        auto [value, flag] = rawBox(box);
        destroy(box);
        EXPECT_NE(flag, 0);
        return flag ? value : nullptr;
    }

    static QString text(SarvixResultBox* (*fn)(void*, SarvixWriteableRecord*), void* object, int* grows = nullptr)
    {
        DiplomatWriteableHandle w = DiplomatWriteableHandle::allocate();
        static int s_grows = 0;
        s_grows = 0;
        w.record()->grow = [](SarvixWriteableRecord* r, size_t n) -> uint8_t {
            ++s_grows;
            return DiplomatWriteableHandle::grow(r, n);
        };
        take(fn(object, w.record()), x.destroyResultVoid);
        if (grows) {
            *grows = s_grows;
        }
        return w.readString();
    }

    static QByteArray utf8(const char* s) { return QByteArray(s); }

    static inline QLibrary* library = nullptr;
    static inline SarvixLibrary x;
};

TEST_F(KeyLibAbi, ExportsExactlyTheThirtyEightNames)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), kLibraryPath});
    if (!nm.waitForFinished(30000) || nm.exitCode() != 0) {
        GTEST_SKIP() << "nm (binutils) is not available to list the exports";
    }
    QSet<QString> names;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() == 3 && parts[1] == "T") {
            names.insert(QString::fromLatin1(parts[2]));
        }
    }
    EXPECT_EQ(names.size(), 38) << QStringList(names.values()).join(' ').toStdString();
}

TEST_F(KeyLibAbi, BoxesAreSixteenBytesWithTheFlagAtEight)
{
    const QByteArray pemText = "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n";
    SarvixResultBox* good = x.pemParse(reinterpret_cast<const uint8_t*>(pemText.constData()), size_t(pemText.size()));
    ASSERT_NE(good, nullptr);
    auto [pem, okFlag] = rawBox(good);
    EXPECT_EQ(okFlag, 1);
    EXPECT_NE(pem, nullptr);
    x.destroyResultPem(good);
    x.pemDestroy(pem);

    const QByteArray junk = "no block";
    SarvixResultBox* bad = x.pemParse(reinterpret_cast<const uint8_t*>(junk.constData()), size_t(junk.size()));
    ASSERT_NE(bad, nullptr);
    auto [error, failFlag] = rawBox(bad);
    EXPECT_EQ(failFlag, 0);
    EXPECT_NE(error, nullptr) << "a failed box holds the library's error object";
    x.destroyResultPem(bad); // releases the error object with it
}

TEST_F(KeyLibAbi, EmptyTextCrossesAsOneByteOfLengthZero)
{
    const SarvixSlice empty = SarvixSlice::fromString(QString());
    ASSERT_NE(empty.data(), nullptr);
    EXPECT_EQ(empty.size(), 0u);
    // No passphrase and no comment: an unencrypted key that reads back without one.
    void* key = take(x.generateEd25519(empty.data(), empty.size(), empty.data(), empty.size()),
                     x.destroyResultSshPrivateKey);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(text(x.privateKeyGetComment, key), QString());
    void* pem = take(x.privateToPem(key), x.destroyResultPem);
    void* again = take(x.sshPrivateKeyFromPem(pem, empty.data(), empty.size()), x.destroyResultSshPrivateKey);
    EXPECT_NE(again, nullptr);
    x.destroyPrivateKey(again);
    x.pemDestroy(pem);
    x.destroyPrivateKey(key);
}

TEST_F(KeyLibAbi, LongTextsArriveWholeThroughGrowCalls)
{
    const QByteArray comment = "a comment";
    void* ppk = take(x.puttyGenerateRsa(2048, reinterpret_cast<const uint8_t*>(comment.constData()), size_t(comment.size())),
                     x.destroyResultPuttyPpk);
    ASSERT_NE(ppk, nullptr);
    int grows = 0;
    const QString file = text(x.puttyToRepr, ppk, &grows);
    EXPECT_GE(grows, 1);
    EXPECT_GT(file.size(), 256);
    EXPECT_TRUE(file.startsWith("PuTTY-User-Key-File-3: ssh-rsa\nEncryption: none\nComment: a comment\n"));
    EXPECT_TRUE(file.contains("\nPrivate-MAC: ")) << "the end of the file arrived";
    // The text reads back as the same file.
    const QByteArray bytes = file.toUtf8();
    void* parsed = take(x.puttyParse(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())),
                        x.destroyResultPuttyPpk);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(text(x.puttyToRepr, parsed), file);
    x.puttyDestroy(parsed);
    x.puttyDestroy(ppk);
}

TEST_F(KeyLibAbi, GrowNotAboveCapacityChangesNothing)
{
    DiplomatWriteableHandle w = DiplomatWriteableHandle::allocate();
    SarvixWriteableRecord* r = w.record();
    uint8_t* const buffer = r->buffer;
    for (size_t asked : {size_t(0), size_t(100), size_t(256)}) {
        EXPECT_EQ(DiplomatWriteableHandle::grow(r, asked), 1);
        EXPECT_EQ(r->buffer, buffer);
        EXPECT_EQ(r->capacity, 256u);
    }
    std::memcpy(r->buffer, "abc", 3);
    r->length = 3;
    EXPECT_EQ(DiplomatWriteableHandle::grow(r, 1000), 1);
    EXPECT_EQ(r->capacity, 1000u);
    EXPECT_EQ(w.readString(), QString("abc"));
    w.dispose();
    w.dispose();
    EXPECT_THROW(w.readString(), std::exception);
}

// Counts each destroy export's calls, forwarding to the library.
std::map<std::string, int> g_destroyed;
SarvixLibrary g_real;

TEST_F(KeyLibAbi, EachDestroyExportRunsOncePerObject)
{
    g_real = x;
    g_destroyed.clear();
    SarvixLibrary counting = x;
#define COUNT(member) counting.member = [](void* p) { ++g_destroyed[#member]; g_real.member(p); }
    COUNT(destroyPrivateKey);
    COUNT(publicKeyDestroy);
    COUNT(pemDestroy);
    COUNT(privateKeyDestroy);
    COUNT(puttyDestroy);
    COUNT(puttyPublicKeyDestroy);
#undef COUNT
    {
        auto key = SshPrivateKeyHandle::adopt(counting, take(x.generateEc(1, nullptr, 0, nullptr, 0), x.destroyResultSshPrivateKey));
        auto pub = key->toPublic();
        auto pem = key->toPem();
        auto inner = key->toKey();
        auto pkcs8 = inner->toPem();
        EXPECT_TRUE(pkcs8->toPemString().startsWith("-----BEGIN PRIVATE KEY-----\n"));
        EXPECT_TRUE(pem->toPemString().startsWith("-----BEGIN OPENSSH PRIVATE KEY-----\n"));
        EXPECT_TRUE(pub->toOpenSshString().startsWith("ecdsa-sha2-nistp384 "));
        pem->dispose();
        pem->dispose();
        key->dispose();
        auto ppk = PuttyPpkHandle::adopt(counting, take(x.puttyGenerateEd25519(nullptr, 0), x.destroyResultPuttyPpk));
        auto ppkPub = ppk->extractPuttyPublicKey();
        EXPECT_TRUE(ppkPub->toRepr().startsWith("---- BEGIN SSH2 PUBLIC KEY ----\n"));
    } // the rest are released when dropped
    const std::map<std::string, int> once = {
        {"destroyPrivateKey", 1}, {"publicKeyDestroy", 1}, {"pemDestroy", 2},
        {"privateKeyDestroy", 1}, {"puttyDestroy", 1},     {"puttyPublicKeyDestroy", 1},
    };
    EXPECT_EQ(g_destroyed, once);
}

TEST_F(KeyLibAbi, EveryExportAnswers)
{
    const QByteArray pass = "pass phrase";
    const auto* pp = reinterpret_cast<const uint8_t*>(pass.constData());
    // SSH keys: generate, write, read back, convert.
    for (int curve = 0; curve < 3; ++curve) {
        void* ec = take(x.generateEc(curve, pp, size_t(pass.size()), nullptr, 0), x.destroyResultSshPrivateKey);
        ASSERT_NE(ec, nullptr) << curve;
        x.destroyPrivateKey(ec);
    }
    void* rsa = take(x.generateRsa(1024, nullptr, 0, nullptr, 0), x.destroyResultSshPrivateKey);
    ASSERT_NE(rsa, nullptr);
    x.destroyPrivateKey(rsa);
    SarvixResultBox* tooSmall = x.generateRsa(100, nullptr, 0, nullptr, 0);
    EXPECT_EQ(rawBox(tooSmall).second, 0) << "too small a modulus";
    x.destroyResultSshPrivateKey(tooSmall);

    void* key = take(x.generateEd25519(pp, size_t(pass.size()), reinterpret_cast<const uint8_t*>("c"), 1),
                     x.destroyResultSshPrivateKey);
    void* pem = take(x.privateToPem(key), x.destroyResultPem);
    const QByteArray pemText = text(x.pemToRepr, pem).toUtf8();
    void* parsed = take(x.pemParse(reinterpret_cast<const uint8_t*>(pemText.constData()), size_t(pemText.size())),
                        x.destroyResultPem);
    SarvixResultBox* noPass = x.sshPrivateKeyFromPem(parsed, nullptr, 0);
    EXPECT_EQ(rawBox(noPass).second, 0) << "an encrypted key needs its passphrase";
    x.destroyResultSshPrivateKey(noPass);
    void* reread = take(x.sshPrivateKeyFromPem(parsed, pp, size_t(pass.size())), x.destroyResultSshPrivateKey);
    void* pub1 = x.privateToPublic(key);
    void* pub2 = x.privateToPublic(reread);
    EXPECT_EQ(text(x.publicKeyToRepr, pub1), text(x.publicKeyToRepr, pub2));
    void* inner = x.sshPrivateKeyInnerKey(reread);
    void* pkcs8 = take(x.privateKeyToPem(inner), x.destroyResultPem);
    const QByteArray pkcs8Text = text(x.pemToRepr, pkcs8).toUtf8();
    void* fromPkcs8 = take(x.privateKeyFromPemStr(reinterpret_cast<const uint8_t*>(pkcs8Text.constData()),
                                                  size_t(pkcs8Text.size())),
                           x.destroyResultPrivateKey);
    EXPECT_NE(fromPkcs8, nullptr);
    for (void* p : {pub1, pub2}) {
        x.publicKeyDestroy(p);
    }
    x.privateKeyDestroy(fromPkcs8);
    x.privateKeyDestroy(inner);
    x.pemDestroy(pkcs8);
    x.pemDestroy(parsed);
    x.pemDestroy(pem);
    x.destroyPrivateKey(reread);
    x.destroyPrivateKey(key);

    // PuTTY keys: generate, encrypt, decrypt.
    for (int curve = 0; curve < 3; ++curve) {
        void* ppk = take(x.puttyGenerateEc(curve, nullptr, 0), x.destroyResultPuttyPpk);
        ASSERT_NE(ppk, nullptr);
        x.puttyDestroy(ppk);
    }
    void* ppk = take(x.puttyGenerateEd25519(reinterpret_cast<const uint8_t*>("ppk"), 3), x.destroyResultPuttyPpk);
    EXPECT_EQ(x.puttyIsEncrypted(ppk), 0);
    void* config = x.puttyEncryptionConfigDefault();
    ASSERT_NE(config, nullptr);
    void* encrypted = take(x.puttyEncrypt(ppk, pp, size_t(pass.size()), config), x.destroyResultPuttyPpk);
    x.puttyEncryptionConfigDestroy(config);
    EXPECT_EQ(x.puttyIsEncrypted(encrypted), 1);
    const QString encryptedText = text(x.puttyToRepr, encrypted);
    EXPECT_TRUE(encryptedText.contains("Encryption: aes256-cbc\n"));
    EXPECT_TRUE(encryptedText.contains("Key-Derivation: Argon2id\nArgon2-Memory: 8192\n"));
    EXPECT_TRUE(encryptedText.contains("Argon2-Parallelism: 1\n"));
    SarvixResultBox* wrong = x.puttyDecrypt(encrypted, reinterpret_cast<const uint8_t*>("nope"), 4);
    EXPECT_EQ(rawBox(wrong).second, 0);
    x.destroyResultPuttyPpk(wrong);
    void* decrypted = take(x.puttyDecrypt(encrypted, pp, size_t(pass.size())), x.destroyResultPuttyPpk);
    EXPECT_EQ(text(x.puttyToRepr, decrypted), text(x.puttyToRepr, ppk));
    EXPECT_EQ(text(x.puttyGetComment, decrypted), QString("ppk"));
    void* ppkPub = take(x.puttyExtractPuttyPublicKey(encrypted), x.destroyResultPuttyPublicKey);
    EXPECT_TRUE(text(x.puttyPublicKeyToRepr, ppkPub).contains("Comment: \"ppk\"\n"));
    x.puttyPublicKeyDestroy(ppkPub);
    x.puttyDestroy(decrypted);
    x.puttyDestroy(encrypted);
    x.puttyDestroy(ppk);
}

// Outside input: damaged key files fail cleanly, whatever their lengths say.
TEST_F(KeyLibAbi, DamagedKeyFilesFailCleanly)
{
    auto opensshKey = [](const QByteArray& body) {
        QByteArray text = "-----BEGIN OPENSSH PRIVATE KEY-----\n" + body.toBase64() + "\n-----END OPENSSH PRIVATE KEY-----\n";
        SarvixResultBox* parsed = x.pemParse(reinterpret_cast<const uint8_t*>(text.constData()), size_t(text.size()));
        auto [pem, parsedOk] = rawBox(parsed);
        x.destroyResultPem(parsed);
        if (!parsedOk) {
            return false;
        }
        SarvixResultBox* box = x.sshPrivateKeyFromPem(pem, nullptr, 0);
        auto [key, ok] = rawBox(box);
        x.destroyResultSshPrivateKey(box);
        x.pemDestroy(pem);
        if (ok) {
            x.destroyPrivateKey(key);
        }
        return ok != 0;
    };
    void* key = take(x.generateRsa(1024, nullptr, 0, nullptr, 0), x.destroyResultSshPrivateKey);
    void* pem = take(x.privateToPem(key), x.destroyResultPem);
    const QString pemText = text(x.pemToRepr, pem);
    x.pemDestroy(pem);
    x.destroyPrivateKey(key);
    const QStringList lines = pemText.split('\n', Qt::SkipEmptyParts);
    const QByteArray blob = QByteArray::fromBase64(lines.mid(1, lines.size() - 2).join("").toLatin1());
    ASSERT_TRUE(opensshKey(blob));
    for (qsizetype n = 0; n < blob.size(); ++n) {
        EXPECT_FALSE(opensshKey(blob.left(n))) << "cut at " << n;
    }
    for (qsizetype at = 15; at + 4 <= blob.size(); ++at) {
        QByteArray damaged = blob;
        damaged.replace(at, 4, QByteArray("\xff\xff\xff\xf0", 4));
        opensshKey(damaged); // must neither read past the data nor allocate what the length says
    }

    auto ppkParses = [](const QByteArray& text) {
        SarvixResultBox* box = x.puttyParse(reinterpret_cast<const uint8_t*>(text.constData()), size_t(text.size()));
        auto [ppk, ok] = rawBox(box);
        x.destroyResultPuttyPpk(box);
        if (ok) {
            x.puttyDestroy(ppk);
        }
        return ok != 0;
    };
    void* ppk = take(x.puttyGenerateEd25519(nullptr, 0), x.destroyResultPuttyPpk);
    void* config = x.puttyEncryptionConfigDefault();
    void* encrypted = take(x.puttyEncrypt(ppk, reinterpret_cast<const uint8_t*>("pw"), 2, config), x.destroyResultPuttyPpk);
    const QByteArray plainPpk = text(x.puttyToRepr, ppk).toUtf8();
    const QByteArray encryptedPpk = text(x.puttyToRepr, encrypted).toUtf8();
    x.puttyEncryptionConfigDestroy(config);
    x.puttyDestroy(encrypted);
    x.puttyDestroy(ppk);
    ASSERT_TRUE(ppkParses(plainPpk));
    ASSERT_TRUE(ppkParses(encryptedPpk));
    auto replaced = [](QByteArray text, const QRegularExpression& re, const QString& with) {
        return QString::fromUtf8(text).replace(re, with).toUtf8();
    };
    struct Case {
        const char* name;
        QByteArray text;
    };
    const Case cases[] = {
        {"huge line count", replaced(plainPpk, QRegularExpression("Public-Lines: \\d+"), "Public-Lines: 4294967295")},
        {"too many lines", replaced(plainPpk, QRegularExpression("Private-Lines: \\d+"), "Private-Lines: 9")},
        {"MAC of another file", replaced(plainPpk, QRegularExpression("Comment: [^\n]*"), "Comment: changed")},
        {"Argon2 memory over the limit", replaced(encryptedPpk, QRegularExpression("Argon2-Memory: \\d+"), "Argon2-Memory: 4194304")},
        {"Argon2 passes over the limit", replaced(encryptedPpk, QRegularExpression("Argon2-Passes: \\d+"), "Argon2-Passes: 100000")},
        {"unknown derivation", replaced(encryptedPpk, QRegularExpression("Argon2id"), "scrypt")},
        {"unknown cipher", replaced(plainPpk, QRegularExpression("Encryption: none"), "Encryption: des")},
        {"format 1", replaced(plainPpk, QRegularExpression("File-3"), "File-1")},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ppkParses(c.text)) << c.name;
    }
    for (qsizetype n = 0; n < plainPpk.size(); n += 7) {
        EXPECT_FALSE(ppkParses(plainPpk.left(n))) << "cut at " << n;
    }

    for (const QByteArray pemCase : {QByteArray("-----BEGIN X-----\n!!!!\n-----END X-----\n"),
                                     QByteArray("-----BEGIN X-----\nAAAA\n-----END Y-----\n"),
                                     QByteArray("-----BEGIN X-----\nAAAA\n"), QByteArray("")}) {
        SarvixResultBox* box = x.pemParse(reinterpret_cast<const uint8_t*>(pemCase.constData()), size_t(pemCase.size()));
        EXPECT_EQ(rawBox(box).second, 0) << pemCase.constData();
        x.destroyResultPem(box);
    }
}

} // namespace
