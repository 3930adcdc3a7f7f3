// The key library bindings against a scripted stand-in library: every fixed
// message, the release of every native object on every path, and loading.
#include <gtest/gtest.h>

#include "crypto/PemHandle.h"
#include "crypto/PrivateKeyHandle.h"
#include "crypto/PuttyPpkHandle.h"
#include "crypto/PuttyPublicKeyHandle.h"
#include "crypto/SarvixBox.h"
#include "crypto/SarvixException.h"
#include "crypto/SarvixLibrary.h"
#include "crypto/SarvixUtils.h"
#include "crypto/SshKeyService.h"
#include "crypto/SshPrivateKeyHandle.h"
#include "crypto/SshPublicKeyHandle.h"
#include "support/Async.h"
#include "support/LogFile.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <pthread.h>

#include <functional>

namespace {

const QString kFakePath = QStringLiteral(QUENDUVAR_BIN_DIR "/libQuenduvarSarvixFake.so");

enum Mode { ok = 0, nullResult = 1, failed = 2, nullValue = 3 };
enum Kind { sshPrivate, sshPublic, pem, privateKey, ppk, ppkPublic, config, kindCount };

// The stand-in's own controls.
struct Fake {
    void (*reset)();
    void (*script)(const char*, int);
    int64_t (*destroyed)(int);
    int64_t (*created)(int);
    int64_t (*lastRsaBits)();
    uint64_t (*generateThread)();
    int64_t (*encryptCalls)();
    int64_t (*growCalls)();

    static Fake& get()
    {
        static Fake f = [] {
            QLibrary lib(kFakePath);
            Fake x {};
            x.reset = reinterpret_cast<decltype(x.reset)>(lib.resolve("FakeSarvixReset"));
            x.script = reinterpret_cast<decltype(x.script)>(lib.resolve("FakeSarvixScript"));
            x.destroyed = reinterpret_cast<decltype(x.destroyed)>(lib.resolve("FakeSarvixDestroyed"));
            x.created = reinterpret_cast<decltype(x.created)>(lib.resolve("FakeSarvixCreated"));
            x.lastRsaBits = reinterpret_cast<decltype(x.lastRsaBits)>(lib.resolve("FakeSarvixLastRsaBits"));
            x.generateThread = reinterpret_cast<decltype(x.generateThread)>(lib.resolve("FakeSarvixGenerateThread"));
            x.encryptCalls = reinterpret_cast<decltype(x.encryptCalls)>(lib.resolve("FakeSarvixEncryptCalls"));
            x.growCalls = reinterpret_cast<decltype(x.growCalls)>(lib.resolve("FakeSarvixGrowCalls"));
            return x;
        }();
        return f;
    }
};

class SarvixBindings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Fake::get().reset, nullptr) << "the stand-in library is missing";
        SarvixUtils::setLibraryPathForTesting(kFakePath);
        fake().reset();
    }
    void TearDown() override { SarvixUtils::setLibraryPathForTesting({}); }

    static Fake& fake() { return Fake::get(); }

    // Every object the library handed out has been released exactly once.
    static void expectAllReleased(const std::string& where)
    {
        for (int k = 0; k < kindCount; ++k) {
            EXPECT_EQ(fake().created(k), fake().destroyed(k)) << where << ", object kind " << k;
        }
    }
};

const QString kEncryptedPem = QStringLiteral("-----BEGIN ENCRYPTED PRIVATE KEY-----\nAA==\n-----END ENCRYPTED PRIVATE KEY-----\n");
const QString kPlainPem = QStringLiteral("-----BEGIN OPENSSH PRIVATE KEY-----\nAA==\n-----END OPENSSH PRIVATE KEY-----\n");
const QString kEncryptedPpk = QStringLiteral("PuTTY-User-Key-File-3: ssh-ed25519\nEncryption: aes256-cbc\n");
const QString kPlainPpk = QStringLiteral("PuTTY-User-Key-File-3: ssh-ed25519\nEncryption: none\n");

TEST_F(SarvixBindings, EachFixedMessage)
{
    using Op = std::function<void()>;
    const Op sshEd = [] { SarvixUtils::generateSshEd25519KeyPair("c", ""); };
    const Op sshEc = [] { SarvixUtils::generateSshEcKeyPair("c", EcCurve::nistP384, "pw"); };
    const Op sshRsa = [] { SarvixUtils::generateSshRsaKeyPair(2048, "c", ""); };
    const Op ppkEd = [] { SarvixUtils::generatePuttyEd25519KeyPair("c", ""); };
    const Op ppkEc = [] { SarvixUtils::generatePuttyEcKeyPair("c", EcCurve::nistP256, ""); };
    const Op ppkRsa = [] { SarvixUtils::generatePuttyRsaKeyPair(2048, "c", ""); };
    const Op ppkEncrypted = [] { SarvixUtils::generatePuttyEd25519KeyPair("c", "pw"); };
    const Op publicFromPem = [] { SarvixUtils::publicKeyFromPrivatePem(kPlainPem); };
    const Op toPkcs8 = [] { SarvixUtils::convertPrivateKeyToPkcs8(kPlainPem); };
    const Op ppkPublic = [] { SarvixUtils::puttyPublicKeyFromPpkString(kPlainPpk); };
    const Op ppkDecrypt = [] { SarvixUtils::puttyPublicKeyFromPpkString(kEncryptedPpk, "pw"); };
    const Op privateFromString = [] { SarvixUtils::privateKeyFromString(kPlainPem); };
    const Op privateToPem = [] { SarvixUtils::privateKeyFromString(kPlainPem)->toPem(); };

    struct Case {
        const char* name;
        const Op* op;
        std::vector<std::pair<const char*, int>> script;
        QString message;
    };
    const std::vector<Case> cases = {
        {"ed null", &sshEd, {{"SshPrivateKey_generate_ed25519", nullResult}}, "Null result pointer from generate_ed25519"},
        {"ed failed", &sshEd, {{"SshPrivateKey_generate_ed25519", failed}}, "generate_ed25519 failed"},
        {"ec null", &sshEc, {{"SshPrivateKey_generate_ec", nullResult}}, "Null result pointer from generate_ec"},
        {"ec failed", &sshEc, {{"SshPrivateKey_generate_ec", failed}}, "generate_ec failed"},
        {"rsa null", &sshRsa, {{"SshPrivateKey_generate_rsa", nullResult}}, "Null result pointer from generate_rsa"},
        {"rsa failed", &sshRsa, {{"SshPrivateKey_generate_rsa", failed}}, "generate_rsa failed"},
        {"ppk ed null", &ppkEd, {{"PuttyPpk_generate_ed25519", nullResult}}, "Null result pointer from PuttyPpk_generate_ed25519"},
        {"ppk ed failed", &ppkEd, {{"PuttyPpk_generate_ed25519", failed}}, "PuttyPpk_generate_ed25519 failed"},
        {"ppk ed null value", &ppkEd, {{"PuttyPpk_generate_ed25519", nullValue}}, "Null PuttyPpk returned"},
        {"ppk ec null", &ppkEc, {{"PuttyPpk_generate_ec", nullResult}}, "Null result pointer from PuttyPpk_generate_ec"},
        {"ppk ec failed", &ppkEc, {{"PuttyPpk_generate_ec", failed}}, "PuttyPpk_generate_ec failed"},
        {"ppk ec null value", &ppkEc, {{"PuttyPpk_generate_ec", nullValue}}, "Null PuttyPpk returned"},
        {"ppk rsa null", &ppkRsa, {{"PuttyPpk_generate_rsa", nullResult}}, "Null result pointer from PuttyPpk_generate_rsa"},
        {"ppk rsa failed", &ppkRsa, {{"PuttyPpk_generate_rsa", failed}}, "PuttyPpk_generate_rsa failed"},
        {"ppk rsa null value", &ppkRsa, {{"PuttyPpk_generate_rsa", nullValue}}, "Null PuttyPpk returned"},
        {"encrypt null", &ppkEncrypted, {{"PuttyPpk_encrypt", nullResult}}, "Null result pointer from PuttyPpk_encrypt"},
        {"encrypt failed", &ppkEncrypted, {{"PuttyPpk_encrypt", failed}}, "PuttyPpk_encrypt failed"},
        {"encrypt null value", &ppkEncrypted, {{"PuttyPpk_encrypt", nullValue}}, "Null PuttyPpk returned from encrypt"},
        {"config null", &ppkEncrypted, {{"PuttyPpkEncryptionConfig_default", nullResult}},
         "PuttyPpkEncryptionConfig_default returned null"},
        {"pem parse null", &publicFromPem, {{"Pem_parse", nullResult}}, "Pem_parse returned null"},
        {"pem parse failed", &publicFromPem, {{"Pem_parse", failed}}, "Pem_parse failed"},
        {"pem parse null value", &publicFromPem, {{"Pem_parse", nullValue}}, "Parsed Pem pointer is null"},
        {"from pem null", &publicFromPem, {{"SshPrivateKey_from_pem", nullResult}}, "SshPrivateKey_from_pem returned null"},
        {"from pem failed", &publicFromPem, {{"SshPrivateKey_from_pem", failed}}, "SshPrivateKey_from_pem failed"},
        {"from pem null value", &publicFromPem, {{"SshPrivateKey_from_pem", nullValue}}, "SshPrivateKey pointer is null"},
        {"pkcs8 second attempt failed", &toPkcs8,
         {{"PrivateKey_from_pem_str", failed}, {"SshPrivateKey_from_pem", failed}},
         "Failed to parse as SSH OpenSSH format"},
        {"pkcs8 second attempt null", &toPkcs8,
         {{"PrivateKey_from_pem_str", nullResult}, {"SshPrivateKey_from_pem", nullResult}},
         "SshPrivateKey_from_pem returned null"},
        {"ppk parse null", &ppkPublic, {{"PuttyPpk_parse", nullResult}}, "PuttyPpk_parse returned null"},
        {"ppk parse failed", &ppkPublic, {{"PuttyPpk_parse", failed}}, "PuttyPpk_parse failed"},
        {"ppk parse null value", &ppkPublic, {{"PuttyPpk_parse", nullValue}}, "Parsed PuttyPpk pointer is null"},
        {"decrypt null", &ppkDecrypt, {{"PuttyPpk_decrypt", nullResult}}, "PuttyPpk_decrypt returned null"},
        {"decrypt failed", &ppkDecrypt, {{"PuttyPpk_decrypt", failed}}, "PuttyPpk_decrypt failed"},
        {"decrypt null value", &ppkDecrypt, {{"PuttyPpk_decrypt", nullValue}}, "Null PuttyPpk returned from decrypt"},
        {"private key null", &privateFromString, {{"PrivateKey_from_pem_str", nullResult}}, "PrivateKey_from_pem_str returned null"},
        {"private key failed", &privateFromString, {{"PrivateKey_from_pem_str", failed}}, "PrivateKey_from_pem_str failed"},
        {"private key null value", &privateFromString, {{"PrivateKey_from_pem_str", nullValue}}, "PrivateKey pointer is null"},
        // Handle operations.
        {"get_comment null", &sshEd, {{"SshPrivateKey_get_comment", nullResult}}, "Null result from get_comment"},
        {"get_comment failed", &sshEd, {{"SshPrivateKey_get_comment", failed}}, "SshPrivateKey_get_comment failed"},
        {"public repr null", &sshEd, {{"SshPublicKey_to_repr", nullResult}}, "Null result"},
        {"public repr failed", &sshEd, {{"SshPublicKey_to_repr", failed}}, "public key to_repr failed"},
        {"pem repr null", &sshEd, {{"Pem_to_repr", nullResult}}, "Null result"},
        {"pem repr failed", &sshEd, {{"Pem_to_repr", failed}}, "pem to_repr failed"},
        {"ppk repr null", &ppkEd, {{"PuttyPpk_to_repr", nullResult}}, "Null result from PuttyPpk_to_repr"},
        {"ppk repr failed", &ppkEd, {{"PuttyPpk_to_repr", failed}}, "PuttyPpk_to_repr failed"},
        {"ppk comment null", &ppkEd, {{"PuttyPpk_get_comment", nullResult}}, "Null result from PuttyPpk_get_comment"},
        {"ppk comment failed", &ppkEd, {{"PuttyPpk_get_comment", failed}}, "PuttyPpk_get_comment failed"},
        {"ppk public repr null", &ppkEd, {{"PuttyPublicKey_to_repr", nullResult}}, "Null result from PuttyPublicKey_to_repr"},
        {"ppk public repr failed", &ppkEd, {{"PuttyPublicKey_to_repr", failed}}, "PuttyPublicKey_to_repr failed"},
        {"to_pem null", &sshEd, {{"SshPrivateKey_to_pem", nullResult}}, "Null result (pem)"},
        {"to_pem failed", &sshEd, {{"SshPrivateKey_to_pem", failed}}, "to_pem failed"},
        {"to_pem null value", &sshEd, {{"SshPrivateKey_to_pem", nullValue}}, "Null pem"},
        {"private to_pem null", &privateToPem, {{"PrivateKey_to_pem", nullResult}}, "Null result (PrivateKey to_pem)"},
        {"private to_pem failed", &privateToPem, {{"PrivateKey_to_pem", failed}}, "PrivateKey to_pem failed"},
        {"private to_pem null value", &privateToPem, {{"PrivateKey_to_pem", nullValue}}, "Null pem from PrivateKey"},
        {"extract null", &ppkEd, {{"PuttyPpk_extract_putty_public_key", nullResult}},
         "Null result from PuttyPpk_extract_putty_public_key"},
        {"extract failed", &ppkEd, {{"PuttyPpk_extract_putty_public_key", failed}}, "PuttyPpk_extract_putty_public_key failed"},
        {"extract null value", &ppkEd, {{"PuttyPpk_extract_putty_public_key", nullValue}}, "Null PuttyPublicKey"},
        {"to_public null", &sshEd, {{"SshPrivateKey_to_public_key", nullResult}}, "Null public key pointer"},
        {"inner_key null", &toPkcs8, {{"PrivateKey_from_pem_str", failed}, {"SshPrivateKey_inner_key", nullResult}},
         "SshPrivateKey inner_key returned null (key may not have inner key)"},
        {"encrypted ppk without passphrase", &ppkPublic, {}, "PPK is encrypted"},
    };
    for (const Case& c : cases) {
        fake().reset();
        for (const auto& [name, mode] : c.script) {
            fake().script(name, mode);
        }
        const Op op = std::string(c.name) == "encrypted ppk without passphrase"
            ? Op([] { SarvixUtils::puttyPublicKeyFromPpkString(kEncryptedPpk); })
            : *c.op;
        try {
            op();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const SarvixException& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), "Exception: " + c.message) << c.name;
        }
        expectAllReleased(c.name);
    }
}

TEST_F(SarvixBindings, SuccessfulOperationsReleaseWhatTheyMade)
{
    {
        const KeyPairState pair = SarvixUtils::generateSshEd25519KeyPair("c", "");
        // The comment is trimmed and appended; the PEM text is longer than the first buffer.
        EXPECT_EQ(pair.comment, QString("fake comment"));
        EXPECT_TRUE(pair.publicKeyString->endsWith(" fake comment"));
        EXPECT_GT(pair.privateKeyString->size(), 256);
        EXPECT_GE(fake().growCalls(), 1);
        EXPECT_EQ(fake().destroyed(pem), 1) << "the PEM is disposed at once";
    }
    expectAllReleased("key pair dropped");

    EXPECT_FALSE(SarvixUtils::publicKeyFromPrivatePem(kPlainPem).isEmpty());
    EXPECT_FALSE(SarvixUtils::convertPrivateKeyToPkcs8(kPlainPem).isEmpty());
    EXPECT_FALSE(SarvixUtils::puttyPublicKeyFromPpkString(kEncryptedPpk, "pw").isEmpty());
    expectAllReleased("derivations");

    // The second PKCS#8 attempt gives the text and no error.
    fake().reset();
    fake().script("PrivateKey_from_pem_str", failed);
    EXPECT_TRUE(SarvixUtils::convertPrivateKeyToPkcs8(kPlainPem).startsWith("-----BEGIN"));
    expectAllReleased("second attempt");
}

TEST_F(SarvixBindings, PuttyGenerationEncryptsOnlyWithAPassphrase)
{
    {
        const KeyPairState plain = SarvixUtils::generatePuttyEd25519KeyPair("c", "");
        EXPECT_EQ(fake().encryptCalls(), 0);
        // The RFC 4716 block without the comment appended.
        EXPECT_TRUE(plain.publicKeyString->startsWith("---- BEGIN SSH2 PUBLIC KEY ----"));
        EXPECT_TRUE(plain.publicKeyString->endsWith("---- END SSH2 PUBLIC KEY ----"));
        const KeyPairState encrypted = SarvixUtils::generatePuttyEd25519KeyPair("c", "pw");
        EXPECT_EQ(fake().encryptCalls(), 1);
        // The plain PPK is disposed once encrypted; the encrypted one is what the pair holds.
        EXPECT_EQ(fake().destroyed(ppk), 1);
        EXPECT_EQ(fake().destroyed(config), 1);
    }
    expectAllReleased("pairs dropped");
}

TEST_F(SarvixBindings, DisposeReleasesOnceAndFreedHandlesRefuse)
{
    const SarvixLibrary& lib = SarvixUtils::library();
    auto key = SshPrivateKeyHandle::adopt(
        lib, SarvixBox::read(lib.generateEd25519(nullptr, 0, nullptr, 0), lib.destroyResultSshPrivateKey, {"n", "f", "v"}));
    key->dispose();
    key->dispose();
    EXPECT_EQ(fake().destroyed(sshPrivate), 1);
    const std::vector<std::pair<const char*, std::function<void()>>> uses = {
        {"toPublic", [&] { key->toPublic(); }},
        {"toPem", [&] { key->toPem(); }},
        {"toKey", [&] { key->toKey(); }},
        {"getComment", [&] { key->getComment(); }},
        {"pointer", [&] { key->pointer(); }},
    };
    for (const auto& [name, use] : uses) {
        try {
            use();
            ADD_FAILURE() << name << " worked on a freed handle";
        } catch (const SarvixStateError& e) {
            EXPECT_STREQ(e.what(), "Bad state: freed") << name;
        }
    }
    key.reset();
    EXPECT_EQ(fake().destroyed(sshPrivate), 1) << "dropping a disposed handle releases nothing";

    // A PPK encrypted through a freed handle fails before calling the library.
    auto ppkHandle = PuttyPpkHandle::adopt(
        lib, SarvixBox::read(lib.puttyGenerateEd25519(nullptr, 0), lib.destroyResultPuttyPpk, {"n", "f", "v"}));
    ppkHandle->dispose();
    EXPECT_THROW(SarvixUtils::encryptPuttyPpk(ppkHandle, "pw"), SarvixStateError);
    EXPECT_EQ(fake().encryptCalls(), 0);
    expectAllReleased("after dispose");
}

TEST_F(SarvixBindings, PassphraseRequirement)
{
    EXPECT_EQ(SarvixUtils::privateKeyPassphraseRequirement(""), PrivateKeyPassphraseRequirement::invalid);
    EXPECT_EQ(SarvixUtils::privateKeyPassphraseRequirement("no block here"), PrivateKeyPassphraseRequirement::invalid);
    EXPECT_EQ(SarvixUtils::privateKeyPassphraseRequirement(kPlainPem), PrivateKeyPassphraseRequirement::notNeeded);
    EXPECT_EQ(SarvixUtils::privateKeyPassphraseRequirement(kEncryptedPem), PrivateKeyPassphraseRequirement::required);
    fake().script("SshPrivateKey_from_pem", nullResult);
    EXPECT_EQ(SarvixUtils::privateKeyPassphraseRequirement(kPlainPem), PrivateKeyPassphraseRequirement::invalid);
    expectAllReleased("passphrase tests");
}

TEST_F(SarvixBindings, MissingLibraryFailsWithTheLoaderErrorThenLoads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("libQuenduvarSarvixFake.so");
    SarvixUtils::setLibraryPathForTesting(path);
    try {
        SarvixUtils::library();
        ADD_FAILURE() << "opened a missing library";
    } catch (const SarvixException& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.what();
    }
    EXPECT_THROW(SarvixUtils::generateSshEd25519KeyPair("c", ""), SarvixException);
    ASSERT_TRUE(QFile::copy(kFakePath, path));
    EXPECT_NO_THROW(SarvixUtils::library());
}

TEST_F(SarvixBindings, GenerationRunsOnAWorkerThread)
{
    const std::optional<KeyPairState> pair =
        runTask(SshKeyService().generateSshKey(SSHKeyType::ED25519, SSHKeyFormat::OpenSSH, "c", "", SSHKeySize::RSA2048));
    ASSERT_TRUE(pair.has_value());
    EXPECT_NE(fake().generateThread(), uint64_t(pthread_self()));
    EXPECT_EQ(pair->sha256Fingerprint->size(), 95);
}

TEST_F(SarvixBindings, GenerationChoicesReachTheLibrary)
{
    ASSERT_TRUE(runTask(SshKeyService().generateSshKey(SSHKeyType::RSA, SSHKeyFormat::OpenSSH, "", "", SSHKeySize::RSA1024)));
    EXPECT_EQ(fake().lastRsaBits(), 1024);
    ASSERT_TRUE(runTask(SshKeyService().generateSshKey(SSHKeyType::RSA, SSHKeyFormat::Putty, "", "", SSHKeySize::RSA8192)));
    EXPECT_EQ(fake().lastRsaBits(), 8192);

    // A failed generation is logged and gives null.
    fake().script("SshPrivateKey_generate_ed25519", failed);
    EXPECT_FALSE(runTask(SshKeyService().generateSshKey(SSHKeyType::ED25519, SSHKeyFormat::OpenSSH, "c", "secret-pass",
                                                        SSHKeySize::RSA2048)));
    const QString log = readLogFile();
    EXPECT_TRUE(log.contains("Error trying to generate key: Exception: generate_ed25519 failed")) << log.toStdString();
    EXPECT_FALSE(log.contains("secret-pass"));
}

} // namespace
