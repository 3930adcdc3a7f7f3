#include "http/DpapiJsonFileMapStorage.h"

#include "core/AppPaths.h"
#include "core/Clock.h"
#include "core/LogHelper.h"
#include "securestore/ProtectedData.h"
#include "core/Json.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Serialises every load, save and update of this process (an update holds it across
// its load and save, so it is recursive).
QRecursiveMutex& fileMutex()
{
    static QRecursiveMutex m;
    return m;
}

// The plain text of the file: one JSON object of texts. Every value is a secret, so
// it is written and read with the strict encoder: the tolerant helpers drop invisible
// characters, which would change a stored password.
std::string encodeMap(const Json& map) { return map.dump(); }

Json decodeText(const QString& text)
{
    const std::string utf8 = text.toStdString();
    return Json::parse(utf8, nullptr, false);
}

void wipe(QByteArray& bytes)
{
    bytes.fill('\0');
    bytes.clear();
}

// Errors that mean the content can never be opened (as opposed to a passing failure).
bool isUnreadableContent(int code)
{
    return code == 0 || code == ENOENT || code == EINVAL || code == EBADMSG;
}

// Keeps a damaged file for recovery under a time-stamped name; the store starts empty.
void moveAside(const QString& path, const QString& reason)
{
    const QString stamp = Clock::instance().nowUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".corrupt-") + stamp;
    for (int i = 1; QFileInfo::exists(target); ++i) {
        target = path + QStringLiteral(".corrupt-") + stamp + QLatin1Char('-') + QString::number(i);
    }
    if (!QFile::rename(path, target)) {
        throw SecureStorageException("The damaged secure storage file could not be moved aside");
    }
    LogHelper::writeInLog(QStringLiteral("Secure storage file could not be opened (") + reason
                              + QStringLiteral("); moved aside to ") + target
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
        plain = securestore::ProtectedData(keyFilePath()).unprotect(blob);
    } catch (const securestore::ProtectionError& e) {
        if (!isUnreadableContent(e.code())) {
            throw SecureStorageException(std::string("Failure on unprotect: ") + e.what());
        }
        qDebug().noquote() << "Failed to decrypt data: " + QString::fromUtf8(e.what()) + " Move corrupt file aside: " + path;
        moveAside(path, QString::fromUtf8(e.what()));
        return Json::object();
    }

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(plain);
    wipe(plain);
    if (decoder.hasError()) {
        moveAside(path, QStringLiteral("the protected text is not valid UTF-8"));
        return Json::object();
    }
    const Json parsed = decodeText(text);
    if (!parsed.is_object()) {
        qDebug().noquote() << "Failed to parse JSON: Not an object. Move corrupt file aside: " + path;
        moveAside(path, QStringLiteral("JSON is not an object."));
        return Json::object();
    }
    Json map = Json::object();
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        if (it.value().is_string()) {
            map[it.key()] = it.value();
        }
    }
    return map;
}

void DpapiJsonFileMapStorage::save(const Json& map) const
{
    QMutexLocker lock(&fileMutex());
    const QString path = filePath();
    const std::string text = encodeMap(map);
    QByteArray plain(text.data(), static_cast<qsizetype>(text.size()));
    QByteArray blob;
    try {
        blob = securestore::ProtectedData(keyFilePath()).protect(plain);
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
    if (change(map)) {
        save(map);
    }
    return map;
}
