#include "securestore/ProtectedData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace securestore {

namespace {

constexpr char kMagic[4] = {'Q', 'S', 'B', '1'};
constexpr int kHeader = 4 + crypto_secretbox_NONCEBYTES;

void ensureSodium()
{
    if (sodium_init() < 0) {
        throw ProtectionError("libsodium could not be initialised", 0);
    }
}

// Key material lives in locked memory that is wiped when it goes out of scope.
class GuardedKey {
public:
    GuardedKey()
    {
        m_key = static_cast<unsigned char*>(sodium_malloc(crypto_secretbox_KEYBYTES));
        if (m_key == nullptr) {
            throw ProtectionError("Out of memory for the protection key", ENOMEM);
        }
    }
    ~GuardedKey() { sodium_free(m_key); }
    GuardedKey(const GuardedKey&) = delete;
    GuardedKey& operator=(const GuardedKey&) = delete;
    unsigned char* data() { return m_key; }

private:
    unsigned char* m_key = nullptr;
};

bool readExactly(int fd, unsigned char* out, size_t n)
{
    size_t done = 0;
    while (done < n) {
        const ssize_t r = ::read(fd, out + done, n - done);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r <= 0) {
            return false;
        }
        done += static_cast<size_t>(r);
    }
    // The file must hold exactly one key.
    unsigned char extra = 0;
    return ::read(fd, &extra, 1) == 0;
}

bool writeAll(int fd, const unsigned char* in, size_t n)
{
    size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd, in + done, n - done);
        if (w < 0 && errno == EINTR) {
            continue;
        }
        if (w <= 0) {
            return false;
        }
        done += static_cast<size_t>(w);
    }
    return true;
}

enum class Placement { IfAbsent, Replace };

// Writes a fresh key to a private temporary file beside `path` and only then puts it
// in place, so the key file is never seen (or left behind by a crash) half written.
// IfAbsent links it in place and answers false when another caller's key got there
// first; Replace renames it over what is there.
bool writeNewKey(const QByteArray& path, unsigned char* key, Placement placement)
{
    QByteArray temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC); // created 0600
    if (fd < 0) {
        throw ProtectionError("The protection key file could not be created", errno);
    }
    randombytes_buf(key, crypto_secretbox_KEYBYTES);
    const bool written = writeAll(fd, key, crypto_secretbox_KEYBYTES) && ::fsync(fd) == 0;
    int err = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temporary.constData());
        throw ProtectionError("The protection key file could not be written", err);
    }
    const int placed = placement == Placement::Replace ? ::rename(temporary.constData(), path.constData())
                                                       : ::link(temporary.constData(), path.constData());
    err = errno;
    ::unlink(temporary.constData()); // after a rename it is gone already
    if (placed != 0) {
        if (placement == Placement::IfAbsent && err == EEXIST) {
            return false;
        }
        throw ProtectionError("The protection key file could not be created", err);
    }
    // The folder entry must reach the disk too before data is sealed with the key.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int dfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

} // namespace

ProtectedData::ProtectedData(QString keyFilePath, QString dataFilePath)
    : m_keyFilePath(std::move(keyFilePath)), m_dataFilePath(std::move(dataFilePath))
{
}

bool ProtectedData::protectedDataExists() const
{
    // Without a data file to look at, assume the worst: never replace a key.
    return m_dataFilePath.isEmpty() || QFileInfo::exists(m_dataFilePath);
}

bool ProtectedData::loadKey(unsigned char* key, bool create) const
{
    const QByteArray path = QFile::encodeName(m_keyFilePath);
    int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT && create) {
        QDir().mkpath(QFileInfo(m_keyFilePath).absolutePath());
        // When two callers race, one puts its key in place and the other reads it.
        if (writeNewKey(path, key, Placement::IfAbsent)) {
            return true;
        }
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        if (errno == ENOENT) {
            return false;
        }
        throw ProtectionError("The protection key file could not be opened", errno);
    }
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (known && (st.st_mode & 077) != 0) {
        // Someone widened the permissions: take them back before trusting the key.
        ::fchmod(fd, 0600);
    }
    if (known && st.st_size == 0 && create && !protectedDataExists()) {
        // An empty key file (a crash of an earlier version while creating it) sealed
        // nothing as long as there is no protected data: it counts as missing. With
        // protected data it stays an error, and no new key is made over it.
        ::close(fd);
        writeNewKey(path, key, Placement::Replace);
        return true;
    }
    const bool ok = readExactly(fd, key, crypto_secretbox_KEYBYTES);
    ::close(fd);
    if (!ok) {
        throw ProtectionError("The protection key file is damaged", 0);
    }
    return true;
}

QByteArray ProtectedData::protect(const QByteArray& plain) const
{
    ensureSodium();
    GuardedKey key;
    loadKey(key.data(), true);

    QByteArray blob(kHeader + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(blob.data());
    std::memcpy(out, kMagic, sizeof kMagic);
    unsigned char* nonce = out + sizeof kMagic;
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + kHeader, reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), nonce, key.data());
    return blob;
}

QByteArray ProtectedData::unprotect(const QByteArray& blob) const
{
    ensureSodium();
    if (blob.size() < kHeader + static_cast<int>(crypto_secretbox_MACBYTES)
        || std::memcmp(blob.constData(), kMagic, sizeof kMagic) != 0) {
        throw ProtectionError("The protected data is not in a known format", EINVAL);
    }
    GuardedKey key;
    if (!loadKey(key.data(), false)) {
        throw ProtectionError("The protection key file is missing", ENOENT);
    }
    const auto* in = reinterpret_cast<const unsigned char*>(blob.constData());
    const qsizetype cipherLen = blob.size() - kHeader;
    QByteArray plain(cipherLen - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), in + kHeader,
                                   static_cast<unsigned long long>(cipherLen), in + sizeof kMagic, key.data())
        != 0) {
        throw ProtectionError("The protected data could not be authenticated", EBADMSG);
    }
    return plain;
}

} // namespace securestore
