#pragma once

#include "crypto/EcCurve.h"
#include "crypto/KeyPairState.h"

#include <QString>

#include <memory>

struct SarvixLibrary;
class PrivateKeyHandle;
class PuttyPpkHandle;

// Whether a private key text needs a passphrase.
enum class PrivateKeyPassphraseRequirement { invalid, notNeeded, required };

// The key operations on the native key library ("libQuenduvarSarvix.so"):
// SSH and PuTTY key pair generation, public keys from private keys, the
// passphrase test, PPK encryption and PKCS#8 conversion. All synchronous; each
// fails by throwing a SarvixException with one of its fixed messages. Native
// buffers and objects an operation makes are released on every path.
class SarvixUtils {
public:
    SarvixUtils() = delete;

    // Opened from the program's folder, then $QUENDUVAR_BIN_DIR, then through
    // the loader's search path (never the working folder).
    static inline const QString kLibraryFileName = QStringLiteral("libQuenduvarSarvix.so");

    // The opened library with every export bound. Throws SarvixException with
    // the loader's error when it cannot be opened; the next call tries again.
    static const SarvixLibrary& library();
    // Tests only: open another file (a full path) from now on; empty restores the default.
    static void setLibraryPathForTesting(const QString& path);

    static KeyPairState generateSshEd25519KeyPair(const QString& comment, const QString& passphrase);
    static KeyPairState generateSshEcKeyPair(const QString& comment, EcCurve curve, const QString& passphrase);
    static KeyPairState generateSshRsaKeyPair(int bits, const QString& comment, const QString& passphrase);
    static KeyPairState generatePuttyEd25519KeyPair(const QString& comment, const QString& passphrase);
    static KeyPairState generatePuttyEcKeyPair(const QString& comment, EcCurve curve, const QString& passphrase);
    static KeyPairState generatePuttyRsaKeyPair(int bits, const QString& comment, const QString& passphrase);

    // A new handle of the PPK encrypted with the passphrase; `ppk` is disposed.
    static std::shared_ptr<PuttyPpkHandle> encryptPuttyPpk(const std::shared_ptr<PuttyPpkHandle>& ppk,
                                                           const QString& passphrase);

    // The one-line OpenSSH public key (with the key's comment, when it has one)
    // of a PEM or OpenSSH private key text.
    static QString publicKeyFromPrivatePem(const QString& text, const QString& passphrase = QString());
    // Fails only when the library or an export is missing.
    static PrivateKeyPassphraseRequirement privateKeyPassphraseRequirement(const QString& text);
    // The RFC 4716 public key block of a PPK text.
    static QString puttyPublicKeyFromPpkString(const QString& text, const QString& passphrase = QString());
    // PKCS#8 PEM of a PEM or unencrypted OpenSSH private key text.
    static QString convertPrivateKeyToPkcs8(const QString& text);
    static std::shared_ptr<PrivateKeyHandle> privateKeyFromString(const QString& text);
};
