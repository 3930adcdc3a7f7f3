#include "SshKeyCodec.h"

#include "BcryptPbkdf.h"

#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <cstring>

namespace sarvix {
namespace {

struct CurveInfo {
    KeyKind kind;
    const char* ssh;      // key type name
    const char* sshCurve; // curve identifier inside the blob
    const char* group;    // OpenSSL group name
    const char* alias;    // the other name OpenSSL may report
    size_t scalarBytes;
};

constexpr CurveInfo kCurves[] = {
    {KeyKind::ecdsaP256, "ecdsa-sha2-nistp256", "nistp256", "prime256v1", "P-256", 32},
    {KeyKind::ecdsaP384, "ecdsa-sha2-nistp384", "nistp384", "secp384r1", "P-384", 48},
    {KeyKind::ecdsaP521, "ecdsa-sha2-nistp521", "nistp521", "secp521r1", "P-521", 66},
};

const CurveInfo* curveOf(KeyKind kind)
{
    for (const auto& c : kCurves) {
        if (c.kind == kind) {
            return &c;
        }
    }
    return nullptr;
}

constexpr int kMaxRsaBits = 16384;

struct ParamBldFree {
    void operator()(OSSL_PARAM_BLD* b) const { OSSL_PARAM_BLD_free(b); }
};
struct ParamFree {
    void operator()(OSSL_PARAM* p) const { OSSL_PARAM_free(p); }
};
struct CtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct BnCtxFree {
    void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};

BnPtr bnParam(const EVP_PKEY* key, const char* name)
{
    BIGNUM* bn = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &bn) != 1) {
        return nullptr;
    }
    return BnPtr(bn);
}

bool ecPoint(const EVP_PKEY* key, Bytes& out)
{
    size_t n = 0;
    if (EVP_PKEY_get_octet_string_param(key, OSSL_PKEY_PARAM_PUB_KEY, nullptr, 0, &n) != 1 || n == 0) {
        return false;
    }
    out.assign(n, 0);
    return EVP_PKEY_get_octet_string_param(key, OSSL_PKEY_PARAM_PUB_KEY, out.data(), n, &n) == 1
        && n == out.size() && out[0] == 0x04; // only the uncompressed form goes into SSH blobs
}

bool rawKey(const EVP_PKEY* key, bool priv, Bytes& out)
{
    size_t n = 32;
    out.assign(32, 0);
    const int ok = priv ? EVP_PKEY_get_raw_private_key(key, out.data(), &n)
                        : EVP_PKEY_get_raw_public_key(key, out.data(), &n);
    return ok == 1 && n == 32;
}

PkeyPtr fromData(const char* type, OSSL_PARAM_BLD* bld)
{
    std::unique_ptr<OSSL_PARAM, ParamFree> params(OSSL_PARAM_BLD_to_param(bld));
    std::unique_ptr<EVP_PKEY_CTX, CtxFree> ctx(EVP_PKEY_CTX_new_from_name(nullptr, type, nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1
        || EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_KEYPAIR, params.get()) != 1) {
        return nullptr;
    }
    return PkeyPtr(key);
}

PkeyPtr ed25519FromSeed(const uint8_t* seed)
{
    return PkeyPtr(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed, 32));
}

PkeyPtr ecFromScalar(KeyKind kind, const BIGNUM* d, const Bytes& point)
{
    const CurveInfo* c = curveOf(kind);
    std::unique_ptr<OSSL_PARAM_BLD, ParamBldFree> bld(OSSL_PARAM_BLD_new());
    if (!c || !bld || BN_is_zero(d) || BN_num_bytes(d) > int(c->scalarBytes)
        || OSSL_PARAM_BLD_push_utf8_string(bld.get(), OSSL_PKEY_PARAM_GROUP_NAME, c->group, 0) != 1
        || OSSL_PARAM_BLD_push_octet_string(bld.get(), OSSL_PKEY_PARAM_PUB_KEY, point.data(), point.size()) != 1
        || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_PRIV_KEY, d) != 1) {
        return nullptr;
    }
    PkeyPtr key = fromData("EC", bld.get());
    if (!key) {
        return nullptr;
    }
    // The point came from outside: it must belong to the scalar.
    std::unique_ptr<EVP_PKEY_CTX, CtxFree> check(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    if (!check || EVP_PKEY_pairwise_check(check.get()) != 1) {
        return nullptr;
    }
    return key;
}

PkeyPtr rsaFromParts(const BIGNUM* n, const BIGNUM* e, const BIGNUM* d, const BIGNUM* p, const BIGNUM* q,
                     const BIGNUM* iqmp)
{
    if (BN_num_bits(n) < 512 || BN_num_bits(n) > kMaxRsaBits || BN_is_zero(e) || BN_is_zero(d)
        || BN_cmp(p, BN_value_one()) <= 0 || BN_cmp(q, BN_value_one()) <= 0) {
        return nullptr;
    }
    std::unique_ptr<BN_CTX, BnCtxFree> ctx(BN_CTX_secure_new());
    BnPtr pm1(BN_dup(p));
    BnPtr qm1(BN_dup(q));
    BnPtr dmp1(BN_secure_new());
    BnPtr dmq1(BN_secure_new());
    BnPtr product(BN_new());
    if (!ctx || !pm1 || !qm1 || !dmp1 || !dmq1 || !product || !BN_sub_word(pm1.get(), 1)
        || !BN_sub_word(qm1.get(), 1) || !BN_mod(dmp1.get(), d, pm1.get(), ctx.get())
        || !BN_mod(dmq1.get(), d, qm1.get(), ctx.get()) || !BN_mul(product.get(), p, q, ctx.get())
        || BN_cmp(product.get(), n) != 0) {
        return nullptr;
    }
    std::unique_ptr<OSSL_PARAM_BLD, ParamBldFree> bld(OSSL_PARAM_BLD_new());
    if (!bld || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n) != 1
        || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e) != 1
        || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_D, d) != 1
        || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_FACTOR1, p) != 1
        || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_FACTOR2, q) != 1
        || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_EXPONENT1, dmp1.get()) != 1
        || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_EXPONENT2, dmq1.get()) != 1
        || OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_COEFFICIENT1, iqmp) != 1) {
        return nullptr;
    }
    return fromData("RSA", bld.get());
}

// Reads "string type-specific public fields" of an EC blob after the type name.
bool readEcPublic(KeyKind kind, WireReader& in, Bytes& point)
{
    const CurveInfo* c = curveOf(kind);
    std::string_view curve;
    return c && in.string(curve) && curve == c->sshCurve && in.string(point) && !point.empty()
        && point[0] == 0x04;
}

} // namespace

KeyKind kindOf(const EVP_PKEY* key)
{
    if (!key) {
        return KeyKind::none;
    }
    if (EVP_PKEY_is_a(key, "ED25519")) {
        return KeyKind::ed25519;
    }
    if (EVP_PKEY_is_a(key, "RSA")) {
        return KeyKind::rsa;
    }
    if (EVP_PKEY_is_a(key, "EC")) {
        char group[64] = {};
        size_t n = 0;
        if (EVP_PKEY_get_utf8_string_param(key, OSSL_PKEY_PARAM_GROUP_NAME, group, sizeof group, &n) != 1) {
            return KeyKind::none;
        }
        const std::string_view g(group, n);
        for (const auto& c : kCurves) {
            if (g == c.group || g == c.alias) {
                return c.kind;
            }
        }
    }
    return KeyKind::none;
}

KeyKind kindFromSshName(std::string_view name)
{
    if (name == "ssh-ed25519") {
        return KeyKind::ed25519;
    }
    if (name == "ssh-rsa") {
        return KeyKind::rsa;
    }
    for (const auto& c : kCurves) {
        if (name == c.ssh) {
            return c.kind;
        }
    }
    return KeyKind::none;
}

std::string_view sshName(KeyKind kind)
{
    switch (kind) {
    case KeyKind::ed25519:
        return "ssh-ed25519";
    case KeyKind::rsa:
        return "ssh-rsa";
    case KeyKind::none:
        return {};
    default:
        return curveOf(kind)->ssh;
    }
}

PkeyPtr generateEd25519()
{
    return PkeyPtr(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
}

PkeyPtr generateEc(int curve)
{
    if (curve < 0 || curve > 2) {
        return nullptr;
    }
    return PkeyPtr(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", kCurves[curve].alias));
}

PkeyPtr generateRsa(size_t bits)
{
    if (bits < 1024 || bits > size_t(kMaxRsaBits)) {
        return nullptr;
    }
    return PkeyPtr(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", bits));
}

Bytes publicBlob(const EVP_PKEY* key)
{
    const KeyKind kind = kindOf(key);
    WireWriter w;
    w.string(sshName(kind));
    switch (kind) {
    case KeyKind::none:
        return {};
    case KeyKind::ed25519: {
        Bytes pk;
        if (!rawKey(key, false, pk)) {
            return {};
        }
        w.string(pk);
        break;
    }
    case KeyKind::rsa: {
        BnPtr n = bnParam(key, OSSL_PKEY_PARAM_RSA_N);
        BnPtr e = bnParam(key, OSSL_PKEY_PARAM_RSA_E);
        if (!n || !e || !w.mpint(e.get()) || !w.mpint(n.get())) {
            return {};
        }
        break;
    }
    default: {
        Bytes point;
        if (!ecPoint(key, point)) {
            return {};
        }
        w.string(curveOf(kind)->sshCurve);
        w.string(point);
        break;
    }
    }
    return std::move(w.bytes());
}

bool writeOpenSshPrivate(const EVP_PKEY* key, WireWriter& out)
{
    const KeyKind kind = kindOf(key);
    switch (kind) {
    case KeyKind::none:
        return false;
    case KeyKind::ed25519: {
        Bytes pk;
        Bytes sk;
        if (!rawKey(key, false, pk) || !rawKey(key, true, sk)) {
            return false;
        }
        out.string(pk);
        sk.insert(sk.end(), pk.begin(), pk.end()); // seed followed by the public key
        out.string(sk);
        return true;
    }
    case KeyKind::rsa: {
        BnPtr n = bnParam(key, OSSL_PKEY_PARAM_RSA_N);
        BnPtr e = bnParam(key, OSSL_PKEY_PARAM_RSA_E);
        BnPtr d = bnParam(key, OSSL_PKEY_PARAM_RSA_D);
        BnPtr p = bnParam(key, OSSL_PKEY_PARAM_RSA_FACTOR1);
        BnPtr q = bnParam(key, OSSL_PKEY_PARAM_RSA_FACTOR2);
        BnPtr iqmp = bnParam(key, OSSL_PKEY_PARAM_RSA_COEFFICIENT1);
        return n && e && d && p && q && iqmp && out.mpint(n.get()) && out.mpint(e.get()) && out.mpint(d.get())
            && out.mpint(iqmp.get()) && out.mpint(p.get()) && out.mpint(q.get());
    }
    default: {
        Bytes point;
        BnPtr d = bnParam(key, OSSL_PKEY_PARAM_PRIV_KEY);
        if (!d || !ecPoint(key, point)) {
            return false;
        }
        out.string(curveOf(kind)->sshCurve);
        out.string(point);
        return out.mpint(d.get());
    }
    }
}

bool writePuttyPrivate(const EVP_PKEY* key, WireWriter& out)
{
    const KeyKind kind = kindOf(key);
    switch (kind) {
    case KeyKind::none:
        return false;
    case KeyKind::ed25519: {
        Bytes seed;
        if (!rawKey(key, true, seed)) {
            return false;
        }
        out.string(seed);
        return true;
    }
    case KeyKind::rsa: {
        BnPtr d = bnParam(key, OSSL_PKEY_PARAM_RSA_D);
        BnPtr p = bnParam(key, OSSL_PKEY_PARAM_RSA_FACTOR1);
        BnPtr q = bnParam(key, OSSL_PKEY_PARAM_RSA_FACTOR2);
        BnPtr iqmp = bnParam(key, OSSL_PKEY_PARAM_RSA_COEFFICIENT1);
        return d && p && q && iqmp && out.mpint(d.get()) && out.mpint(p.get()) && out.mpint(q.get())
            && out.mpint(iqmp.get());
    }
    default: {
        BnPtr d = bnParam(key, OSSL_PKEY_PARAM_PRIV_KEY);
        return d && out.mpint(d.get());
    }
    }
}

PkeyPtr readOpenSshPrivate(KeyKind kind, WireReader& in)
{
    switch (kind) {
    case KeyKind::none:
        return nullptr;
    case KeyKind::ed25519: {
        std::string_view pk;
        std::string_view sk;
        if (!in.string(pk) || !in.string(sk) || pk.size() != 32 || sk.size() != 64
            || sk.substr(32) != pk) {
            return nullptr;
        }
        PkeyPtr key = ed25519FromSeed(reinterpret_cast<const uint8_t*>(sk.data()));
        Bytes derived;
        if (!key || !rawKey(key.get(), false, derived) || view(derived) != pk) {
            return nullptr;
        }
        return key;
    }
    case KeyKind::rsa: {
        BnPtr n = in.mpint(kMaxRsaBits);
        BnPtr e = in.mpint(kMaxRsaBits);
        BnPtr d = in.mpint(kMaxRsaBits);
        BnPtr iqmp = in.mpint(kMaxRsaBits);
        BnPtr p = in.mpint(kMaxRsaBits);
        BnPtr q = in.mpint(kMaxRsaBits);
        if (!n || !e || !d || !iqmp || !p || !q) {
            return nullptr;
        }
        return rsaFromParts(n.get(), e.get(), d.get(), p.get(), q.get(), iqmp.get());
    }
    default: {
        Bytes point;
        if (!readEcPublic(kind, in, point)) {
            return nullptr;
        }
        BnPtr d = in.mpint(528);
        return d ? ecFromScalar(kind, d.get(), point) : nullptr;
    }
    }
}

PkeyPtr readPuttyPrivate(KeyKind kind, const Bytes& blob, WireReader& in)
{
    WireReader pub(blob);
    std::string_view type;
    if (!pub.string(type) || kindFromSshName(type) != kind) {
        return nullptr;
    }
    PkeyPtr key;
    switch (kind) {
    case KeyKind::none:
        return nullptr;
    case KeyKind::ed25519: {
        std::string_view seed;
        if (!in.string(seed) || seed.size() != 32) {
            return nullptr;
        }
        key = ed25519FromSeed(reinterpret_cast<const uint8_t*>(seed.data()));
        break;
    }
    case KeyKind::rsa: {
        BnPtr e = pub.mpint(kMaxRsaBits);
        BnPtr n = pub.mpint(kMaxRsaBits);
        BnPtr d = in.mpint(kMaxRsaBits);
        BnPtr p = in.mpint(kMaxRsaBits);
        BnPtr q = in.mpint(kMaxRsaBits);
        BnPtr iqmp = in.mpint(kMaxRsaBits);
        if (!e || !n || !d || !p || !q || !iqmp) {
            return nullptr;
        }
        key = rsaFromParts(n.get(), e.get(), d.get(), p.get(), q.get(), iqmp.get());
        break;
    }
    default: {
        Bytes point;
        BnPtr d;
        if (!readEcPublic(kind, pub, point) || !(d = in.mpint(528))) {
            return nullptr;
        }
        key = ecFromScalar(kind, d.get(), point);
        break;
    }
    }
    // The private half must belong to the public blob of the file.
    if (!key || publicBlob(key.get()) != blob) {
        return nullptr;
    }
    return key;
}

bool randomBytes(uint8_t* out, size_t n)
{
    return n == 0 || RAND_bytes(out, int(n)) == 1;
}

// ---- openssh-key-v1 ----------------------------------------------------------------

namespace {

constexpr char kMagic[] = "openssh-key-v1"; // followed by its terminating zero in the file
constexpr unsigned kWriteRounds = 16;
constexpr size_t kSaltSize = 16;
constexpr uint32_t kMaxReadRounds = 1024;

struct CipherInfo {
    const char* name;
    const EVP_CIPHER* (*cipher)();
    size_t keyLen;
    size_t ivLen;
};

constexpr CipherInfo kCiphers[] = {
    {"aes256-ctr", EVP_aes_256_ctr, 32, 16}, {"aes192-ctr", EVP_aes_192_ctr, 24, 16},
    {"aes128-ctr", EVP_aes_128_ctr, 16, 16}, {"aes256-cbc", EVP_aes_256_cbc, 32, 16},
    {"aes192-cbc", EVP_aes_192_cbc, 24, 16}, {"aes128-cbc", EVP_aes_128_cbc, 16, 16},
};

const CipherInfo* cipherNamed(std::string_view name)
{
    for (const auto& c : kCiphers) {
        if (name == c.name) {
            return &c;
        }
    }
    return nullptr;
}

// In-place AES without padding; the length is a whole number of blocks.
bool crypt(const CipherInfo& c, const uint8_t* keyIv, Bytes& data, bool encrypt)
{
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    int n1 = 0;
    int n2 = 0;
    return ctx && data.size() <= size_t(INT32_MAX)
        && EVP_CipherInit_ex(ctx.get(), c.cipher(), nullptr, keyIv, keyIv + c.keyLen, encrypt ? 1 : 0) == 1
        && EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1
        && EVP_CipherUpdate(ctx.get(), data.data(), &n1, data.data(), int(data.size())) == 1
        && EVP_CipherFinal_ex(ctx.get(), data.data() + n1, &n2) == 1 && size_t(n1 + n2) == data.size();
}

} // namespace

bool encodeOpenSshKey(const EVP_PKEY* key, std::string_view comment, const Bytes& passphrase, Bytes& out)
{
    const bool encrypt = !passphrase.empty();
    const CipherInfo& cipher = kCiphers[0];
    const size_t block = encrypt ? 16 : 8;
    const Bytes pub = publicBlob(key);
    if (pub.empty()) {
        return false;
    }
    WireWriter priv;
    uint32_t check = 0;
    if (!randomBytes(reinterpret_cast<uint8_t*>(&check), sizeof check)) {
        return false;
    }
    priv.u32(check);
    priv.u32(check);
    priv.string(sshName(kindOf(key)));
    if (!writeOpenSshPrivate(key, priv)) {
        return false;
    }
    priv.string(comment);
    for (uint8_t pad = 1; priv.bytes().size() % block != 0; ++pad) {
        priv.raw(&pad, 1);
    }

    WireWriter file;
    file.raw(kMagic, sizeof kMagic);
    if (encrypt) {
        uint8_t salt[kSaltSize];
        uint8_t keyIv[48];
        if (!randomBytes(salt, sizeof salt)
            || !bcryptPbkdf(passphrase.data(), passphrase.size(), salt, sizeof salt, keyIv,
                            cipher.keyLen + cipher.ivLen, kWriteRounds)) {
            return false;
        }
        const bool ok = crypt(cipher, keyIv, priv.bytes(), true);
        OPENSSL_cleanse(keyIv, sizeof keyIv);
        if (!ok) {
            return false;
        }
        file.string(cipher.name);
        file.string("bcrypt");
        WireWriter options;
        options.string(std::string_view(reinterpret_cast<const char*>(salt), sizeof salt));
        options.u32(kWriteRounds);
        file.string(options.bytes());
    } else {
        file.string("none");
        file.string("none");
        file.string("");
    }
    file.u32(1);
    file.string(pub);
    file.string(priv.bytes());
    out = std::move(file.bytes());
    return true;
}

DecodeResult decodeOpenSshKey(const Bytes& data, const Bytes& passphrase, PkeyPtr& key, Bytes& comment,
                              bool& wasEncrypted)
{
    WireReader in(data);
    const uint8_t* magic = nullptr;
    std::string_view cipherName;
    std::string_view kdfName;
    std::string_view kdfOptions;
    std::string_view pub;
    uint32_t count = 0;
    Bytes priv;
    if (!in.raw(sizeof kMagic, magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !in.string(cipherName)
        || !in.string(kdfName) || !in.string(kdfOptions) || !in.u32(count) || count != 1 || !in.string(pub)
        || !in.string(priv)) {
        return DecodeResult::malformed;
    }
    wasEncrypted = cipherName != "none";
    size_t block = 8;
    if (wasEncrypted) {
        const CipherInfo* cipher = cipherNamed(cipherName);
        if (!cipher || kdfName != "bcrypt") {
            return DecodeResult::malformed;
        }
        WireReader opts(reinterpret_cast<const uint8_t*>(kdfOptions.data()), kdfOptions.size());
        std::string_view salt;
        uint32_t rounds = 0;
        if (!opts.string(salt) || !opts.u32(rounds) || salt.empty() || rounds == 0 || rounds > kMaxReadRounds) {
            return DecodeResult::malformed;
        }
        block = 16;
        if (priv.empty() || priv.size() % block != 0) {
            return DecodeResult::malformed;
        }
        if (passphrase.empty()) {
            return DecodeResult::needsPassphrase;
        }
        uint8_t keyIv[48];
        const bool derived = bcryptPbkdf(passphrase.data(), passphrase.size(),
                                         reinterpret_cast<const uint8_t*>(salt.data()), salt.size(), keyIv,
                                         cipher->keyLen + cipher->ivLen, rounds);
        const bool ok = derived && crypt(*cipher, keyIv, priv, false);
        OPENSSL_cleanse(keyIv, sizeof keyIv);
        if (!ok) {
            return DecodeResult::malformed;
        }
    } else if (kdfName != "none" || priv.size() % block != 0) {
        return DecodeResult::malformed;
    }

    WireReader section(priv);
    uint32_t check1 = 0;
    uint32_t check2 = 0;
    if (!section.u32(check1) || !section.u32(check2)) {
        return DecodeResult::malformed;
    }
    if (check1 != check2) {
        return wasEncrypted ? DecodeResult::wrongPassphrase : DecodeResult::malformed;
    }
    std::string_view type;
    if (!section.string(type)) {
        return DecodeResult::malformed;
    }
    PkeyPtr k = readOpenSshPrivate(kindFromSshName(type), section);
    Bytes c;
    if (!k || !section.string(c)) {
        return DecodeResult::malformed;
    }
    // The rest is the padding 1, 2, 3, ... up to the block size.
    const size_t padLen = section.remaining();
    const uint8_t* pad = section.rest();
    if (padLen >= block) {
        return DecodeResult::malformed;
    }
    for (size_t i = 0; i < padLen; ++i) {
        if (pad[i] != uint8_t(i + 1)) {
            return DecodeResult::malformed;
        }
    }
    if (view(publicBlob(k.get())) != pub) {
        return DecodeResult::malformed;
    }
    key = std::move(k);
    comment = std::move(c);
    return DecodeResult::ok;
}

} // namespace sarvix
