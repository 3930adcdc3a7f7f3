#include "QuenduvarSarvix.h"

#include "PemBlock.h"
#include "PuttyKeyFile.h"
#include "SshKeyCodec.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

using namespace sarvix;

static_assert(sizeof(SarvixResult) == 16 && offsetof(SarvixResult, is_ok) == 8);
static_assert(sizeof(SarvixWriteable) == 48 && offsetof(SarvixWriteable, grow) == 40);

// The opaque objects behind the C names.
struct SshPrivateKey {
    PkeyPtr key;
    Bytes comment;
    Bytes passphrase; // kept so the key is written back encrypted
};
struct SshPublicKey {
    Bytes blob;
};
struct Pem {
    PemBlock block;
};
struct PrivateKey {
    PkeyPtr key;
};
struct PuttyPpk {
    PuttyKeyFile file;
};
struct PuttyPublicKey {
    PuttyKeyFile file; // public blob and comment only
};
struct PuttyPpkEncryptionConfig {
    PuttyKdf kdf;
};

// Why a call failed. Callers only see the success flag; the code helps when
// debugging the library itself.
struct SarvixError {
    enum Code { invalidArgument = 1, malformed, needsPassphrase, wrongPassphrase, unsupported, internal } code;
};

namespace {

SarvixResult* box(void* value, SarvixError* error)
{
    auto* b = static_cast<SarvixResult*>(std::calloc(1, sizeof(SarvixResult)));
    if (!b) {
        return nullptr;
    }
    if (error) {
        b->err = error;
        b->is_ok = 0;
    } else {
        b->ok = value;
        b->is_ok = 1;
    }
    return b;
}

template <typename T>
SarvixResult* ok(T* value)
{
    SarvixResult* b = box(value, nullptr);
    if (!b) {
        delete value; // the caller never saw it
    }
    return b;
}

SarvixResult* fail(SarvixError::Code code)
{
    auto* e = new (std::nothrow) SarvixError{code};
    if (!e) {
        return nullptr;
    }
    SarvixResult* b = box(nullptr, e);
    if (!b) {
        delete e;
    }
    ERR_clear_error(); // OpenSSL's queue says nothing the caller reads
    return b;
}

SarvixResult* unit()
{
    return box(nullptr, nullptr);
}

void destroyBox(SarvixResult* b)
{
    if (!b) {
        return;
    }
    if (!b->is_ok) {
        delete b->err;
    }
    std::free(b);
}

Bytes bytesOf(const uint8_t* p, size_t n)
{
    return n == 0 || !p ? Bytes() : Bytes(p, p + n);
}

std::string_view textOf(const uint8_t* p, size_t n)
{
    return n == 0 || !p ? std::string_view() : std::string_view(reinterpret_cast<const char*>(p), n);
}

// Appends through the caller's writeable, growing it first when needed.
bool writeOut(SarvixWriteable* w, std::string_view text)
{
    if (!w) {
        return false;
    }
    if (text.size() > SIZE_MAX - w->len) {
        return false;
    }
    const size_t need = w->len + text.size();
    if (need > w->cap) {
        if (!w->grow || !w->grow(w, need) || w->cap < need) {
            return false;
        }
    }
    if (!text.empty()) {
        std::memcpy(w->buf + w->len, text.data(), text.size());
    }
    w->len = need;
    if (w->flush) {
        w->flush(w);
    }
    return true;
}

SarvixResult* writeResult(SarvixWriteable* w, std::string_view text)
{
    return writeOut(w, text) ? unit() : fail(SarvixError::invalidArgument);
}

struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};

struct PassContext {
    const Bytes* passphrase;
    bool asked = false;
};

int passCallback(char* buf, int size, int, void* u)
{
    auto* ctx = static_cast<PassContext*>(u);
    ctx->asked = true;
    const Bytes& p = *ctx->passphrase;
    if (p.empty() || p.size() > size_t(size)) {
        return 0; // never prompt on a terminal
    }
    std::memcpy(buf, p.data(), p.size());
    return int(p.size());
}

// A private key in a PEM form that OpenSSL reads (PKCS#8, traditional).
PkeyPtr readOpenSslKey(std::string_view text, const Bytes& passphrase, bool& asked)
{
    if (text.size() > size_t(INT32_MAX)) {
        return nullptr;
    }
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(text.data(), int(text.size())));
    PassContext ctx{&passphrase};
    EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, passCallback, &ctx) : nullptr;
    asked = ctx.asked;
    ERR_clear_error();
    return PkeyPtr(key);
}

// PKCS#8 PEM of the key, as a block.
bool pkcs8Block(const EVP_PKEY* key, PemBlock& out)
{
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_secmem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        return false;
    }
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    if (n <= 0 || !data) {
        return false;
    }
    auto block = PemBlock::parse(std::string_view(data, size_t(n)));
    if (!block) {
        return false;
    }
    out = std::move(*block);
    return true;
}

SarvixResult* newSshKey(PkeyPtr key, const uint8_t* pass, size_t passLen, const uint8_t* comment,
                        size_t commentLen)
{
    if (!key) {
        return fail(SarvixError::invalidArgument);
    }
    return ok(new SshPrivateKey{std::move(key), bytesOf(comment, commentLen), bytesOf(pass, passLen)});
}

SarvixResult* newPpk(PkeyPtr key, const uint8_t* comment, size_t commentLen)
{
    if (!key) {
        return fail(SarvixError::invalidArgument);
    }
    auto file = PuttyKeyFile::fromKey(key.get(), textOf(comment, commentLen));
    if (!file) {
        return fail(SarvixError::invalidArgument);
    }
    return ok(new PuttyPpk{std::move(*file)});
}

// Every export catches what C++ may throw (allocation failures): nothing
// unwinds into the caller.
template <typename F>
auto guarded(F&& f) noexcept -> decltype(f())
{
    try {
        return f();
    } catch (...) {
        ERR_clear_error();
        return {};
    }
}

} // namespace

extern "C" {

SarvixResultSshPrivateKey* SshPrivateKey_generate_ed25519(const uint8_t* passphrase, size_t passphrase_len,
                                                          const uint8_t* comment, size_t comment_len)
{
    return guarded([&] { return newSshKey(generateEd25519(), passphrase, passphrase_len, comment, comment_len); });
}

SarvixResultSshPrivateKey* SshPrivateKey_generate_ec(int32_t curve, const uint8_t* passphrase,
                                                     size_t passphrase_len, const uint8_t* comment,
                                                     size_t comment_len)
{
    return guarded([&] { return newSshKey(generateEc(curve), passphrase, passphrase_len, comment, comment_len); });
}

SarvixResultSshPrivateKey* SshPrivateKey_generate_rsa(size_t bits, const uint8_t* passphrase, size_t passphrase_len,
                                                      const uint8_t* comment, size_t comment_len)
{
    return guarded([&] { return newSshKey(generateRsa(bits), passphrase, passphrase_len, comment, comment_len); });
}

SarvixResultSshPrivateKey* SshPrivateKey_from_pem(const Pem* pem, const uint8_t* passphrase, size_t passphrase_len)
{
    return guarded([&]() -> SarvixResult* {
        if (!pem) {
            return fail(SarvixError::invalidArgument);
        }
        const Bytes pass = bytesOf(passphrase, passphrase_len);
        const PemBlock& block = pem->block;
        if (block.label == "OPENSSH PRIVATE KEY") {
            PkeyPtr key;
            Bytes comment;
            bool encrypted = false;
            switch (decodeOpenSshKey(block.data, pass, key, comment, encrypted)) {
            case DecodeResult::ok:
                return ok(new SshPrivateKey{std::move(key), std::move(comment), encrypted ? pass : Bytes()});
            case DecodeResult::needsPassphrase:
                return fail(SarvixError::needsPassphrase);
            case DecodeResult::wrongPassphrase:
                return fail(SarvixError::wrongPassphrase);
            case DecodeResult::malformed:
                return fail(SarvixError::malformed);
            }
        }
        if (block.label != "PRIVATE KEY" && block.label != "ENCRYPTED PRIVATE KEY"
            && block.label != "RSA PRIVATE KEY" && block.label != "EC PRIVATE KEY") {
            return fail(SarvixError::unsupported);
        }
        const Text text = block.write();
        bool asked = false;
        PkeyPtr key = readOpenSslKey(text, pass, asked);
        if (!key) {
            return fail(asked ? SarvixError::wrongPassphrase : SarvixError::malformed);
        }
        if (kindOf(key.get()) == KeyKind::none) {
            return fail(SarvixError::unsupported);
        }
        return ok(new SshPrivateKey{std::move(key), Bytes(), asked ? pass : Bytes()});
    });
}

SshPublicKey* SshPrivateKey_to_public_key(const SshPrivateKey* key)
{
    return guarded([&]() -> SshPublicKey* {
        if (!key) {
            return nullptr;
        }
        Bytes blob = publicBlob(key->key.get());
        return blob.empty() ? nullptr : new SshPublicKey{std::move(blob)};
    });
}

SarvixResultPem* SshPrivateKey_to_pem(const SshPrivateKey* key)
{
    return guarded([&]() -> SarvixResult* {
        if (!key) {
            return fail(SarvixError::invalidArgument);
        }
        auto* pem = new Pem;
        pem->block.label = "OPENSSH PRIVATE KEY";
        pem->block.lineWidth = 70;
        if (!encodeOpenSshKey(key->key.get(), view(key->comment), key->passphrase, pem->block.data)) {
            delete pem;
            return fail(SarvixError::internal);
        }
        return ok(pem);
    });
}

PrivateKey* SshPrivateKey_inner_key(const SshPrivateKey* key)
{
    return guarded([&]() -> PrivateKey* {
        if (!key || !key->key || EVP_PKEY_up_ref(key->key.get()) != 1) {
            return nullptr;
        }
        return new PrivateKey{PkeyPtr(key->key.get())};
    });
}

SarvixResultUnit* SshPrivateKey_get_comment(const SshPrivateKey* key, SarvixWriteable* out)
{
    return guarded([&] { return key ? writeResult(out, view(key->comment)) : fail(SarvixError::invalidArgument); });
}

void SshPrivateKey_destroy(SshPrivateKey* key)
{
    delete key;
}

SarvixResultUnit* SshPublicKey_to_repr(const SshPublicKey* key, SarvixWriteable* out)
{
    return guarded([&]() -> SarvixResult* {
        if (!key) {
            return fail(SarvixError::invalidArgument);
        }
        WireReader in(key->blob);
        std::string_view type;
        in.string(type);
        Text text(type.begin(), type.end());
        text += ' ';
        text += base64Encode(key->blob);
        return writeResult(out, text);
    });
}

void SshPublicKey_destroy(SshPublicKey* key)
{
    delete key;
}

SarvixResultPem* Pem_parse(const uint8_t* text, size_t text_len)
{
    return guarded([&]() -> SarvixResult* {
        auto block = PemBlock::parse(textOf(text, text_len));
        if (!block) {
            return fail(SarvixError::malformed);
        }
        return ok(new Pem{std::move(*block)});
    });
}

SarvixResultUnit* Pem_to_repr(const Pem* pem, SarvixWriteable* out)
{
    return guarded([&] { return pem ? writeResult(out, pem->block.write()) : fail(SarvixError::invalidArgument); });
}

void Pem_destroy(Pem* pem)
{
    delete pem;
}

SarvixResultPrivateKey* PrivateKey_from_pem_str(const uint8_t* text, size_t text_len)
{
    return guarded([&]() -> SarvixResult* {
        bool asked = false;
        PkeyPtr key = readOpenSslKey(textOf(text, text_len), Bytes(), asked);
        if (!key) {
            return fail(asked ? SarvixError::needsPassphrase : SarvixError::malformed);
        }
        return ok(new PrivateKey{std::move(key)});
    });
}

SarvixResultPem* PrivateKey_to_pem(const PrivateKey* key)
{
    return guarded([&]() -> SarvixResult* {
        PemBlock block;
        if (!key || !pkcs8Block(key->key.get(), block)) {
            return fail(SarvixError::internal);
        }
        return ok(new Pem{std::move(block)});
    });
}

void PrivateKey_destroy(PrivateKey* key)
{
    delete key;
}

SarvixResultPuttyPpk* PuttyPpk_generate_ed25519(const uint8_t* comment, size_t comment_len)
{
    return guarded([&] { return newPpk(generateEd25519(), comment, comment_len); });
}

SarvixResultPuttyPpk* PuttyPpk_generate_ec(int32_t curve, const uint8_t* comment, size_t comment_len)
{
    return guarded([&] { return newPpk(generateEc(curve), comment, comment_len); });
}

SarvixResultPuttyPpk* PuttyPpk_generate_rsa(size_t bits, const uint8_t* comment, size_t comment_len)
{
    return guarded([&] { return newPpk(generateRsa(bits), comment, comment_len); });
}

SarvixResultPuttyPpk* PuttyPpk_parse(const uint8_t* text, size_t text_len)
{
    return guarded([&]() -> SarvixResult* {
        auto file = PuttyKeyFile::parse(textOf(text, text_len));
        if (!file) {
            return fail(SarvixError::malformed);
        }
        return ok(new PuttyPpk{std::move(*file)});
    });
}

uint8_t PuttyPpk_is_encrypted(const PuttyPpk* ppk)
{
    return ppk && ppk->file.encrypted ? 1 : 0;
}

SarvixResultPuttyPpk* PuttyPpk_decrypt(const PuttyPpk* ppk, const uint8_t* passphrase, size_t passphrase_len)
{
    return guarded([&]() -> SarvixResult* {
        if (!ppk) {
            return fail(SarvixError::invalidArgument);
        }
        if (ppk->file.encrypted && passphrase_len == 0) {
            return fail(SarvixError::needsPassphrase);
        }
        auto* plain = new PuttyPpk;
        switch (ppk->file.decrypt(bytesOf(passphrase, passphrase_len), plain->file)) {
        case PuttyKeyFile::Outcome::ok:
            return ok(plain);
        case PuttyKeyFile::Outcome::wrongPassphrase:
            delete plain;
            return fail(SarvixError::wrongPassphrase);
        case PuttyKeyFile::Outcome::failed:
            break;
        }
        delete plain;
        return fail(SarvixError::malformed);
    });
}

SarvixResultPuttyPpk* PuttyPpk_encrypt(const PuttyPpk* ppk, const uint8_t* passphrase, size_t passphrase_len,
                                       const PuttyPpkEncryptionConfig* config)
{
    return guarded([&]() -> SarvixResult* {
        if (!ppk || !config || ppk->file.encrypted) {
            return fail(SarvixError::invalidArgument);
        }
        auto* out = new PuttyPpk;
        if (!ppk->file.encrypt(bytesOf(passphrase, passphrase_len), config->kdf, out->file)) {
            delete out;
            return fail(SarvixError::internal);
        }
        return ok(out);
    });
}

SarvixResultUnit* PuttyPpk_to_repr(const PuttyPpk* ppk, SarvixWriteable* out)
{
    return guarded([&]() -> SarvixResult* {
        Text text;
        if (!ppk || !ppk->file.write(text)) {
            return fail(SarvixError::invalidArgument);
        }
        return writeResult(out, text);
    });
}

SarvixResultUnit* PuttyPpk_get_comment(const PuttyPpk* ppk, SarvixWriteable* out)
{
    return guarded([&] { return ppk ? writeResult(out, ppk->file.comment) : fail(SarvixError::invalidArgument); });
}

SarvixResultPuttyPublicKey* PuttyPpk_extract_putty_public_key(const PuttyPpk* ppk)
{
    return guarded([&]() -> SarvixResult* {
        if (!ppk) {
            return fail(SarvixError::invalidArgument);
        }
        auto* pub = new PuttyPublicKey;
        pub->file.algorithm = ppk->file.algorithm;
        pub->file.comment = ppk->file.comment;
        pub->file.publicBlob = ppk->file.publicBlob;
        return ok(pub);
    });
}

void PuttyPpk_destroy(PuttyPpk* ppk)
{
    delete ppk;
}

SarvixResultUnit* PuttyPublicKey_to_repr(const PuttyPublicKey* key, SarvixWriteable* out)
{
    return guarded([&] { return key ? writeResult(out, key->file.publicRepr()) : fail(SarvixError::invalidArgument); });
}

void PuttyPublicKey_destroy(PuttyPublicKey* key)
{
    delete key;
}

PuttyPpkEncryptionConfig* PuttyPpkEncryptionConfig_default(void)
{
    return guarded([&] { return new PuttyPpkEncryptionConfig; });
}

void PuttyPpkEncryptionConfig_destroy(PuttyPpkEncryptionConfig* config)
{
    delete config;
}

void result_unit_box_SarvixError_destroy(SarvixResultUnit* b)
{
    destroyBox(b);
}
void result_box_SshPrivateKey_box_SarvixError_destroy(SarvixResultSshPrivateKey* b)
{
    destroyBox(b);
}
void result_box_Pem_box_SarvixError_destroy(SarvixResultPem* b)
{
    destroyBox(b);
}
void result_box_PrivateKey_box_SarvixError_destroy(SarvixResultPrivateKey* b)
{
    destroyBox(b);
}
void result_box_PuttyPpk_box_SarvixError_destroy(SarvixResultPuttyPpk* b)
{
    destroyBox(b);
}
void result_box_PuttyPublicKey_box_SarvixError_destroy(SarvixResultPuttyPublicKey* b)
{
    destroyBox(b);
}

} // extern "C"
