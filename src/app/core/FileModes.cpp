#include "core/FileModes.h"

#include "core/AppPaths.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

void restrict(const QByteArray& path, const struct stat& st)
{
    if ((st.st_mode & 077) != 0) {
        ::chmod(path.constData(), st.st_mode & 07700);
    }
}

} // namespace

void FileModes::restrictNewFiles()
{
    ::umask(077);
}

void FileModes::tighten(const QString& path)
{
    const QByteArray top = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(top.constData(), &st) != 0 || S_ISLNK(st.st_mode)) {
        return;
    }
    restrict(top, st);
    if (!S_ISDIR(st.st_mode)) {
        return;
    }
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray entry = QFile::encodeName(it.next());
        if (::lstat(entry.constData(), &st) == 0 && !S_ISLNK(st.st_mode)) {
            restrict(entry, st);
        }
    }
}

void FileModes::tightenProgramFolders()
{
    const QString roots[] = {AppPaths::dataHome(), AppPaths::configHome(), AppPaths::cacheHome()};
    for (const QString& root : roots) {
        // The maker folder holds nothing but ours (the older product folders included);
        // the XDG roots themselves are not ours.
        tighten(root + QLatin1Char('/') + AppPaths::kMakerFolder);
    }
}
