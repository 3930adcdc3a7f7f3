#include "zip/ZipWriter.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <zlib.h>

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace zip {

namespace {

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kEndRecord = 0x06054b50;
constexpr quint32 kZip64EndRecord = 0x06064b50;
constexpr quint32 kZip64Locator = 0x07064b50;
constexpr quint16 kFlagEncrypted = 0x0001;
constexpr quint16 kFlagUtf8 = 0x0800;
constexpr quint16 kMethodStored = 0;
constexpr quint16 kMethodDeflated = 8;
constexpr quint16 kMethodAes = 99;
constexpr quint16 kAesExtraId = 0x9901;
constexpr quint16 kZip64ExtraId = 0x0001;
constexpr quint32 kMax32 = 0xFFFFFFFFu;
// Unix permissions in the high half of the external attributes; "made by" Unix.
constexpr quint16 kMadeBy = (3u << 8) | 63u;
constexpr quint32 kFileAttributes = 0100644u << 16;
// Folders keep their search bit, or they could not be entered once unpacked.
constexpr quint32 kFolderAttributes = (040755u << 16) | 0x10u;
constexpr int kSaltLength = 16;
constexpr int kKeyLength = 32;
constexpr int kAuthLength = 10;

void le16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void le32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i) {
        out.append(char((v >> (8 * i)) & 0xFF));
    }
}

void le64(QByteArray& out, quint64 v)
{
    for (int i = 0; i < 8; ++i) {
        out.append(char((v >> (8 * i)) & 0xFF));
    }
}

bool deflateAll(const QByteArray& in, QByteArray& out)
{
    z_stream s{};
    if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return false;
    }
    constexpr qsizetype kChunk = 1 << 20;
    const auto* next = reinterpret_cast<const Bytef*>(in.constData());
    qsizetype left = in.size();
    QByteArray buffer(kChunk, Qt::Uninitialized);
    int rc = Z_OK;
    do {
        const qsizetype take = std::min<qsizetype>(left, kChunk);
        s.next_in = const_cast<Bytef*>(next);
        s.avail_in = uInt(take);
        next += take;
        left -= take;
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            s.next_out = reinterpret_cast<Bytef*>(buffer.data());
            s.avail_out = uInt(buffer.size());
            rc = deflate(&s, flush);
            if (rc == Z_STREAM_ERROR) {
                deflateEnd(&s);
                return false;
            }
            out.append(buffer.constData(), buffer.size() - qsizetype(s.avail_out));
        } while (s.avail_out == 0);
    } while (left > 0);
    deflateEnd(&s);
    return rc == Z_STREAM_END;
}

quint32 crcOf(const QByteArray& data)
{
    return quint32(crc32_z(0L, reinterpret_cast<const Bytef*>(data.constData()), size_t(data.size())));
}

} // namespace

namespace aes {

QByteArray deriveKeys(const QByteArray& password, const QByteArray& salt)
{
    QByteArray out(2 * kKeyLength + 2, '\0');
    if (PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                               ZipWriter::kKeyIterations, int(out.size()),
                               reinterpret_cast<unsigned char*>(out.data()))
        != 1) {
        return {};
    }
    return out;
}

QByteArray ctr(const QByteArray& key, const QByteArray& data)
{
    QByteArray out(data.size(), Qt::Uninitialized);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (ctx == nullptr) {
        return {};
    }
    bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr,
                                 reinterpret_cast<const unsigned char*>(key.constData()), nullptr)
        == 1;
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    unsigned char counter[16] = {};
    unsigned char stream[16];
    quint64 block = 0;
    for (qsizetype pos = 0; ok && pos < data.size(); pos += 16) {
        ++block;
        for (int i = 0; i < 8; ++i) {
            counter[i] = static_cast<unsigned char>((block >> (8 * i)) & 0xFF);
        }
        int len = 0;
        ok = EVP_EncryptUpdate(ctx, stream, &len, counter, 16) == 1 && len == 16;
        const qsizetype n = std::min<qsizetype>(16, data.size() - pos);
        for (qsizetype i = 0; i < n; ++i) {
            out[pos + i] = char(data[pos + i] ^ char(stream[i]));
        }
    }
    OPENSSL_cleanse(stream, sizeof stream);
    EVP_CIPHER_CTX_free(ctx);
    return ok ? out : QByteArray();
}

QByteArray authCode(const QByteArray& authKey, const QByteArray& encrypted)
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (HMAC(EVP_sha1(), authKey.constData(), int(authKey.size()),
             reinterpret_cast<const unsigned char*>(encrypted.constData()), size_t(encrypted.size()), mac, &len)
        == nullptr) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(mac), kAuthLength);
}

} // namespace aes

ZipWriter::ZipWriter(const QString& path, QByteArray password, QDateTime modified)
    : file_(path), password_(std::move(password))
{
    const QDateTime local = modified.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    // DOS dates start in 1980.
    const int year = std::clamp(d.year(), 1980, 2107);
    dosDate_ = quint16(((year - 1980) << 9) | (d.month() << 5) | d.day());
    dosTime_ = quint16((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
}

ZipWriter::~ZipWriter()
{
    if (!password_.isEmpty()) {
        OPENSSL_cleanse(password_.data(), size_t(password_.size()));
    }
}

bool ZipWriter::fail(const QString& message)
{
    if (error_.isEmpty()) {
        error_ = message;
    }
    return false;
}

bool ZipWriter::put(const QByteArray& bytes)
{
    if (file_.write(bytes) != bytes.size()) {
        return fail(file_.errorString());
    }
    written_ += quint64(bytes.size());
    return true;
}

bool ZipWriter::open()
{
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return fail(file_.errorString());
    }
    return true;
}

bool ZipWriter::addFile(const QString& name, const QByteArray& data)
{
    Entry entry;
    entry.name = name.toUtf8();
    entry.flags = kFlagUtf8;
    entry.method = kMethodDeflated;
    entry.size = quint64(data.size());
    entry.crc = crcOf(data);
    QByteArray compressed;
    if (!deflateAll(data, compressed)) {
        return fail(QStringLiteral("deflate failed"));
    }
    if (password_.isEmpty()) {
        entry.compressedSize = quint64(compressed.size());
        return writeEntry(entry, compressed);
    }
    QByteArray salt(kSaltLength, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltLength) != 1) {
        return fail(QStringLiteral("no random salt"));
    }
    QByteArray keys = aes::deriveKeys(password_, salt);
    if (keys.isEmpty()) {
        return fail(QStringLiteral("key derivation failed"));
    }
    const QByteArray encKey = keys.left(kKeyLength);
    const QByteArray authKey = keys.mid(kKeyLength, kKeyLength);
    const QByteArray verifier = keys.right(2);
    const QByteArray encrypted = aes::ctr(encKey, compressed);
    const QByteArray mac = aes::authCode(authKey, encrypted);
    OPENSSL_cleanse(keys.data(), size_t(keys.size()));
    if ((encrypted.isEmpty() && !compressed.isEmpty()) || mac.size() != kAuthLength) {
        return fail(QStringLiteral("encryption failed"));
    }
    entry.flags |= kFlagEncrypted;
    entry.method = kMethodAes;
    entry.versionNeeded = 51;
    entry.encrypted = true;
    const QByteArray payload = salt + verifier + encrypted + mac;
    entry.compressedSize = quint64(payload.size());
    return writeEntry(entry, payload);
}

bool ZipWriter::addDirectory(const QString& name)
{
    Entry entry;
    entry.name = name.toUtf8();
    if (!entry.name.endsWith('/')) {
        entry.name.append('/');
    }
    entry.flags = kFlagUtf8;
    entry.method = kMethodStored;
    entry.directory = true;
    return writeEntry(entry, {});
}

bool ZipWriter::writeEntry(Entry entry, const QByteArray& payload)
{
    if (!file_.isOpen() || finished_) {
        return fail(QStringLiteral("archive not open"));
    }
    if (entry.name.size() > 0xFFFF) {
        return fail(QStringLiteral("entry name too long"));
    }
    entry.offset = written_;
    const bool zip64 = entry.size >= kMax32 || entry.compressedSize >= kMax32;
    if (zip64) {
        entry.versionNeeded = std::max<quint16>(entry.versionNeeded, 45);
    }
    QByteArray extra;
    if (zip64) {
        le16(extra, kZip64ExtraId);
        le16(extra, 16);
        le64(extra, entry.size);
        le64(extra, entry.compressedSize);
    }
    if (entry.encrypted) {
        le16(extra, kAesExtraId);
        le16(extra, 7);
        le16(extra, 1); // AE-1
        extra.append("AE", 2);
        extra.append(char(3)); // AES-256
        le16(extra, kMethodDeflated);
    }
    QByteArray header;
    le32(header, kLocalHeader);
    le16(header, entry.versionNeeded);
    le16(header, entry.flags);
    le16(header, entry.method);
    le16(header, dosTime_);
    le16(header, dosDate_);
    le32(header, entry.crc);
    le32(header, zip64 ? kMax32 : quint32(entry.compressedSize));
    le32(header, zip64 ? kMax32 : quint32(entry.size));
    le16(header, quint16(entry.name.size()));
    le16(header, quint16(extra.size()));
    header += entry.name;
    header += extra;
    if (!put(header) || !put(payload)) {
        return false;
    }
    entries_.append(entry);
    return true;
}

bool ZipWriter::finish()
{
    if (!file_.isOpen() || finished_) {
        return fail(QStringLiteral("archive not open"));
    }
    const quint64 directoryOffset = written_;
    for (const Entry& e : entries_) {
        QByteArray z64;
        const bool bigSize = e.size >= kMax32;
        const bool bigCompressed = e.compressedSize >= kMax32;
        const bool bigOffset = e.offset >= kMax32;
        if (bigSize || bigCompressed || bigOffset) {
            QByteArray fields;
            if (bigSize) {
                le64(fields, e.size);
            }
            if (bigCompressed) {
                le64(fields, e.compressedSize);
            }
            if (bigOffset) {
                le64(fields, e.offset);
            }
            le16(z64, kZip64ExtraId);
            le16(z64, quint16(fields.size()));
            z64 += fields;
        }
        QByteArray extra = z64;
        if (e.encrypted) {
            le16(extra, kAesExtraId);
            le16(extra, 7);
            le16(extra, 1);
            extra.append("AE", 2);
            extra.append(char(3));
            le16(extra, kMethodDeflated);
        }
        QByteArray h;
        le32(h, kCentralHeader);
        le16(h, kMadeBy);
        le16(h, std::max<quint16>(e.versionNeeded, z64.isEmpty() ? 0 : 45));
        le16(h, e.flags);
        le16(h, e.method);
        le16(h, dosTime_);
        le16(h, dosDate_);
        le32(h, e.crc);
        le32(h, bigCompressed ? kMax32 : quint32(e.compressedSize));
        le32(h, bigSize ? kMax32 : quint32(e.size));
        le16(h, quint16(e.name.size()));
        le16(h, quint16(extra.size()));
        le16(h, 0); // comment
        le16(h, 0); // disk
        le16(h, 0); // internal attributes
        le32(h, e.directory ? kFolderAttributes : kFileAttributes);
        le32(h, bigOffset ? kMax32 : quint32(e.offset));
        h += e.name;
        h += extra;
        if (!put(h)) {
            return false;
        }
    }
    const quint64 directorySize = written_ - directoryOffset;
    const quint64 count = quint64(entries_.size());
    const bool zip64 = count >= 0xFFFF || directorySize >= kMax32 || directoryOffset >= kMax32;
    QByteArray end;
    if (zip64) {
        const quint64 recordOffset = written_;
        le32(end, kZip64EndRecord);
        le64(end, 44);
        le16(end, kMadeBy);
        le16(end, 45);
        le32(end, 0);
        le32(end, 0);
        le64(end, count);
        le64(end, count);
        le64(end, directorySize);
        le64(end, directoryOffset);
        le32(end, kZip64Locator);
        le32(end, 0);
        le64(end, recordOffset);
        le32(end, 1);
    }
    le32(end, kEndRecord);
    le16(end, 0);
    le16(end, 0);
    le16(end, zip64 ? 0xFFFF : quint16(count));
    le16(end, zip64 ? 0xFFFF : quint16(count));
    le32(end, zip64 ? kMax32 : quint32(directorySize));
    le32(end, zip64 ? kMax32 : quint32(directoryOffset));
    le16(end, 0);
    if (!put(end)) {
        return false;
    }
    finished_ = true;
    if (!file_.flush()) {
        return fail(file_.errorString());
    }
    file_.close();
    return true;
}

} // namespace zip
