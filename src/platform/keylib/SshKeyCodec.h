#pragma once

#include "SshWire.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

namespace sarvix {

struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

// The key kinds the library speaks, with their SSH names.
enum class KeyKind { none, ed25519, ecdsaP256, ecdsaP384, ecdsaP521, rsa };

KeyKind kindOf(const EVP_PKEY* key);
KeyKind kindFromSshName(std::string_view name);
std::string_view sshName(KeyKind kind);

PkeyPtr generateEd25519();
// curve: 0 P-256, 1 P-384, 2 P-521.
PkeyPtr generateEc(int curve);
// 1024 to 16384 bits.
PkeyPtr generateRsa(size_t bits);

// The SSH public key blob (type name first). Empty for an unsupported key.
Bytes publicBlob(const EVP_PKEY* key);

// The key's private fields in the order of the openssh-key-v1 private
// section (after the type name), or of a PuTTY private blob.
bool writeOpenSshPrivate(const EVP_PKEY* key, WireWriter& out);
bool writePuttyPrivate(const EVP_PKEY* key, WireWriter& out);
// Reads the fields written above; the key's public part must match.
PkeyPtr readOpenSshPrivate(KeyKind kind, WireReader& in);
PkeyPtr readPuttyPrivate(KeyKind kind, const Bytes& publicBlob, WireReader& in);

// The whole openssh-key-v1 binary (not the PEM armour). An empty passphrase
// writes it unencrypted.
bool encodeOpenSshKey(const EVP_PKEY* key, std::string_view comment, const Bytes& passphrase, Bytes& out);
enum class DecodeResult { ok, malformed, needsPassphrase, wrongPassphrase };
DecodeResult decodeOpenSshKey(const Bytes& data, const Bytes& passphrase, PkeyPtr& key, Bytes& comment,
                              bool& wasEncrypted);

bool randomBytes(uint8_t* out, size_t n);

} // namespace sarvix
