#pragma once

// Quenduvar's native crypto library: a C ABI over libsodium and OpenSSL.
//
// The module loads this library at run time by its file name
// ("libQuenduvarCrypto.so") and calls the thirteen exports below. Every buffer
// is owned by the caller: the library only reads the input buffers and writes
// into the output buffers it is given, and never allocates memory that the
// caller frees. Every export may be called from several threads at once.
//
// Results: a value >= 0 is success (a byte count where the export says so);
// a negative value is one of the QVC_ERR_* codes below.
//
// Symmetric cipher text (version 1):
//   8-byte header "QVCRYPT" 0x01 | 24-byte random nonce | XChaCha20-Poly1305
//   cipher text of the data with its 16-byte tag.
//   The header (and the optional third input) is authenticated as associated
//   data. The cipher key is BLAKE2b-256 of the caller's key under a fixed
//   context, so keys of any non-zero length are accepted.
//   Cipher text length = data length + 48.
//
// Asymmetric cipher text (version 1):
//   the same 8-byte header | X25519 sealed box (ephemeral public key, XSalsa20-
//   Poly1305 box) of the data. Cipher text length = data length + 56.
//   Both keys of a pair are 32 bytes (raw X25519 public key and secret scalar).
//
// Argon2 parameter block (version 1, 40 bytes, little-endian integers):
//   "QVA2" | version 0x01 | algorithm 0x02 (Argon2id v1.3) | salt length (u16,
//   always 16) | opslimit (u64) | memlimit in bytes (u64) | salt (16 bytes).
//   Blocks with limits outside the accepted range are refused, so a block
//   received from elsewhere cannot make a derivation run for ever.

#include <stdint.h>

#if defined(_WIN32)
#  define QVC_EXPORT __declspec(dllexport)
#else
#  define QVC_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum QvcError {
    QVC_ERR_NULL_ARGUMENT = -1,    // a required pointer is null
    QVC_ERR_BAD_LENGTH = -2,       // a length is zero where data is needed, or too large
    QVC_ERR_BUFFER_TOO_SMALL = -3, // the output buffer cannot hold the result
    QVC_ERR_BAD_KEY = -4,          // empty key, or a key of the wrong length
    QVC_ERR_BAD_FORMAT = -5,       // not a cipher text of ours (header, version, length)
    QVC_ERR_AUTH_FAILED = -6,      // wrong key, or the cipher text was altered
    QVC_ERR_BAD_PARAMETERS = -7,   // invalid Argon2 parameter block or iteration count
    QVC_ERR_INTERNAL = -8,         // the underlying library failed (init, memory)
    QVC_ERR_UNSUPPORTED = -9       // a selector or third input this version does not know
};

#define QVC_HEADER_SIZE 8
#define QVC_SYMMETRIC_OVERHEAD 48
#define QVC_ASYMMETRIC_OVERHEAD 56
#define QVC_KEY_PAIR_KEY_SIZE 32
#define QVC_ARGON2_PARAMETERS_SIZE 40

// Fills out with length cryptographically random bytes; returns length.
QVC_EXPORT int64_t GenerateKey(uint8_t* out, uint64_t length);

// Length of the symmetric cipher text for dataLength bytes (selector 0).
QVC_EXPORT int64_t EncryptSize(uint32_t dataLength, uint32_t selector);

// Encrypts data under key; returns the number of bytes written to out.
// The third input, when given, is extra associated data that decryption must
// be given too.
QVC_EXPORT int64_t Encrypt(const uint8_t* data, uint64_t dataLength, const uint8_t* key,
                           uint64_t keyLength, const uint8_t* third, uint64_t thirdLength,
                           uint8_t* out, uint64_t outLength, uint16_t selector);

// Decrypts; returns the number of plain bytes written to out (0 for empty
// data). Nothing is left in out when authentication fails.
QVC_EXPORT int64_t Decrypt(const uint8_t* data, uint64_t dataLength, const uint8_t* key,
                           uint64_t keyLength, const uint8_t* third, uint64_t thirdLength,
                           uint8_t* out, uint64_t outLength);

// Length of the asymmetric cipher text for dataLength bytes (selector 0).
QVC_EXPORT int64_t EncryptAsymmetricSize(uint64_t dataLength, uint16_t selector);

// Seals data for the holder of the 32-byte public key; the third input must be
// empty. Returns the number of bytes written.
QVC_EXPORT int64_t EncryptAsymmetric(const uint8_t* data, uint64_t dataLength,
                                     const uint8_t* publicKey, uint64_t publicKeyLength,
                                     const uint8_t* third, uint64_t thirdLength, uint8_t* out,
                                     uint64_t outLength, uint16_t selector);

// Opens a sealed box with the 32-byte private key; returns the number of plain
// bytes written.
QVC_EXPORT int64_t DecryptAsymmetric(const uint8_t* data, uint64_t dataLength,
                                     const uint8_t* privateKey, uint64_t privateKeyLength,
                                     const uint8_t* third, uint64_t thirdLength, uint8_t* out,
                                     uint64_t outLength);

// Length of each key of a pair (32).
QVC_EXPORT int8_t GenerateKeyPairSize(void);

// Makes a new X25519 key pair; returns 0 on success.
QVC_EXPORT int64_t GenerateKeyPair(uint8_t* privateKey, uint64_t privateKeyLength,
                                   uint8_t* publicKey, uint64_t publicKeyLength);

// PBKDF2-HMAC-SHA256 of password and salt (the salt may be empty) with the
// given iteration count; fills all outLength bytes and returns 0.
QVC_EXPORT int64_t DeriveKeyPbkdf2(const uint8_t* password, uint64_t passwordLength,
                                   const uint8_t* salt, uint64_t saltLength, uint32_t iterations,
                                   uint8_t* out, uint64_t outLength);

// Argon2id of password under the parameter block; fills outLength (>= 16)
// bytes and returns 0.
QVC_EXPORT int64_t DeriveKeyArgon2(const uint8_t* password, uint64_t passwordLength,
                                   const uint8_t* parameters, uint64_t parametersLength,
                                   uint8_t* out, uint64_t outLength);

// Length of the default parameter block (40).
QVC_EXPORT int64_t GetDefaultArgon2ParametersSize(void);

// Writes the default parameter block with a fresh random salt; returns the
// number of bytes written.
QVC_EXPORT int64_t GetDefaultArgon2Parameters(uint8_t* out, uint32_t outLength);

#ifdef __cplusplus
}
#endif
