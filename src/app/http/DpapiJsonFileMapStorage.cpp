#include "http/DpapiJsonFileMapStorage.h"

#include "core/AppPaths.h"
#include "core/DamagedFile.h"
#include "core/LogHelper.h"
#include "core/OutsideJson.h"
#include "core/SecretMemory.h"
#include "securestore/ProtectedData.h"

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
#include <unistd.h>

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
    OutsideJson::Result parsed = OutsideJson::parse(plain);
    wipe(plain);
    SecretMemory::Guard<Json> parsedGuard(parsed.value);
    if (!parsed.value.is_object()) {
        qDebug().noquote() << "Failed to parse JSON: Not an object. Move corrupt file aside: " + path;
        moveAside(path, parsed.ok() ? QStringLiteral("JSON is not an object.") : parsed.errorText());
        return Json::object();
    }
    Json map = Json::object();
    for (auto it = parsed.value.begin(); it != parsed.value.end(); ++it) {
        if (it.value().is_string()) {
            map[it.key()] = std::move(it.value()); // moved, not copied: one copy to wipe
        }
    }
    return map;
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
