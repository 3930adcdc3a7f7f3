#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace securestore {

// Thrown when protecting or unprotecting fails. `code` follows the errno/GetLastError
// idea: 0 when there is no system error behind the failure.
class ProtectionError : public std::runtime_error {
public:
    ProtectionError(const std::string& what, int code) : std::runtime_error(what), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

// Encrypts data so that only the same user on the same machine can read it back:
// the data is sealed with a random 32-byte key kept in a key file that only its
// owner may read (mode 0600), created on first use.
//
// Blob layout: "QSB1" | 24-byte nonce | secretbox (MAC + cipher text).
//
// `dataFilePath` names the file the key protects: while it does not exist, an empty
// key file counts as missing and is replaced. Without it, an empty key file is damage.
class ProtectedData {
public:
    explicit ProtectedData(QString keyFilePath, QString dataFilePath = {});

    const QString& keyFilePath() const { return m_keyFilePath; }

    // Creates the key file when missing. Throws ProtectionError.
    QByteArray protect(const QByteArray& plain) const;
    // Never creates a key file: without one nothing can be opened. Throws ProtectionError
    // when the key is missing or unreadable, the blob is malformed or fails authentication.
    QByteArray unprotect(const QByteArray& blob) const;

    static constexpr int kKeyBytes = 32;

private:
    // Reads the key into a guarded buffer; creates it first when `create` is set.
    bool loadKey(unsigned char* key, bool create) const;
    bool protectedDataExists() const;

    QString m_keyFilePath;
    QString m_dataFilePath;
};

} // namespace securestore
