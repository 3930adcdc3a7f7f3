#include "BcryptPbkdf.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>

namespace sarvix {
namespace {

#include "BlowfishPi.inc"

constexpr int kRounds = 16;

struct Blowfish {
    uint32_t p[kRounds + 2];
    uint32_t s[4][256];

    Blowfish()
    {
        std::memcpy(p, kBlowfishPi, sizeof p);
        std::memcpy(s, kBlowfishPi + kRounds + 2, sizeof s);
    }
    ~Blowfish() { OPENSSL_cleanse(this, sizeof *this); }

    uint32_t f(uint32_t x) const
    {
        return ((s[0][x >> 24] + s[1][(x >> 16) & 0xff]) ^ s[2][(x >> 8) & 0xff]) + s[3][x & 0xff];
    }

    void encipher(uint32_t& xl, uint32_t& xr) const
    {
        uint32_t l = xl ^ p[0];
        uint32_t r = xr;
        for (int i = 1; i <= kRounds; i += 2) {
            r ^= f(l) ^ p[i];
            l ^= f(r) ^ p[i + 1];
        }
        xl = r ^ p[kRounds + 1];
        xr = l;
    }

    // Reads four bytes cyclically from data, big-endian.
    static uint32_t streamWord(const uint8_t* data, size_t len, size_t& j)
    {
        uint32_t w = 0;
        for (int i = 0; i < 4; ++i, ++j) {
            if (j >= len) {
                j = 0;
            }
            w = (w << 8) | data[j];
        }
        return w;
    }

    // The expensive key schedule; with data == nullptr the plain variant.
    void expand(const uint8_t* data, size_t dataLen, const uint8_t* key, size_t keyLen)
    {
        size_t j = 0;
        for (uint32_t& w : p) {
            w ^= streamWord(key, keyLen, j);
        }
        j = 0;
        uint32_t l = 0;
        uint32_t r = 0;
        auto next = [&](uint32_t& a, uint32_t& b) {
            if (data) {
                l ^= streamWord(data, dataLen, j);
                r ^= streamWord(data, dataLen, j);
            }
            encipher(l, r);
            a = l;
            b = r;
        };
        for (int i = 0; i < kRounds + 2; i += 2) {
            next(p[i], p[i + 1]);
        }
        for (auto& box : s) {
            for (int k = 0; k < 256; k += 2) {
                next(box[k], box[k + 1]);
            }
        }
    }
};

constexpr size_t kHashWords = 8;
constexpr size_t kHashSize = kHashWords * 4;

void bcryptHash(const uint8_t* sha2pass, const uint8_t* sha2salt, uint8_t* out)
{
    static const uint8_t kMagic[kHashSize + 1] = "OxychromaticBlowfishSwatDynamite";
    Blowfish bf;
    bf.expand(sha2salt, SHA512_DIGEST_LENGTH, sha2pass, SHA512_DIGEST_LENGTH);
    for (int i = 0; i < 64; ++i) {
        bf.expand(nullptr, 0, sha2salt, SHA512_DIGEST_LENGTH);
        bf.expand(nullptr, 0, sha2pass, SHA512_DIGEST_LENGTH);
    }
    uint32_t cdata[kHashWords];
    size_t j = 0;
    for (uint32_t& w : cdata) {
        w = Blowfish::streamWord(kMagic, kHashSize, j);
    }
    for (int i = 0; i < 64; ++i) {
        for (size_t b = 0; b < kHashWords; b += 2) {
            bf.encipher(cdata[b], cdata[b + 1]);
        }
    }
    for (size_t i = 0; i < kHashWords; ++i) {
        out[4 * i + 3] = uint8_t(cdata[i] >> 24);
        out[4 * i + 2] = uint8_t(cdata[i] >> 16);
        out[4 * i + 1] = uint8_t(cdata[i] >> 8);
        out[4 * i + 0] = uint8_t(cdata[i]);
    }
    OPENSSL_cleanse(cdata, sizeof cdata);
}

} // namespace

bool bcryptPbkdf(const uint8_t* pass, size_t passLen, const uint8_t* salt, size_t saltLen, uint8_t* key,
                 size_t keyLen, unsigned rounds)
{
    if (rounds < 1 || passLen == 0 || saltLen == 0 || keyLen == 0 || keyLen > kHashSize * kHashSize
        || saltLen > (size_t(1) << 20)) {
        return false;
    }
    const size_t stride = (keyLen + kHashSize - 1) / kHashSize;
    size_t amt = (keyLen + stride - 1) / stride;

    uint8_t sha2pass[SHA512_DIGEST_LENGTH];
    uint8_t sha2salt[SHA512_DIGEST_LENGTH];
    uint8_t out[kHashSize];
    uint8_t tmp[kHashSize];
    SHA512(pass, passLen, sha2pass);

    size_t remaining = keyLen;
    for (uint32_t count = 1; remaining > 0; ++count) {
        const uint8_t countBytes[4] = {uint8_t(count >> 24), uint8_t(count >> 16), uint8_t(count >> 8),
                                       uint8_t(count)};
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        const bool hashed = ctx && EVP_DigestInit_ex(ctx, EVP_sha512(), nullptr) == 1
            && EVP_DigestUpdate(ctx, salt, saltLen) == 1 && EVP_DigestUpdate(ctx, countBytes, sizeof countBytes) == 1
            && EVP_DigestFinal_ex(ctx, sha2salt, nullptr) == 1;
        EVP_MD_CTX_free(ctx);
        if (!hashed) {
            OPENSSL_cleanse(sha2pass, sizeof sha2pass);
            return false;
        }
        bcryptHash(sha2pass, sha2salt, tmp);
        std::memcpy(out, tmp, sizeof out);
        for (unsigned i = 1; i < rounds; ++i) {
            SHA512(tmp, sizeof tmp, sha2salt);
            bcryptHash(sha2pass, sha2salt, tmp);
            for (size_t k = 0; k < sizeof out; ++k) {
                out[k] ^= tmp[k];
            }
        }
        // Spread each block's bytes across the key rather than laying blocks end to end.
        amt = std::min(amt, remaining);
        size_t i = 0;
        for (; i < amt; ++i) {
            const size_t dest = i * stride + (count - 1);
            if (dest >= keyLen) {
                break;
            }
            key[dest] = out[i];
        }
        remaining -= i;
    }
    OPENSSL_cleanse(sha2pass, sizeof sha2pass);
    OPENSSL_cleanse(sha2salt, sizeof sha2salt);
    OPENSSL_cleanse(out, sizeof out);
    OPENSSL_cleanse(tmp, sizeof tmp);
    return true;
}

} // namespace sarvix
