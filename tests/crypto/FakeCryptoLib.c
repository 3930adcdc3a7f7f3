/* A stand-in for the native crypto library whose results a test scripts, so
 * that the module's handling of each result code can be checked. */
#include <pthread.h>
#include <stdint.h>
#include <string.h>

#define FAKE_EXPORT __attribute__((visibility("default")))

static int64_t s_decrypt = 0;
static int64_t s_keyPair = 0;
static int64_t s_pbkdf2 = 0;
static int64_t s_argon2 = 0;
static int64_t s_calls = 0;
static uint64_t s_deriveThread = 0;

FAKE_EXPORT void FakeCryptoScript(int64_t decrypt, int64_t keyPair, int64_t pbkdf2, int64_t argon2)
{
    s_decrypt = decrypt;
    s_keyPair = keyPair;
    s_pbkdf2 = pbkdf2;
    s_argon2 = argon2;
    s_calls = 0;
}

FAKE_EXPORT int64_t FakeCryptoCalls(void) { return s_calls; }

/* The thread that ran the last derivation. */
FAKE_EXPORT uint64_t FakeCryptoDeriveThread(void) { return s_deriveThread; }

static void fill(uint8_t* out, uint64_t n)
{
    for (uint64_t i = 0; i < n; ++i) {
        out[i] = (uint8_t)('a' + i % 26);
    }
}

FAKE_EXPORT int64_t GenerateKey(uint8_t* out, uint64_t n) { ++s_calls; fill(out, n); return (int64_t)n; }
FAKE_EXPORT int64_t EncryptSize(uint32_t n, uint32_t s) { ++s_calls; return (int64_t)n + 1; }
FAKE_EXPORT int64_t Encrypt(const uint8_t* d, uint64_t dn, const uint8_t* k, uint64_t kn, const uint8_t* t,
                            uint64_t tn, uint8_t* out, uint64_t on, uint16_t s)
{
    ++s_calls;
    fill(out, on);
    return (int64_t)on;
}
FAKE_EXPORT int64_t Decrypt(const uint8_t* d, uint64_t dn, const uint8_t* k, uint64_t kn, const uint8_t* t,
                            uint64_t tn, uint8_t* out, uint64_t on)
{
    ++s_calls;
    fill(out, on);
    return s_decrypt;
}
FAKE_EXPORT int64_t EncryptAsymmetricSize(uint64_t n, uint16_t s) { ++s_calls; return (int64_t)n + 1; }
FAKE_EXPORT int64_t EncryptAsymmetric(const uint8_t* d, uint64_t dn, const uint8_t* k, uint64_t kn,
                                      const uint8_t* t, uint64_t tn, uint8_t* out, uint64_t on, uint16_t s)
{
    ++s_calls;
    fill(out, on);
    return (int64_t)on;
}
FAKE_EXPORT int64_t DecryptAsymmetric(const uint8_t* d, uint64_t dn, const uint8_t* k, uint64_t kn,
                                      const uint8_t* t, uint64_t tn, uint8_t* out, uint64_t on)
{
    ++s_calls;
    fill(out, on);
    return s_decrypt;
}
FAKE_EXPORT int8_t GenerateKeyPairSize(void) { ++s_calls; return 4; }
FAKE_EXPORT int64_t GenerateKeyPair(uint8_t* p, uint64_t pn, uint8_t* q, uint64_t qn)
{
    ++s_calls;
    fill(p, pn);
    fill(q, qn);
    return s_keyPair;
}
FAKE_EXPORT int64_t DeriveKeyPbkdf2(const uint8_t* p, uint64_t pn, const uint8_t* s, uint64_t sn, uint32_t it,
                                    uint8_t* out, uint64_t on)
{
    ++s_calls;
    s_deriveThread = (uint64_t)pthread_self();
    fill(out, on);
    return s_pbkdf2;
}
FAKE_EXPORT int64_t DeriveKeyArgon2(const uint8_t* p, uint64_t pn, const uint8_t* b, uint64_t bn, uint8_t* out,
                                    uint64_t on)
{
    ++s_calls;
    s_deriveThread = (uint64_t)pthread_self();
    fill(out, on);
    return s_argon2;
}
FAKE_EXPORT int64_t GetDefaultArgon2ParametersSize(void) { ++s_calls; return 3; }
FAKE_EXPORT int64_t GetDefaultArgon2Parameters(uint8_t* out, uint32_t n) { ++s_calls; fill(out, n); return n; }
