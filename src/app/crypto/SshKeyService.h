#pragma once

#include "crypto/KeyPairState.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

struct SshFingerprints {
    QString md5;
    QString sha1;
    QString sha256;
    bool operator==(const SshFingerprints&) const = default;
};

// Exactly one of the two is set.
struct SshFingerprintResult {
    std::optional<SshFingerprints> fingerprints;
    std::optional<QString> error;
};

enum class SSHKeyType { RSA, ECDSA, ED25519 };
enum class SSHKeyFormat { OpenSSH, Putty };
enum class SSHKeySize { RSA1024, RSA2048, RSA3072, RSA4096, RSA5120, RSA6144, RSA8192, ECDSA256, ECDSA384, ECDSA521 };

// The size in bits of a key size choice.
int sshKeySizeBits(SSHKeySize size);

// Everything the private-key views and the key generator ask about SSH keys:
// fingerprints and comments of public keys, SSH2 (RFC 4716) blocks to the
// one-line form, key pair generation, and public keys derived from private
// keys (asking for the passphrase when one is needed). No state: make one per use.
class SshKeyService {
public:
    static inline const QStringList kSupportedKeyTypes = {
        QStringLiteral("ssh-rsa"), QStringLiteral("ssh-ed25519"), QStringLiteral("ecdsa-sha2-nistp256"),
        QStringLiteral("ecdsa-sha2-nistp384"), QStringLiteral("ecdsa-sha2-nistp521")};

    // Never throws.
    SshFingerprintResult computeAllFingerprintsResult(const QString& publicKey) const;
    // Throws SshKeyFormatException for a text that is not a one-line public key.
    SshFingerprints computeAllFingerprints(const QString& publicKey) const;
    QString sshMd5Fingerprint(const QString& publicKey) const;
    QString sshSha1Fingerprint(const QString& publicKey) const;
    QString sshSha256Fingerprint(const QString& publicKey) const;

    std::optional<QString> getComment(const QString& publicKey) const;
    // (comment, whether the text is an SSH2 block).
    std::pair<std::optional<QString>, bool> extractCommentFromPublicKey(const QString& publicKey) const;
    QString getOpenSshFromPublicKey(const QString& publicKey) const;
    QString puttyPublicKeyToOpenSsh(const QString& rfc4716, const QString& keyType) const;

    // Generates on the worker pool. Null (and a log line) when generation
    // fails; a fingerprint failure is thrown.
    QCoro::Task<std::optional<KeyPairState>> generateSshKey(SSHKeyType type, SSHKeyFormat format, QString comment,
                                                            QString passphrase, SSHKeySize size) const;
    // The library part of generateSshKey, synchronous on the calling thread.
    static KeyPairState generateKeyPair(SSHKeyType type, SSHKeyFormat format, const QString& comment,
                                        const QString& passphrase, SSHKeySize size);

    // Throw SshFingerprintException "Error deriving public key: …"; the empty
    // text when the passphrase dialog is closed without a working passphrase.
    QCoro::Task<QString> generatePublicKeyFromPrivatePem(QString privateKey) const;
    QCoro::Task<QString> generatePublicKeyFromPuttyPpkString(QString ppk) const;

private:
    using Derive = std::function<QString(const QString& passphrase)>;
    static QCoro::Task<QString> askPassphrase(Derive derive);
};
