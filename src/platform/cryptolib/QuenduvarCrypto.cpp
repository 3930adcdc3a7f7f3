#include "QuenduvarCrypto.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <cstring>
#include <limits>

namespace {

constexpr unsigned char kHeader[QVC_HEADER_SIZE] = {'Q', 'V', 'C', 'R', 'Y', 'P', 'T', 0x01};

// Domain separation for turning a caller's key of any length into the cipher key.
constexpr unsigned char kSymmetricKeyContext[] = "quenduvar/symmetric-key/v1";

constexpr unsigned char kArgon2Magic[4] = {'Q', 'V', 'A', '2'};
constexpr unsigned char kArgon2Version = 0x01;
constexpr unsigned char kArgon2Algorithm = 0x02; // Argon2id v1.3
constexpr size_t kArgon2SaltSize = crypto_pwhash_SALTBYTES;
static_assert(kArgon2SaltSize == 16);
static_assert(QVC_ARGON2_PARAMETERS_SIZE == 24 + kArgon2SaltSize);

// Defaults for new blocks: three passes over 64 MiB.
constexpr uint64_t kArgon2DefaultOps = 3;
constexpr uint64_t kArgon2DefaultMem = 64ull * 1024 * 1024;
// Accepted range for blocks we read back (they travel with shared payloads).
constexpr uint64_t kArgon2MaxOps = 32;
constexpr uint64_t kArgon2MaxMem = 1024ull * 1024 * 1024;

constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(QVC_SYMMETRIC_OVERHEAD == QVC_HEADER_SIZE + kNonceSize + kTagSize);
static_assert(QVC_ASYMMETRIC_OVERHEAD == QVC_HEADER_SIZE + crypto_box_SEALBYTES);
static_assert(QVC_KEY_PAIR_KEY_SIZE == crypto_box_PUBLICKEYBYTES);
static_assert(QVC_KEY_PAIR_KEY_SIZE == crypto_box_SECRETKEYBYTES);

// Largest data the symmetric format takes; keeps every length within int64.
constexpr uint64_t kMaxData = (uint64_t(1) << 40);

bool ready()
{
    // sodium_init is thread-safe and cheap after the first call.
    return sodium_init() >= 0;
}

// Holds a secret on the stack and wipes it on every way out.
template <size_t N>
struct Secret {
    unsigned char bytes[N];
    Secret() { sodium_memzero(bytes, N); }
    ~Secret() { sodium_memzero(bytes, N); }
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
};

int64_t cipherKey(const uint8_t* key, uint64_t keyLength, Secret<32>& out)
{
    if (keyLength == 0) {
        return QVC_ERR_BAD_KEY;
    }
    crypto_generichash_state st;
    if (crypto_generichash_init(&st, kSymmetricKeyContext, sizeof kSymmetricKeyContext - 1, 32) != 0
        || crypto_generichash_update(&st, key, keyLength) != 0
        || crypto_generichash_final(&st, out.bytes, 32) != 0) {
        sodium_memzero(&st, sizeof st);
        return QVC_ERR_INTERNAL;
    }
    sodium_memzero(&st, sizeof st);
    return 0;
}

void putU16(unsigned char* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void putU64(unsigned char* p, uint64_t v)
{
    for (int i = 0; i < 8; ++i) {
        p[i] = uint8_t(v >> (8 * i));
    }
}

uint16_t getU16(const unsigned char* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

uint64_t getU64(const unsigned char* p)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

// Associated data = header || third input, built only when a third input exists.
struct AssociatedData {
    const unsigned char* data = kHeader;
    unsigned long long length = QVC_HEADER_SIZE;
    unsigned char* owned = nullptr;
    ~AssociatedData()
    {
        if (owned) {
            sodium_free(owned);
        }
    }
    int64_t set(const uint8_t* third, uint64_t thirdLength)
    {
        if (thirdLength == 0) {
            return 0;
        }
        if (!third) {
            return QVC_ERR_NULL_ARGUMENT;
        }
        if (thirdLength > kMaxData) {
            return QVC_ERR_BAD_LENGTH;
        }
        owned = static_cast<unsigned char*>(sodium_malloc(QVC_HEADER_SIZE + thirdLength));
        if (!owned) {
            return QVC_ERR_INTERNAL;
        }
        std::memcpy(owned, kHeader, QVC_HEADER_SIZE);
        std::memcpy(owned + QVC_HEADER_SIZE, third, thirdLength);
        data = owned;
        length = QVC_HEADER_SIZE + thirdLength;
        return 0;
    }
};

// Checks a cipher text of ours and the room for its plain text; gives the plain
// length, or a negative code.
int64_t plainLengthOf(const uint8_t* data, uint64_t dataLength, uint64_t overhead, uint64_t outLength)
{
    if (dataLength < overhead || std::memcmp(data, kHeader, QVC_HEADER_SIZE) != 0) {
        return QVC_ERR_BAD_FORMAT;
    }
    if (dataLength > kMaxData + overhead) {
        return QVC_ERR_BAD_LENGTH;
    }
    const uint64_t plainLength = dataLength - overhead;
    if (outLength < plainLength) {
        return QVC_ERR_BUFFER_TOO_SMALL;
    }
    return int64_t(plainLength);
}

} // namespace

extern "C" {

int64_t GenerateKey(uint8_t* out, uint64_t length)
{
    if (!ready()) {
        return QVC_ERR_INTERNAL;
    }
    if (length == 0) {
        return 0;
    }
    if (!out) {
        return QVC_ERR_NULL_ARGUMENT;
    }
    if (length > uint64_t(std::numeric_limits<int64_t>::max())) {
        return QVC_ERR_BAD_LENGTH;
    }
    randombytes_buf(out, size_t(length));
    return int64_t(length);
}

int64_t EncryptSize(uint32_t dataLength, uint32_t selector)
{
    if (selector != 0) {
        return QVC_ERR_UNSUPPORTED;
    }
    return int64_t(dataLength) + QVC_SYMMETRIC_OVERHEAD;
}

int64_t Encrypt(const uint8_t* data, uint64_t dataLength, const uint8_t* key, uint64_t keyLength,
                const uint8_t* third, uint64_t thirdLength, uint8_t* out, uint64_t outLength,
                uint16_t selector)
{
    if (!ready()) {
        return QVC_ERR_INTERNAL;
    }
    if (selector != 0) {
        return QVC_ERR_UNSUPPORTED;
    }
    if ((!data && dataLength) || (!key && keyLength) || !out) {
        return QVC_ERR_NULL_ARGUMENT;
    }
    if (dataLength > kMaxData) {
        return QVC_ERR_BAD_LENGTH;
    }
    const uint64_t needed = dataLength + QVC_SYMMETRIC_OVERHEAD;
    if (outLength < needed) {
        return QVC_ERR_BUFFER_TOO_SMALL;
    }
    AssociatedData ad;
    if (int64_t r = ad.set(third, thirdLength); r < 0) {
        return r;
    }
    Secret<32> k;
    if (int64_t r = cipherKey(key, keyLength, k); r < 0) {
        return r;
    }
    std::memcpy(out, kHeader, QVC_HEADER_SIZE);
    unsigned char* nonce = out + QVC_HEADER_SIZE;
    randombytes_buf(nonce, kNonceSize);
    unsigned long long written = 0;
    static const unsigned char kEmpty = 0;
    if (crypto_aead_xchacha20poly1305_ietf_encrypt(out + QVC_HEADER_SIZE + kNonceSize, &written,
                                                   dataLength ? data : &kEmpty, dataLength, ad.data,
                                                   ad.length, nullptr, nonce, k.bytes)
        != 0) {
        sodium_memzero(out, size_t(needed));
        return QVC_ERR_INTERNAL;
    }
    return int64_t(QVC_HEADER_SIZE + kNonceSize + written);
}

int64_t Decrypt(const uint8_t* data, uint64_t dataLength, const uint8_t* key, uint64_t keyLength,
                const uint8_t* third, uint64_t thirdLength, uint8_t* out, uint64_t outLength)
{
    if (!ready()) {
        return QVC_ERR_INTERNAL;
    }
    if ((!data && dataLength) || (!key && keyLength) || !out) {
        return QVC_ERR_NULL_ARGUMENT;
    }
    const int64_t checked = plainLengthOf(data, dataLength, QVC_SYMMETRIC_OVERHEAD, outLength);
    if (checked < 0) {
        return checked;
    }
    const uint64_t plainLength = uint64_t(checked);
    AssociatedData ad;
    if (int64_t r = ad.set(third, thirdLength); r < 0) {
        return r;
    }
    Secret<32> k;
    if (int64_t r = cipherKey(key, keyLength, k); r < 0) {
        return r;
    }
    const unsigned char* nonce = data + QVC_HEADER_SIZE;
    unsigned long long written = 0;
    // libsodium checks the tag before it writes any plain text.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(out, &written, nullptr, nonce + kNonceSize,
                                                   dataLength - QVC_HEADER_SIZE - kNonceSize,
                                                   ad.data, ad.length, nonce, k.bytes)
        != 0) {
        if (plainLength) {
            sodium_memzero(out, size_t(plainLength));
        }
        return QVC_ERR_AUTH_FAILED;
    }
    return int64_t(written);
}

int64_t EncryptAsymmetricSize(uint64_t dataLength, uint16_t selector)
{
    if (selector != 0) {
        return QVC_ERR_UNSUPPORTED;
    }
    if (dataLength > kMaxData) {
        return QVC_ERR_BAD_LENGTH;
    }
    return int64_t(dataLength) + QVC_ASYMMETRIC_OVERHEAD;
}

int64_t EncryptAsymmetric(const uint8_t* data, uint64_t dataLength, const uint8_t* publicKey,
                          uint64_t publicKeyLength, const uint8_t* third, uint64_t thirdLength,
                          uint8_t* out, uint64_t outLength, uint16_t selector)
{
    if (!ready()) {
        return QVC_ERR_INTERNAL;
    }
    if (selector != 0 || thirdLength != 0) {
        return QVC_ERR_UNSUPPORTED;
    }
    if ((!data && dataLength) || (!publicKey && publicKeyLength) || !out) {
        return QVC_ERR_NULL_ARGUMENT;
    }
    if (publicKeyLength != crypto_box_PUBLICKEYBYTES) {
        return QVC_ERR_BAD_KEY;
    }
    if (dataLength > kMaxData) {
        return QVC_ERR_BAD_LENGTH;
    }
    const uint64_t needed = dataLength + QVC_ASYMMETRIC_OVERHEAD;
    if (outLength < needed) {
        return QVC_ERR_BUFFER_TOO_SMALL;
    }
    std::memcpy(out, kHeader, QVC_HEADER_SIZE);
    static const unsigned char kEmpty = 0;
    if (crypto_box_seal(out + QVC_HEADER_SIZE, dataLength ? data : &kEmpty, dataLength, publicKey)
        != 0) {
        sodium_memzero(out, size_t(needed));
        return QVC_ERR_BAD_KEY;
    }
    return int64_t(needed);
}

int64_t DecryptAsymmetric(const uint8_t* data, uint64_t dataLength, const uint8_t* privateKey,
                          uint64_t privateKeyLength, const uint8_t* third, uint64_t thirdLength,
                          uint8_t* out, uint64_t outLength)
{
    if (!ready()) {
        return QVC_ERR_INTERNAL;
    }
    if (thirdLength != 0) {
        return QVC_ERR_UNSUPPORTED;
    }
    if ((!data && dataLength) || (!privateKey && privateKeyLength) || !out) {
        return QVC_ERR_NULL_ARGUMENT;
    }
    if (privateKeyLength != crypto_box_SECRETKEYBYTES) {
        return QVC_ERR_BAD_KEY;
    }
    const int64_t checked = plainLengthOf(data, dataLength, QVC_ASYMMETRIC_OVERHEAD, outLength);
    if (checked < 0) {
        return checked;
    }
    const uint64_t plainLength = uint64_t(checked);
    unsigned char publicKey[crypto_box_PUBLICKEYBYTES];
    if (crypto_scalarmult_base(publicKey, privateKey) != 0) {
        return QVC_ERR_BAD_KEY;
    }
    if (crypto_box_seal_open(out, data + QVC_HEADER_SIZE, dataLength - QVC_HEADER_SIZE, publicKey,
                             privateKey)
        != 0) {
        if (plainLength) {
            sodium_memzero(out, size_t(plainLength));
        }
        return QVC_ERR_AUTH_FAILED;
    }
    return int64_t(plainLength);
}

int8_t GenerateKeyPairSize(void)
{
    return QVC_KEY_PAIR_KEY_SIZE;
}

int64_t GenerateKeyPair(uint8_t* privateKey, uint64_t privateKeyLength, uint8_t* publicKey,
                        uint64_t publicKeyLength)
{
    if (!ready()) {
        return QVC_ERR_INTERNAL;
    }
    if (!privateKey || !publicKey) {
        return QVC_ERR_NULL_ARGUMENT;
    }
    if (privateKeyLength != QVC_KEY_PAIR_KEY_SIZE || publicKeyLength != QVC_KEY_PAIR_KEY_SIZE) {
        return QVC_ERR_BUFFER_TOO_SMALL;
    }
    if (crypto_box_keypair(publicKey, privateKey) != 0) {
        sodium_memzero(privateKey, QVC_KEY_PAIR_KEY_SIZE);
        return QVC_ERR_INTERNAL;
    }
    return 0;
}

int64_t DeriveKeyPbkdf2(const uint8_t* password, uint64_t passwordLength, const uint8_t* salt,
                        uint64_t saltLength, uint32_t iterations, uint8_t* out, uint64_t outLength)
{
    if ((!password && passwordLength) || (!salt && saltLength) || !out) {
        return QVC_ERR_NULL_ARGUMENT;
    }
    if (iterations == 0 || iterations > uint32_t(std::numeric_limits<int>::max())) {
        return QVC_ERR_BAD_PARAMETERS;
    }
    constexpr uint64_t kIntMax = uint64_t(std::numeric_limits<int>::max());
    if (outLength == 0 || outLength > kIntMax || passwordLength > kIntMax || saltLength > kIntMax) {
        return QVC_ERR_BAD_LENGTH;
    }
    static const unsigned char kEmpty = 0;
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(passwordLength ? password : &kEmpty),
                          int(passwordLength), saltLength ? salt : &kEmpty, int(saltLength),
                          int(iterations), EVP_sha256(), int(outLength), out)
        != 1) {
        OPENSSL_cleanse(out, size_t(outLength));
        return QVC_ERR_INTERNAL;
    }
    return 0;
}

int64_t DeriveKeyArgon2(const uint8_t* password, uint64_t passwordLength, const uint8_t* parameters,
                        uint64_t parametersLength, uint8_t* out, uint64_t outLength)
{
    if (!ready()) {
        return QVC_ERR_INTERNAL;
    }
    if ((!password && passwordLength) || !parameters || !out) {
        return QVC_ERR_NULL_ARGUMENT;
    }
    if (outLength < crypto_pwhash_BYTES_MIN || outLength > 1024 * 1024
        || passwordLength > crypto_pwhash_PASSWD_MAX) {
        return QVC_ERR_BAD_LENGTH;
    }
    if (parametersLength != QVC_ARGON2_PARAMETERS_SIZE
        || std::memcmp(parameters, kArgon2Magic, 4) != 0 || parameters[4] != kArgon2Version) {
        return QVC_ERR_BAD_FORMAT;
    }
    const uint64_t ops = getU64(parameters + 8);
    const uint64_t mem = getU64(parameters + 16);
    if (parameters[5] != kArgon2Algorithm || getU16(parameters + 6) != kArgon2SaltSize
        || ops < crypto_pwhash_OPSLIMIT_MIN || ops > kArgon2MaxOps
        || mem < crypto_pwhash_MEMLIMIT_MIN || mem > kArgon2MaxMem) {
        return QVC_ERR_BAD_PARAMETERS;
    }
    static const char kEmpty = 0;
    if (crypto_pwhash(out, outLength,
                      passwordLength ? reinterpret_cast<const char*>(password) : &kEmpty,
                      passwordLength, parameters + 24, ops, size_t(mem),
                      crypto_pwhash_ALG_ARGON2ID13)
        != 0) {
        sodium_memzero(out, size_t(outLength));
        return QVC_ERR_INTERNAL; // out of memory
    }
    return 0;
}

int64_t GetDefaultArgon2ParametersSize(void)
{
    return QVC_ARGON2_PARAMETERS_SIZE;
}

int64_t GetDefaultArgon2Parameters(uint8_t* out, uint32_t outLength)
{
    if (!ready()) {
        return QVC_ERR_INTERNAL;
    }
    if (!out) {
        return QVC_ERR_NULL_ARGUMENT;
    }
    if (outLength < QVC_ARGON2_PARAMETERS_SIZE) {
        return QVC_ERR_BUFFER_TOO_SMALL;
    }
    std::memcpy(out, kArgon2Magic, 4);
    out[4] = kArgon2Version;
    out[5] = kArgon2Algorithm;
    putU16(out + 6, uint16_t(kArgon2SaltSize));
    putU64(out + 8, kArgon2DefaultOps);
    putU64(out + 16, kArgon2DefaultMem);
    randombytes_buf(out + 24, kArgon2SaltSize);
    return QVC_ARGON2_PARAMETERS_SIZE;
}

} // extern "C"
