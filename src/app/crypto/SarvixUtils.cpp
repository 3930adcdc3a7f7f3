#include "crypto/SarvixUtils.h"

#include "core/AppPaths.h"
#include "crypto/KeptLibraries.h"
#include "crypto/PemHandle.h"
#include "crypto/PrivateKeyHandle.h"
#include "crypto/PuttyPpkHandle.h"
#include "crypto/PuttyPublicKeyHandle.h"
#include "crypto/SarvixBox.h"
#include "crypto/SarvixException.h"
#include "crypto/SarvixLibrary.h"
#include "crypto/SshPrivateKeyHandle.h"
#include "crypto/SshPublicKeyHandle.h"

#include <QLibrary>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {

std::mutex s_libraryMutex;
std::atomic<const SarvixLibrary*> s_library {nullptr}; // never closed
KeptLibraries<SarvixLibrary> s_opened; // guarded by s_libraryMutex
QString s_testPath;

QStringList libraryCandidates()
{
    if (!s_testPath.isEmpty()) {
        return {s_testPath};
    }
    return AppPaths::nativeLibraryCandidates(SarvixUtils::kLibraryFileName);
}

// Releases a Pem that an operation parsed itself, on every path.
struct ParsedPem {
    const SarvixLibrary& lib;
    void* pem;
    ~ParsedPem()
    {
        if (pem) {
            lib.pemDestroy(pem);
        }
    }
    void release()
    {
        if (pem) {
            lib.pemDestroy(std::exchange(pem, nullptr));
        }
    }
};

void* parsePem(const SarvixLibrary& lib, const SarvixSlice& text)
{
    return SarvixBox::read(lib.pemParse(text.data(), text.size()), lib.destroyResultPem,
                           {QStringLiteral("Pem_parse returned null"), QStringLiteral("Pem_parse failed"),
                            QStringLiteral("Parsed Pem pointer is null")});
}

// "Pem_parse", then "SshPrivateKey_from_pem"; the parsed Pem is released as
// soon as the second call has returned. `failed` names a clear success flag.
std::shared_ptr<SshPrivateKeyHandle> readSshPrivateKey(const SarvixLibrary& lib, const QString& text,
                                                       const QString& passphrase, const QString& failed)
{
    const auto body = SarvixSlice::fromString(text);
    const auto pass = SarvixSlice::fromString(passphrase);
    ParsedPem pem {lib, parsePem(lib, body)};
    SarvixResultBox* box = lib.sshPrivateKeyFromPem(pem.pem, pass.data(), pass.size());
    pem.release();
    return SshPrivateKeyHandle::adopt(lib, SarvixBox::read(box, lib.destroyResultSshPrivateKey,
                                                           {QStringLiteral("SshPrivateKey_from_pem returned null"), failed,
                                                            QStringLiteral("SshPrivateKey pointer is null")}));
}

QString withComment(QString publicKey, const QString& comment)
{
    publicKey = publicKey.trimmed();
    const QString c = comment.trimmed();
    return c.isEmpty() ? publicKey : publicKey + u' ' + c;
}

KeyPairState sshKeyPair(const SarvixLibrary& lib, SarvixResultBox* box, const QString& nullResult,
                        const QString& failed)
{
    auto key = SshPrivateKeyHandle::adopt(lib, SarvixBox::read(box, lib.destroyResultSshPrivateKey,
                                                               {nullResult, failed, {}}));
    auto pub = key->toPublic();
    QString privateText;
    {
        auto pem = key->toPem();
        privateText = pem->toPemString();
        pem->dispose();
    }
    const QString comment = key->getComment().trimmed();
    KeyPairState s;
    s.privateKey = key;
    s.publicKey = pub;
    s.privateKeyString = privateText;
    s.publicKeyString = withComment(pub->toOpenSshString(), comment);
    s.comment = comment;
    return s;
}

std::shared_ptr<PuttyPpkHandle> adoptPpk(const SarvixLibrary& lib, SarvixResultBox* box, const QString& name)
{
    return PuttyPpkHandle::adopt(
        lib, SarvixBox::read(box, lib.destroyResultPuttyPpk,
                             {QStringLiteral("Null result pointer from ") + name, name + QStringLiteral(" failed"),
                              QStringLiteral("Null PuttyPpk returned")}));
}

KeyPairState puttyKeyPair(std::shared_ptr<PuttyPpkHandle> ppk, const QString& passphrase)
{
    if (!passphrase.isEmpty()) {
        ppk = SarvixUtils::encryptPuttyPpk(ppk, passphrase);
    }
    KeyPairState s;
    s.privateKeyString = ppk->toPpkString();
    auto pub = ppk->extractPuttyPublicKey();
    s.publicKeyString = pub->toRepr().trimmed();
    s.comment = ppk->getComment().trimmed();
    s.privateKey = ppk;
    s.publicKey = pub;
    return s;
}

} // namespace

const SarvixLibrary& SarvixUtils::library()
{
    if (const SarvixLibrary* lib = s_library.load(std::memory_order_acquire)) {
        return *lib;
    }
    std::lock_guard lock(s_libraryMutex);
    if (const SarvixLibrary* lib = s_library.load(std::memory_order_acquire)) {
        return *lib;
    }
    QString error;
    for (const QString& candidate : libraryCandidates()) {
        auto library = std::make_unique<QLibrary>(candidate);
        auto resolved = std::make_unique<SarvixLibrary>();
        QString resolveError;
        if (library->load() && resolved->resolve(*library, resolveError)) {
            const SarvixLibrary* table = s_opened.keep(std::move(library), std::move(resolved));
            s_library.store(table, std::memory_order_release);
            return *table;
        }
        error = resolveError.isEmpty() ? library->errorString() : resolveError; // the loader's own words
    }
    throw SarvixException(error);
}

void SarvixUtils::setLibraryPathForTesting(const QString& path)
{
    std::lock_guard lock(s_libraryMutex);
    s_testPath = path;
    s_library.store(nullptr, std::memory_order_release); // the previous one stays loaded: handles may still use it
}

// ---- Generation ------------------------------------------------------------------------

KeyPairState SarvixUtils::generateSshEd25519KeyPair(const QString& comment, const QString& passphrase)
{
    const SarvixLibrary& lib = library();
    const auto pass = SarvixSlice::fromString(passphrase);
    const auto note = SarvixSlice::fromString(comment);
    return sshKeyPair(lib, lib.generateEd25519(pass.data(), pass.size(), note.data(), note.size()),
                      QStringLiteral("Null result pointer from generate_ed25519"),
                      QStringLiteral("generate_ed25519 failed"));
}

KeyPairState SarvixUtils::generateSshEcKeyPair(const QString& comment, EcCurve curve, const QString& passphrase)
{
    const SarvixLibrary& lib = library();
    const auto pass = SarvixSlice::fromString(passphrase);
    const auto note = SarvixSlice::fromString(comment);
    return sshKeyPair(lib, lib.generateEc(curve.code(), pass.data(), pass.size(), note.data(), note.size()),
                      QStringLiteral("Null result pointer from generate_ec"), QStringLiteral("generate_ec failed"));
}

KeyPairState SarvixUtils::generateSshRsaKeyPair(int bits, const QString& comment, const QString& passphrase)
{
    const SarvixLibrary& lib = library();
    const auto pass = SarvixSlice::fromString(passphrase);
    const auto note = SarvixSlice::fromString(comment);
    return sshKeyPair(lib,
                      lib.generateRsa(size_t(std::max(bits, 0)), pass.data(), pass.size(), note.data(), note.size()),
                      QStringLiteral("Null result pointer from generate_rsa"), QStringLiteral("generate_rsa failed"));
}

KeyPairState SarvixUtils::generatePuttyEd25519KeyPair(const QString& comment, const QString& passphrase)
{
    const SarvixLibrary& lib = library();
    const auto note = SarvixSlice::fromString(comment);
    return puttyKeyPair(adoptPpk(lib, lib.puttyGenerateEd25519(note.data(), note.size()),
                                 QStringLiteral("PuttyPpk_generate_ed25519")),
                        passphrase);
}

KeyPairState SarvixUtils::generatePuttyEcKeyPair(const QString& comment, EcCurve curve, const QString& passphrase)
{
    const SarvixLibrary& lib = library();
    const auto note = SarvixSlice::fromString(comment);
    return puttyKeyPair(adoptPpk(lib, lib.puttyGenerateEc(curve.code(), note.data(), note.size()),
                                 QStringLiteral("PuttyPpk_generate_ec")),
                        passphrase);
}

KeyPairState SarvixUtils::generatePuttyRsaKeyPair(int bits, const QString& comment, const QString& passphrase)
{
    const SarvixLibrary& lib = library();
    const auto note = SarvixSlice::fromString(comment);
    return puttyKeyPair(adoptPpk(lib, lib.puttyGenerateRsa(size_t(std::max(bits, 0)), note.data(), note.size()),
                                 QStringLiteral("PuttyPpk_generate_rsa")),
                        passphrase);
}

std::shared_ptr<PuttyPpkHandle> SarvixUtils::encryptPuttyPpk(const std::shared_ptr<PuttyPpkHandle>& ppk,
                                                             const QString& passphrase)
{
    const SarvixLibrary& lib = library();
    const auto pass = SarvixSlice::fromString(passphrase);
    void* config = lib.puttyEncryptionConfigDefault();
    if (!config) {
        throw SarvixException(QStringLiteral("PuttyPpkEncryptionConfig_default returned null"));
    }
    struct ConfigGuard {
        const SarvixLibrary& lib;
        void* config;
        ~ConfigGuard() { lib.puttyEncryptionConfigDestroy(config); }
    } guard {lib, config};
    void* encrypted = SarvixBox::read(lib.puttyEncrypt(ppk->pointer(), pass.data(), pass.size(), config),
                                      lib.destroyResultPuttyPpk,
                                      {QStringLiteral("Null result pointer from PuttyPpk_encrypt"),
                                       QStringLiteral("PuttyPpk_encrypt failed"),
                                       QStringLiteral("Null PuttyPpk returned from encrypt")});
    ppk->dispose();
    return PuttyPpkHandle::adopt(lib, encrypted);
}

// ---- Derivation and conversion ----------------------------------------------------------

QString SarvixUtils::publicKeyFromPrivatePem(const QString& text, const QString& passphrase)
{
    auto key = readSshPrivateKey(library(), text, passphrase, QStringLiteral("SshPrivateKey_from_pem failed"));
    std::shared_ptr<SshPublicKeyHandle> pub;
    struct Dispose {
        std::shared_ptr<SshPrivateKeyHandle>& key;
        std::shared_ptr<SshPublicKeyHandle>& pub;
        ~Dispose()
        {
            if (pub) {
                pub->dispose();
            }
            key->dispose();
        }
    } dispose {key, pub};
    pub = key->toPublic();
    return withComment(pub->toOpenSshString(), key->getComment());
}

PrivateKeyPassphraseRequirement SarvixUtils::privateKeyPassphraseRequirement(const QString& text)
{
    const SarvixLibrary& lib = library();
    const auto body = SarvixSlice::fromString(text);
    const auto pass = SarvixSlice::fromString(QString());
    SarvixResultBox* parsed = lib.pemParse(body.data(), body.size());
    if (!parsed) {
        return PrivateKeyPassphraseRequirement::invalid;
    }
    void* pemPtr = parsed->value;
    const bool parsedOk = parsed->isOk != 0;
    lib.destroyResultPem(parsed);
    if (!parsedOk || !pemPtr) {
        return PrivateKeyPassphraseRequirement::invalid;
    }
    ParsedPem pem {lib, pemPtr};
    SarvixResultBox* box = lib.sshPrivateKeyFromPem(pem.pem, pass.data(), pass.size());
    if (!box) {
        return PrivateKeyPassphraseRequirement::invalid;
    }
    void* key = box->value;
    const bool ok = box->isOk != 0;
    lib.destroyResultSshPrivateKey(box);
    if (!ok) {
        return PrivateKeyPassphraseRequirement::required;
    }
    if (key) {
        lib.destroyPrivateKey(key);
    }
    return PrivateKeyPassphraseRequirement::notNeeded;
}

QString SarvixUtils::puttyPublicKeyFromPpkString(const QString& text, const QString& passphrase)
{
    const SarvixLibrary& lib = library();
    std::shared_ptr<PuttyPpkHandle> ppk;
    {
        const auto body = SarvixSlice::fromString(text);
        ppk = PuttyPpkHandle::adopt(
            lib, SarvixBox::read(lib.puttyParse(body.data(), body.size()), lib.destroyResultPuttyPpk,
                                 {QStringLiteral("PuttyPpk_parse returned null"), QStringLiteral("PuttyPpk_parse failed"),
                                  QStringLiteral("Parsed PuttyPpk pointer is null")}));
    }
    struct Dispose {
        std::shared_ptr<PuttyPpkHandle>& ppk;
        ~Dispose() { ppk->dispose(); }
    } dispose {ppk};
    if (lib.puttyIsEncrypted(ppk->pointer()) != 0) {
        if (passphrase.isEmpty()) {
            throw SarvixException(QStringLiteral("PPK is encrypted"));
        }
        const auto pass = SarvixSlice::fromString(passphrase);
        void* plain = SarvixBox::read(lib.puttyDecrypt(ppk->pointer(), pass.data(), pass.size()),
                                      lib.destroyResultPuttyPpk,
                                      {QStringLiteral("PuttyPpk_decrypt returned null"),
                                       QStringLiteral("PuttyPpk_decrypt failed"),
                                       QStringLiteral("Null PuttyPpk returned from decrypt")});
        ppk->dispose();
        ppk = PuttyPpkHandle::adopt(lib, plain);
    }
    return ppk->extractPuttyPublicKey()->toRepr().trimmed();
}

std::shared_ptr<PrivateKeyHandle> SarvixUtils::privateKeyFromString(const QString& text)
{
    const SarvixLibrary& lib = library();
    const auto body = SarvixSlice::fromString(text);
    return PrivateKeyHandle::adopt(
        lib, SarvixBox::read(lib.privateKeyFromPemStr(body.data(), body.size()), lib.destroyResultPrivateKey,
                             {QStringLiteral("PrivateKey_from_pem_str returned null"),
                              QStringLiteral("PrivateKey_from_pem_str failed"),
                              QStringLiteral("PrivateKey pointer is null")}));
}

QString SarvixUtils::convertPrivateKeyToPkcs8(const QString& text)
{
    const SarvixLibrary& lib = library();
    // First attempt: a PEM form the library reads as it is.
    try {
        auto key = privateKeyFromString(text);
        std::shared_ptr<PemHandle> pem;
        struct Dispose {
            std::shared_ptr<PrivateKeyHandle>& key;
            std::shared_ptr<PemHandle>& pem;
            ~Dispose()
            {
                if (pem) {
                    pem->dispose();
                }
                key->dispose();
            }
        } dispose {key, pem};
        pem = key->toPem();
        return pem->toPemString();
    } catch (const SarvixException&) {
        // Not a plain PEM key: try it as an OpenSSH private key.
    }
    // Second attempt, without a passphrase: an encrypted OpenSSH key never converts.
    auto sshKey = readSshPrivateKey(lib, text, QString(), QStringLiteral("Failed to parse as SSH OpenSSH format"));
    std::shared_ptr<PrivateKeyHandle> key;
    std::shared_ptr<PemHandle> pem;
    struct Dispose {
        std::shared_ptr<SshPrivateKeyHandle>& sshKey;
        std::shared_ptr<PrivateKeyHandle>& key;
        std::shared_ptr<PemHandle>& pem;
        ~Dispose()
        {
            if (pem) {
                pem->dispose();
            }
            if (key) {
                key->dispose();
            }
            sshKey->dispose();
        }
    } dispose {sshKey, key, pem};
    key = sshKey->toKey();
    pem = key->toPem();
    return pem->toPemString();
}
