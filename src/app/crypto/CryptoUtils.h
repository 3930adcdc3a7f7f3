#pragma once

#include "core/JsonFwd.h"
#include "crypto/CryptoValue.h"

#include <QByteArray>
#include <QString>
#include <QCoroTask>

#include <cstdint>
#include <optional>
#include <stdexcept>

// Raised when the native crypto library cannot be opened by an operation that
// needs it, and by the strict Base64 decoder. The text never holds a secret.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A zero-filled buffer handed to the native library. It is wiped and released
// when it goes out of scope, on every path.
class NativeBuffer {
public:
    NativeBuffer() = default;
    explicit NativeBuffer(size_t size);
    ~NativeBuffer();
    NativeBuffer(NativeBuffer&& other) noexcept;
    NativeBuffer& operator=(NativeBuffer&& other) noexcept;
    NativeBuffer(const NativeBuffer&) = delete;
    NativeBuffer& operator=(const NativeBuffer&) = delete;

    uint8_t* data() const { return m_data; }
    size_t size() const { return m_size; }
    // A fresh byte array with the first n bytes (at most size()).
    QByteArray copy(size_t n) const;

private:
    void release();
    uint8_t* m_data = nullptr;
    size_t m_size = 0;
};

struct CryptoLibrary;

// The one gateway to the native crypto library ("libQuenduvarCrypto.so"):
// symmetric and asymmetric encryption of entry data, random keys, key pairs,
// PBKDF2 and Argon2 derivations, and the Base64 rules that go with them.
// Only static operations; the library is opened on first use and kept.
//
// Nullable results are std::optional: std::nullopt is "null".
class CryptoUtils {
public:
    CryptoUtils() = delete;

    // The library's file name; opened from the program's folder, then
    // $QUENDUVAR_BIN_DIR, then through the loader's search path.
    static inline const QString kLibraryFileName = QStringLiteral("libQuenduvarCrypto.so");

    // The opened library, or nullptr when it cannot be opened (the next call
    // tries again).
    static const CryptoLibrary* getDynamicLibrary();
    // Tests only: open another file (a full path) from now on; empty restores the default.
    static void setLibraryPathForTesting(const QString& path);

    // A zero-filled native buffer holding a copy of bytes.
    static NativeBuffer listToPointer(const QByteArray& bytes);

    // `length` random bytes. Raises CryptoError without the library.
    static QCoro::Task<QByteArray> generateKey(int length);

    // Encrypts data (text: UTF-8) under key (text: lenient Base64, else its
    // UTF-8 bytes). encryptData gives standard padded Base64, encryptDataAsBytes
    // the cipher bytes; std::nullopt on failure. Raise CryptoError without the library.
    static QCoro::Task<std::optional<QString>> encryptData(CryptoValue data, CryptoValue key);
    static QCoro::Task<std::optional<QByteArray>> encryptDataAsBytes(CryptoValue data, CryptoValue key);
    static std::optional<QByteArray> encryptDataSync(const CryptoValue& data, const CryptoValue& key);

    // Decrypts data with key (texts: lenient Base64, else their UTF-16 code
    // units cut to 8 bits). decryptData gives UTF-8 text (bad sequences
    // replaced), decryptDataAsBytes the plain bytes; std::nullopt on any failure.
    static QCoro::Task<std::optional<QString>> decryptData(CryptoValue data, CryptoValue key);
    static QCoro::Task<std::optional<QByteArray>> decryptDataAsBytes(CryptoValue data, CryptoValue key);
    // The decryption step behind decryptData.
    static std::optional<QByteArray> decryptDesktop(const QByteArray& data, const QByteArray& key);

    // Synchronous decryption for the bulk workers: cipherText is strict standard
    // Base64 (an invalid text raises CryptoError).
    static std::optional<QString> decryptDataDesktopSync(const QString& cipherText, const QByteArray& key);

    // X25519 sealed boxes. encryptAssymetric gives the cipher bytes;
    // decryptAssymetric the plain bytes as standard Base64 text.
    static QCoro::Task<std::optional<QByteArray>> encryptAssymetric(QByteArray data, QByteArray publicKey);
    static QCoro::Task<std::optional<QString>> decryptAssymetric(CryptoValue data, CryptoValue privateKey);

    // {"publicKey": URL-safe Base64 without "=", "privateKey": URL-safe Base64
    // with padding}; "{}" when generation fails.
    static QCoro::Task<QString> generateKeyPair();

    // PBKDF2-HMAC-SHA256 (empty salt, 10000 iterations), run on the worker pool.
    static QCoro::Task<std::optional<QByteArray>> deriveKeyPbkdf2(QByteArray password, int length);
    static std::optional<QByteArray> deriveKeyPbkdf2Sync(const QByteArray& password, int length);

    // The library's default Argon2 parameter block (fresh random salt each time).
    static QCoro::Task<QByteArray> getArgon2Params();
    // A 32-byte Argon2 key, run on the worker pool; std::nullopt on failure.
    static QCoro::Task<std::optional<QByteArray>> deriveKeyArgon2(QByteArray password, QByteArray parameters);
    static std::optional<QByteArray> deriveKeyArgon2Sync(const QByteArray& password, const QByteArray& parameters);

    // Encrypts data under a strict standard Base64 key; the cipher text as
    // standard Base64. std::nullopt for a null/empty/invalid key or any failure.
    static QCoro::Task<std::optional<QString>> tryEncryptToBase64(QByteArray data, std::optional<QString> base64Key);

    // Decrypts the "Data" member of a password value ({"Data": …}) with the
    // first key, and with the second only when the first is not valid Base64.
    // Raises CryptoError when the value is not a JSON object.
    static QCoro::Task<std::optional<QString>> decryptPasswordValue(std::optional<QString> value,
                                                                    std::optional<QString> firstKey,
                                                                    std::optional<QString> secondKey);

    // Decrypts an offline sensitive value ({"Type": n, "Data": …}) with the
    // entry's metadata key that "Type" selects (1: "passwordKey", otherwise
    // "sensitiveKey"). entry is the entry's JSON object. Gives "" when the key
    // is empty, std::nullopt when decryption fails, and the value unchanged on
    // any other error.
    static QCoro::Task<std::optional<QString>> decryptOfflineSensitive(QString value, Json entry);

    // UTF-8 with malformed sequences replaced by U+FFFD.
    static QString decodeDecryptedBytes(const QByteArray& bytes);
    // A binary value or list of integers as bytes; std::nullopt for anything else.
    static std::optional<QByteArray> toByteList(const Json& value);

    static QString addPaddingToBase64String(const QString& text);
    static QString removeBase64Padding(const QString& text);

    // The lenient decoder: either alphabet (not mixed), missing padding
    // restored; std::nullopt instead of an error.
    static std::optional<QByteArray> base64DecodeSafe(const QString& text);
    // The strict decoder: standard alphabet with correct padding; raises CryptoError.
    static QByteArray base64DecodeStrict(const QString& text);
};
