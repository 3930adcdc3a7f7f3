#pragma once

#include "SshKeyCodec.h"

#include <argon2.h>

#include <optional>

namespace sarvix {

// Argon2 settings of an encrypted format-3 file.
struct PuttyKdf {
    argon2_type type = Argon2_id;
    uint32_t memoryKiB = 8192;
    uint32_t passes = 8;
    uint32_t parallelism = 1;
    Bytes salt;
};

// A PuTTY private key file, versions 2 and 3. The private blob is plain text
// while unencrypted and cipher text (with the file's MAC) while encrypted.
struct PuttyKeyFile {
    int version = 3;
    std::string algorithm;
    bool encrypted = false;
    Text comment;
    Bytes publicBlob;
    Bytes privateBlob;
    PuttyKdf kdf;    // version 3, encrypted
    Bytes mac;       // as read, for encrypted files

    static std::optional<PuttyKeyFile> fromKey(const EVP_PKEY* key, std::string_view comment);
    // Any bytes; nullopt for anything that is not a well-formed file whose MAC
    // checks (the MAC of an encrypted file is checked by decrypt).
    static std::optional<PuttyKeyFile> parse(std::string_view text);

    enum class Outcome { ok, failed, wrongPassphrase };
    Outcome decrypt(const Bytes& passphrase, PuttyKeyFile& out) const;
    bool encrypt(const Bytes& passphrase, const PuttyKdf& settings, PuttyKeyFile& out) const;

    bool write(Text& out) const;
    // The RFC 4716 public key block.
    Text publicRepr() const;

    // The highest costs accepted from a file read from elsewhere.
    static constexpr uint32_t kMaxMemoryKiB = 1024 * 1024;
    static constexpr uint32_t kMaxPasses = 256;
    static constexpr uint32_t kMaxParallelism = 64;
};

} // namespace sarvix
