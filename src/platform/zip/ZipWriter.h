#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>

namespace zip {

// Writes a zip archive entry by entry into one file. Entries are deflated; with a
// non-empty password every file entry is encrypted with WinZip AES in its AE-1 form
// (AES-256 in counter mode, PBKDF2-HMAC-SHA1 keys, a fresh 16-byte salt per entry,
// CRC-32 kept, 10-byte HMAC-SHA1 code after the data). Names are UTF-8 with the
// UTF-8 flag; ZIP64 records appear only where a size or offset needs them.
class ZipWriter {
public:
    // `modified` is the time every entry carries (the time of packing).
    ZipWriter(const QString& path, QByteArray password, QDateTime modified = QDateTime::currentDateTime());
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Creates (or truncates) the target file.
    bool open();
    // A file entry with the given contents.
    bool addFile(const QString& name, const QByteArray& data);
    // A folder entry; a "/" is appended when the name lacks it.
    bool addDirectory(const QString& name);
    // Writes the central directory and the end records and closes the file.
    bool finish();

    QString errorString() const { return error_; }

    // The iteration count WinZip AES fixes for its key derivation.
    static constexpr int kKeyIterations = 1000;

private:
    struct Entry {
        QByteArray name;
        quint16 flags = 0;
        quint16 method = 0;
        quint16 versionNeeded = 20;
        quint32 crc = 0;
        quint64 compressedSize = 0;
        quint64 size = 0;
        quint64 offset = 0;
        bool directory = false;
        bool encrypted = false;
    };

    bool writeEntry(Entry entry, const QByteArray& payload);
    bool fail(const QString& message);
    bool put(const QByteArray& bytes);

    QFile file_;
    QByteArray password_;
    quint16 dosTime_ = 0;
    quint16 dosDate_ = 0;
    QList<Entry> entries_;
    quint64 written_ = 0;
    QString error_;
    bool finished_ = false;
};

// The pieces of the AES form, public so that tests can check an archive on their own.
namespace aes {
// PBKDF2-HMAC-SHA1 of the password and salt into 66 bytes: the 32-byte encryption
// key, the 32-byte authentication key and the 2-byte password verifier.
QByteArray deriveKeys(const QByteArray& password, const QByteArray& salt);
// AES-256 in the counter mode of the format (little-endian counter from 1); the
// same call encrypts and decrypts.
QByteArray ctr(const QByteArray& key, const QByteArray& data);
// The first 10 bytes of HMAC-SHA1 over the encrypted data.
QByteArray authCode(const QByteArray& authKey, const QByteArray& encrypted);
} // namespace aes

} // namespace zip
