#include "http/DpapiJsonFileMapStorage.h"

#include "core/AppPaths.h"
#include "core/DamagedFile.h"
#include "core/LogHelper.h"
#include "core/OutsideJson.h"
#include "core/SecretMemory.h"
#include "securestore/ProtectedData.h"
#include "core/Json.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QUtf8StringView>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Serialises every load, save and update of this process (an update holds it across
// its load and save, so it is recursive).
QRecursiveMutex& fileMutex()
{
    static QRecursiveMutex m;
    return m;
}

// The plain text of the file is one JSON object of texts. Every value is a secret, so
// it is written and read with the strict encoder and reader (the tolerant helpers drop
// invisible characters, which would change a stored password), and every copy of the
// plain text is wiped once used.
void wipe(QByteArray& bytes) { SecretMemory::wipe(bytes); }

using Members = std::vector<std::pair<std::string, std::string>>;

// Room for the keys an update adds, so that adding one never moves (copies) the
// stored values into a larger block and frees the old one unwiped.
constexpr size_t kSpareMembers = 8;

// Reads the form this file is written in (one object of texts) straight into its
// texts: the general JSON reader keeps and grows buffers of its own with every text
// it reads, which cannot be wiped. Anything else answers false and goes to the
// general reader.
class PlainMapReader {
public:
    explicit PlainMapReader(std::string_view text) : m_text(text) {}

    bool read(Members& members)
    {
        skipSpace();
        if (!take('{')) {
            return false;
        }
        skipSpace();
        if (take('}')) {
            return atEnd();
        }
        for (;;) {
            std::string key;
            std::string value;
            skipSpace();
            if (!readText(key)) {
                return false;
            }
            skipSpace();
            if (!take(':')) {
                return false;
            }
            skipSpace();
            const bool read = readText(value);
            if (read) {
                members.emplace_back(std::move(key), std::move(value)); // moves: no copies
            } else {
                SecretMemory::wipe(value);
                return false;
            }
            skipSpace();
            if (take('}')) {
                return atEnd();
            }
            if (!take(',')) {
                return false;
            }
        }
    }

private:
    bool take(char c)
    {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool atEnd()
    {
        skipSpace();
        return m_pos == m_text.size();
    }
    void skipSpace()
    {
        while (m_pos < m_text.size()
               && (m_text[m_pos] == ' ' || m_text[m_pos] == '\n' || m_text[m_pos] == '\r' || m_text[m_pos] == '\t')) {
            ++m_pos;
        }
    }
    bool hex4(unsigned& out)
    {
        if (m_pos + 4 > m_text.size()) {
            return false;
        }
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_pos++];
            out <<= 4;
            if (c >= '0' && c <= '9') {
                out |= unsigned(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                out |= unsigned(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                out |= unsigned(c - 'A' + 10);
            } else {
                return false;
            }
        }
        return true;
    }
    static void appendUtf8(std::string& out, char32_t c)
    {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    // A JSON text, decoded into a block reserved once for its whole length.
    bool readText(std::string& out)
    {
        if (!take('"')) {
            return false;
        }
        size_t end = m_pos;
        while (end < m_text.size() && m_text[end] != '"') {
            end += m_text[end] == '\\' ? 2 : 1;
        }
        if (end >= m_text.size()) {
            return false;
        }
        out.reserve(end - m_pos);
        while (m_pos < end) {
            const char c = m_text[m_pos++];
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = m_text[m_pos++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned unit = 0;
                if (!hex4(unit)) {
                    return false;
                }
                char32_t c32 = unit;
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    unsigned low = 0;
                    if (!take('\\') || !take('u') || !hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                        return false;
                    }
                    c32 = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    return false;
                }
                appendUtf8(out, c32);
                break;
            }
            default:
                return false;
            }
        }
        ++m_pos; // the closing quote
        return true;
    }

    std::string_view m_text;
    size_t m_pos = 0;
};

// The map of texts, built with its room reserved up front; members named twice keep
// the last value, as JSON readers do.
Json mapOf(Members& members)
{
    Json map = Json::object();
    auto& object = map.get_ref<Json::object_t&>();
    object.reserve(members.size() + kSpareMembers);
    for (auto& [key, value] : members) {
        const auto it = object.find(key);
        if (it != object.end()) {
            SecretMemory::wipe(it->second);
            it->second = std::move(value);
        } else {
            object.Json::object_t::Container::emplace_back(std::move(key), Json(std::move(value)));
        }
    }
    return map;
}

// Errors that mean the content can never be opened (as opposed to a passing failure).
bool isUnreadableContent(int code)
{
    return code == 0 || code == ENOENT || code == EINVAL || code == EBADMSG;
}

// Keeps a damaged file for recovery under a time-stamped name; the store starts empty.
void moveAside(const QString& path, const QString& reason)
{
    const std::optional<QString> target = DamagedFile::moveAside(path);
    if (!target) {
        throw SecureStorageException("The damaged secure storage file could not be moved aside");
    }
    LogHelper::writeInLog(QStringLiteral("Secure storage file could not be opened (") + reason
                              + QStringLiteral("); moved aside to ") + *target
                              + QStringLiteral(". Starting with an empty secure storage."),
                          LogLevel::warning);
}

} // namespace

QString DpapiJsonFileMapStorage::filePath()
{
    return QDir::cleanPath(QFileInfo(AppPaths::applicationSupportDir() + QLatin1Char('/') + kFileName).absoluteFilePath());
}

QString DpapiJsonFileMapStorage::keyFilePath()
{
    return QDir::cleanPath(QFileInfo(AppPaths::applicationSupportDir() + QLatin1Char('/') + kKeyFileName).absoluteFilePath());
}

Json DpapiJsonFileMapStorage::load() const
{
    QMutexLocker lock(&fileMutex());
    const QString path = filePath();
    QFile f(path);
    if (!f.exists()) {
        return Json::object();
    }
    if (!f.open(QIODevice::ReadOnly)) {
        if (!f.exists()) {
            qDebug().noquote() << "Reading file has been deleted by another process. " + f.errorString();
            return Json::object();
        }
        throw SecureStorageException("The secure storage file could not be read: " + f.errorString().toStdString());
    }
    const QByteArray blob = f.readAll();
    f.close();

    QByteArray plain;
    try {
        plain = securestore::ProtectedData(keyFilePath(), path).unprotect(blob);
    } catch (const securestore::ProtectionError& e) {
        if (!isUnreadableContent(e.code())) {
            throw SecureStorageException(std::string("Failure on unprotect: ") + e.what());
        }
        qDebug().noquote() << "Failed to decrypt data: " + QString::fromUtf8(e.what()) + " Move corrupt file aside: " + path;
        moveAside(path, QString::fromUtf8(e.what()));
        return Json::object();
    }

    if (!QUtf8StringView(plain).isValidUtf8()) {
        wipe(plain);
        moveAside(path, QStringLiteral("the protected text is not valid UTF-8"));
        return Json::object();
    }
    Members members;
    if (PlainMapReader(std::string_view(plain.constData(), size_t(plain.size()))).read(members)) {
        wipe(plain);
        return mapOf(members);
    }
    for (auto& [key, value] : members) {
        SecretMemory::wipe(value);
    }
    members.clear();
    // Not in the form written here (members that are not texts, or no object at all).
    OutsideJson::Result parsed = OutsideJson::parse(plain);
    wipe(plain);
    SecretMemory::Guard<Json> parsedGuard(parsed.value);
    if (!parsed.value.is_object()) {
        qDebug().noquote() << "Failed to parse JSON: Not an object. Move corrupt file aside: " + path;
        moveAside(path, parsed.ok() ? QStringLiteral("JSON is not an object.") : parsed.errorText());
        return Json::object();
    }
    for (auto it = parsed.value.begin(); it != parsed.value.end(); ++it) {
        if (it.value().is_string()) {
            members.emplace_back(it.key(), std::move(it.value().get_ref<std::string&>()));
        }
    }
    return mapOf(members);
}

void DpapiJsonFileMapStorage::save(const Json& map) const
{
    QMutexLocker lock(&fileMutex());
    const QString path = filePath();
    QByteArray plain = SecretMemory::dumpJson(map);
    QByteArray blob;
    try {
        blob = securestore::ProtectedData(keyFilePath(), path).protect(plain);
    } catch (const securestore::ProtectionError& e) {
        wipe(plain);
        throw SecureStorageException(std::string("Failure on protect: ") + e.what());
    }
    wipe(plain);

    // Write a private temporary file, then rename it over the old one: a reader sees
    // either the old or the new content, never a part.
    const QString tmpPath = path + QStringLiteral(".tmp");
    QString lastError;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile tmp(tmpPath);
        if (tmp.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && tmp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            && tmp.write(blob) == blob.size() && tmp.flush() && ::fsync(tmp.handle()) == 0) {
            tmp.close();
            if (std::rename(QFile::encodeName(tmpPath).constData(), QFile::encodeName(path).constData()) == 0) {
                return;
            }
            lastError = QString::fromLocal8Bit(std::strerror(errno));
        } else {
            lastError = tmp.errorString();
            tmp.close();
        }
        QFile::remove(tmpPath);
        qDebug().noquote() << "Reading file has been deleted by another process. " + lastError;
    }
    throw SecureStorageException("The secure storage file could not be written: " + lastError.toStdString());
}

Json DpapiJsonFileMapStorage::update(const std::function<bool(Json&)>& change) const
{
    QMutexLocker lock(&fileMutex());
    const QString path = filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile fileLock(path + QStringLiteral(".lock"));
    if (!fileLock.tryLock(10000)) {
        throw SecureStorageException("The secure storage file is locked by another process");
    }
    Json map = load();
    try {
        if (change(map)) {
            save(map);
        }
    } catch (...) {
        SecretMemory::wipe(map);
        throw;
    }
    return map;
}
