#pragma once

#include <QString>

#include <memory>
#include <optional>

class SarvixHandle;

// A generated or loaded SSH key pair. The two handles own the native key
// objects; they are released when the last copy of the record that holds them
// goes. Every field is optional.
struct KeyPairState {
    using Text = std::optional<QString>;
    using Handle = std::shared_ptr<SarvixHandle>;

    Handle privateKey; // SshPrivateKeyHandle or PuttyPpkHandle
    Handle publicKey;  // SshPublicKeyHandle or PuttyPublicKeyHandle
    Text privateKeyString;
    Text publicKeyString;
    Text sha256Fingerprint;
    Text sha1Fingerprint;
    Text md5Fingerprint;
    Text passphrase;
    Text comment;

    // The fields to replace: a named field replaces the old value, also with
    // null ({.comment = Text()}); the others keep theirs.
    struct Changes {
        std::optional<Handle> privateKey;
        std::optional<Handle> publicKey;
        std::optional<Text> privateKeyString;
        std::optional<Text> publicKeyString;
        std::optional<Text> sha256Fingerprint;
        std::optional<Text> sha1Fingerprint;
        std::optional<Text> md5Fingerprint;
        std::optional<Text> passphrase;
        std::optional<Text> comment;
    };
    KeyPairState copyWith(const Changes& changes) const;

    // Handles compare by identity.
    bool operator==(const KeyPairState&) const = default;

    // For diagnostics: the private key and the passphrase are masked.
    QString toString() const;
};
