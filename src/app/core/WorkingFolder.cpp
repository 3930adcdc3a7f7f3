#include "core/WorkingFolder.h"

#include "core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when `path` is a real folder of ours, private to us (no link, not shared).
bool isPrivateFolder(const QString& path)
{
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return false;
    }
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 0077) == 0;
}

bool makePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (lstat(native.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode) && st.st_uid == geteuid()) {
            ::chmod(native.constData(), 0700);
            return isPrivateFolder(path);
        }
        // A link or something not ours stands where our folder belongs: never write
        // through it.
        if (!S_ISDIR(st.st_mode) && ::unlink(native.constData()) != 0) {
            return false;
        }
        if (S_ISDIR(st.st_mode)) {
            return false;
        }
    }
    const QString parent = QFileInfo(path).path();
    if (!QDir().mkpath(parent)) {
        return false;
    }
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    return isPrivateFolder(path);
}

QString cleanExtension(const QString& extension)
{
    static const QRegularExpression kSafe(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    QString e = extension.startsWith(u'.') ? extension.mid(1) : extension;
    return kSafe.match(e).hasMatch() ? e.toLower() : QString();
}

} // namespace

QString WorkingFolder::location()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        return runtime + QLatin1Char('/') + AppPaths::kMakerFolder + QStringLiteral("/work");
    }
    return AppPaths::cacheDir() + QStringLiteral("/work");
}

QString WorkingFolder::path()
{
    const QString folder = location();
    if (isPrivateFolder(folder) || makePrivateFolder(folder)) {
        return folder;
    }
    return {};
}

QString WorkingFolder::subFolder(const QString& name)
{
    const QString root = path();
    if (root.isEmpty()) {
        return {};
    }
    const QString folder = root + QLatin1Char('/') + safeFileName(name);
    return makePrivateFolder(folder) ? folder : QString();
}

QString WorkingFolder::newFilePath(const QString& extension, const QString& folder)
{
    const QString root = folder.isEmpty() ? path() : folder;
    if (root.isEmpty() || !contains(root + QStringLiteral("/x"))) {
        return {};
    }
    const QString ext = cleanExtension(extension);
    QString name = QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
    if (!ext.isEmpty()) {
        name += QLatin1Char('.') + ext;
    }
    return root + QLatin1Char('/') + name;
}

QString WorkingFolder::writeFile(const QByteArray& data, const QString& extension)
{
    const QString target = newFilePath(extension);
    if (target.isEmpty()) {
        return {};
    }
    QFile file(target);
    // NewOnly: a name of ours is never an existing file, and never a planted link.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return {};
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(data) != data.size() || !file.flush()) {
        file.close();
        QFile::remove(target);
        return {};
    }
    file.close();
    return target;
}

bool WorkingFolder::contains(const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    const QString root = QDir::cleanPath(location());
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return cleaned.startsWith(root + QLatin1Char('/'));
}

bool WorkingFolder::remove(const QString& path)
{
    if (!contains(path)) {
        return false;
    }
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        return QDir(path).removeRecursively();
    }
    return QFile::remove(path) || !info.exists();
}

void WorkingFolder::cleanUp()
{
    const QString folder = location();
    if (!QFileInfo(folder).isDir() || QFileInfo(folder).isSymLink()) {
        return;
    }
    QDir dir(folder);
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            QDir(entry.filePath()).removeRecursively();
        } else {
            QFile::remove(entry.filePath());
        }
    }
}

QString WorkingFolder::safeFileName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control || c == u':') {
            out += u'_';
        } else {
            out += c;
        }
    }
    while (out.startsWith(u'.')) {
        out.remove(0, 1);
    }
    out = out.trimmed();
    if (out.size() > 120) {
        out.truncate(120);
    }
    return out.isEmpty() ? QStringLiteral("_") : out;
}
