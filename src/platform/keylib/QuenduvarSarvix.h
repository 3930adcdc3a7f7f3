#pragma once

// Quenduvar's native key library: a C ABI for SSH, PEM, PKCS#8 and PuTTY keys
// on OpenSSL 3 (generation, PEM and PKCS#8 parsing and writing) with our own
// SSH wire blobs, openssh-key-v1 reader and writer (bcrypt_pbkdf + AES), and
// PuTTY PPK v2/v3 reader and writer (Argon2 from libargon2).
//
// The module loads the library at run time by its file name
// ("libQuenduvarSarvix.so"); nothing links it.
//
// Objects. Every object the library hands out is opaque and owned by the
// caller, who releases it with the destroy export of its kind. No export takes
// ownership of an object passed to it.
//
// Texts in. A text is a (pointer, length) pair of UTF-8 bytes, not terminated.
// A length of 0 is the empty text (the pointer is then not read).
// A passphrase of length 0 means "no passphrase": keys are written unencrypted.
//
// Texts out. Through a SarvixWriteable (48 bytes): the library appends bytes
// at buf[len], asks for a bigger buffer with grow(w, capacity) before it writes
// past cap, and calls flush(w) once when the text is complete. It never frees
// the buffer and never writes a terminating zero.
//
// Result boxes. Most exports return a 16-byte box: offset 0 the value object on
// success or an error object on failure, offset 8 a success flag (non-zero =
// success). Each box kind has a destroy export; it frees the box and the error
// object in it, never the value object. Results are null only when the library
// could not allocate the box.
//
// Curve codes: 0 NIST P-256, 1 NIST P-384, 2 NIST P-521.
//
// Defaults for PPK encryption (PuttyPpkEncryptionConfig_default): format 3,
// AES-256-CBC, Argon2id with 8 MiB of memory, 8 passes and one lane, 16-byte
// random salt. PPK files read from elsewhere may ask for at most 1 GiB of
// memory, 256 passes and 64 lanes; larger settings are refused.
//
// OpenSSH private keys are written as openssh-key-v1 in an
// "OPENSSH PRIVATE KEY" PEM block; with a passphrase, encrypted with
// aes256-ctr under bcrypt_pbkdf (16 rounds, 16-byte salt).
//
// Outside input. "Pem_parse", "PrivateKey_from_pem_str" and "PuttyPpk_parse"
// take any bytes; "SshPrivateKey_from_pem" and "PuttyPpk_decrypt" take any
// parsed object and passphrase. Every length read from a key blob is checked
// against the bytes that remain before it is used. These are the entry points
// to fuzz.
//
// Thread safety: objects are not shared between threads by the library; two
// threads may use different objects at the same time.

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#  define QVS_EXPORT __declspec(dllexport)
#else
#  define QVS_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SshPrivateKey SshPrivateKey;
typedef struct SshPublicKey SshPublicKey;
typedef struct Pem Pem;
typedef struct PrivateKey PrivateKey;
typedef struct PuttyPpk PuttyPpk;
typedef struct PuttyPublicKey PuttyPublicKey;
typedef struct PuttyPpkEncryptionConfig PuttyPpkEncryptionConfig;
typedef struct SarvixError SarvixError;

typedef struct SarvixWriteable {
    void* context;
    uint8_t* buf;
    size_t len;
    size_t cap;
    void (*flush)(struct SarvixWriteable*);
    uint8_t (*grow)(struct SarvixWriteable*, size_t);
} SarvixWriteable;

// One layout for every box kind; the value member's type differs only in name.
typedef struct SarvixResult {
    union {
        void* ok;
        SarvixError* err;
    };
    uint8_t is_ok;
} SarvixResult;

typedef SarvixResult SarvixResultUnit;
typedef SarvixResult SarvixResultSshPrivateKey;
typedef SarvixResult SarvixResultPem;
typedef SarvixResult SarvixResultPrivateKey;
typedef SarvixResult SarvixResultPuttyPpk;
typedef SarvixResult SarvixResultPuttyPublicKey;

#define QVS_CURVE_P256 0
#define QVS_CURVE_P384 1
#define QVS_CURVE_P521 2

// SSH private keys (OpenSSH private-key format).
QVS_EXPORT SarvixResultSshPrivateKey* SshPrivateKey_generate_ed25519(const uint8_t* passphrase, size_t passphrase_len,
                                                                     const uint8_t* comment, size_t comment_len);
QVS_EXPORT SarvixResultSshPrivateKey* SshPrivateKey_generate_ec(int32_t curve, const uint8_t* passphrase,
                                                                size_t passphrase_len, const uint8_t* comment,
                                                                size_t comment_len);
QVS_EXPORT SarvixResultSshPrivateKey* SshPrivateKey_generate_rsa(size_t bits, const uint8_t* passphrase,
                                                                 size_t passphrase_len, const uint8_t* comment,
                                                                 size_t comment_len);
// Reads an "OPENSSH PRIVATE KEY" block (decrypted with the passphrase when it
// is encrypted) or a PKCS#8 / traditional RSA or EC private key block.
QVS_EXPORT SarvixResultSshPrivateKey* SshPrivateKey_from_pem(const Pem* pem, const uint8_t* passphrase,
                                                             size_t passphrase_len);
QVS_EXPORT SshPublicKey* SshPrivateKey_to_public_key(const SshPrivateKey* key);
// The key in the OpenSSH private-key format, encrypted when the key was made
// or read with a passphrase.
QVS_EXPORT SarvixResultPem* SshPrivateKey_to_pem(const SshPrivateKey* key);
QVS_EXPORT PrivateKey* SshPrivateKey_inner_key(const SshPrivateKey* key);
QVS_EXPORT SarvixResultUnit* SshPrivateKey_get_comment(const SshPrivateKey* key, SarvixWriteable* out);
QVS_EXPORT void SshPrivateKey_destroy(SshPrivateKey* key);

// "type base64-blob", without a comment.
QVS_EXPORT SarvixResultUnit* SshPublicKey_to_repr(const SshPublicKey* key, SarvixWriteable* out);
QVS_EXPORT void SshPublicKey_destroy(SshPublicKey* key);

// The first PEM block of the text.
QVS_EXPORT SarvixResultPem* Pem_parse(const uint8_t* text, size_t text_len);
QVS_EXPORT SarvixResultUnit* Pem_to_repr(const Pem* pem, SarvixWriteable* out);
QVS_EXPORT void Pem_destroy(Pem* pem);

// An unencrypted PKCS#8 or traditional private key in PEM form.
QVS_EXPORT SarvixResultPrivateKey* PrivateKey_from_pem_str(const uint8_t* text, size_t text_len);
// PKCS#8 "PRIVATE KEY" block.
QVS_EXPORT SarvixResultPem* PrivateKey_to_pem(const PrivateKey* key);
QVS_EXPORT void PrivateKey_destroy(PrivateKey* key);

// PuTTY private key files.
QVS_EXPORT SarvixResultPuttyPpk* PuttyPpk_generate_ed25519(const uint8_t* comment, size_t comment_len);
QVS_EXPORT SarvixResultPuttyPpk* PuttyPpk_generate_ec(int32_t curve, const uint8_t* comment, size_t comment_len);
QVS_EXPORT SarvixResultPuttyPpk* PuttyPpk_generate_rsa(size_t bits, const uint8_t* comment, size_t comment_len);
QVS_EXPORT SarvixResultPuttyPpk* PuttyPpk_parse(const uint8_t* text, size_t text_len);
QVS_EXPORT uint8_t PuttyPpk_is_encrypted(const PuttyPpk* ppk);
QVS_EXPORT SarvixResultPuttyPpk* PuttyPpk_decrypt(const PuttyPpk* ppk, const uint8_t* passphrase,
                                                  size_t passphrase_len);
QVS_EXPORT SarvixResultPuttyPpk* PuttyPpk_encrypt(const PuttyPpk* ppk, const uint8_t* passphrase,
                                                  size_t passphrase_len, const PuttyPpkEncryptionConfig* config);
QVS_EXPORT SarvixResultUnit* PuttyPpk_to_repr(const PuttyPpk* ppk, SarvixWriteable* out);
QVS_EXPORT SarvixResultUnit* PuttyPpk_get_comment(const PuttyPpk* ppk, SarvixWriteable* out);
QVS_EXPORT SarvixResultPuttyPublicKey* PuttyPpk_extract_putty_public_key(const PuttyPpk* ppk);
QVS_EXPORT void PuttyPpk_destroy(PuttyPpk* ppk);

// RFC 4716 block with a quoted "Comment:" header, Base64 in lines of 64.
QVS_EXPORT SarvixResultUnit* PuttyPublicKey_to_repr(const PuttyPublicKey* key, SarvixWriteable* out);
QVS_EXPORT void PuttyPublicKey_destroy(PuttyPublicKey* key);

QVS_EXPORT PuttyPpkEncryptionConfig* PuttyPpkEncryptionConfig_default(void);
QVS_EXPORT void PuttyPpkEncryptionConfig_destroy(PuttyPpkEncryptionConfig* config);

QVS_EXPORT void result_unit_box_SarvixError_destroy(SarvixResultUnit* box);
QVS_EXPORT void result_box_SshPrivateKey_box_SarvixError_destroy(SarvixResultSshPrivateKey* box);
QVS_EXPORT void result_box_Pem_box_SarvixError_destroy(SarvixResultPem* box);
QVS_EXPORT void result_box_PrivateKey_box_SarvixError_destroy(SarvixResultPrivateKey* box);
QVS_EXPORT void result_box_PuttyPpk_box_SarvixError_destroy(SarvixResultPuttyPpk* box);
QVS_EXPORT void result_box_PuttyPublicKey_box_SarvixError_destroy(SarvixResultPuttyPublicKey* box);

#ifdef __cplusplus
}
#endif
