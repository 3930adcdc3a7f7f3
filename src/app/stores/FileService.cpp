#include "stores/FileService.h"

#include "core/DialogHelper.h"
#include "core/FilePort.h"
#include "core/FlushbarHelper.h"
#include "core/LogHelper.h"
#include "core/PreferenceService.h"
#include "core/Translate.h"
#include "core/WorkingFolder.h"
#include "stores/AppDatabase.h"
#include "zip/ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <stdexcept>

namespace {

const QStringList kLaunchableMimeTypes = {
    QStringLiteral("application/x-executable"),     QStringLiteral("application/x-sharedlib"),
    QStringLiteral("application/x-pie-executable"), QStringLiteral("application/x-shellscript"),
    QStringLiteral("application/x-desktop"),        QStringLiteral("application/x-ms-dos-executable"),
    QStringLiteral("application/x-msdownload"),     QStringLiteral("application/x-msi"),
    QStringLiteral("application/x-perl"),           QStringLiteral("application/x-python"),
    QStringLiteral("text/x-python"),                QStringLiteral("text/x-python3"),
    QStringLiteral("application/x-ruby"),           QStringLiteral("application/x-java-archive"),
    QStringLiteral("application/x-bat"),            QStringLiteral("application/x-powershell"),
    QStringLiteral("application/x-appimage"),       QStringLiteral("application/vnd.appimage"),
};

void packDirectory(zip::ZipWriter& writer, const QString& folder, const QString& relative, bool& ok);

bool packFile(zip::ZipWriter& writer, const QString& path, QString name)
{
    name.replace(u'\\', u'/');
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return writer.addFile(name, file.readAll());
}

void packDirectory(zip::ZipWriter& writer, const QString& folder, const QString& relative, bool& ok)
{
    if (!relative.isEmpty()) {
        QString name = relative;
        name.replace(u'\\', u'/');
        ok = writer.addDirectory(name);
    }
    QDir dir(folder);
    const auto children = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (const QFileInfo& child : children) {
        if (!ok) {
            return;
        }
        const QString name = relative.isEmpty() ? child.fileName() : relative + QLatin1Char('/') + child.fileName();
        if (child.isSymLink()) {
            continue; // links are never followed into the archive
        }
        if (child.isFile()) {
            ok = packFile(writer, child.filePath(), name);
        } else if (child.isDir()) {
            packDirectory(writer, child.filePath(), name, ok);
        }
    }
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error(file.errorString().toStdString());
    }
    file.write(bytes);
    if (!file.commit()) {
        throw std::runtime_error(file.errorString().toStdString());
    }
    return true;
}

} // namespace

QCoro::Task<std::optional<QString>> FileService::getApplicationDirectory(bool isDownload, QWidget* context)
{
    if (!isDownload) {
        const QString folder = WorkingFolder::path();
        if (folder.isEmpty()) {
            co_return std::nullopt;
        }
        co_return folder;
    }
    try {
        co_return co_await FilePort::chooseFolder(context);
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Error: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

bool FileService::isLaunchable(const QString& path)
{
    const QFileInfo info(path);
    if (info.isExecutable() && !info.isDir()) {
        return true;
    }
    const QMimeDatabase db;
    const QMimeType byContent = db.mimeTypeForFile(path, QMimeDatabase::MatchDefault);
    for (const QString& name : kLaunchableMimeTypes) {
        if (byContent.inherits(name)) {
            return true;
        }
    }
    const QMimeType byName = db.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    for (const QString& name : kLaunchableMimeTypes) {
        if (byName.inherits(name)) {
            return true;
        }
    }
    return false;
}

QCoro::Task<> FileService::openFile(std::optional<QString> file, QWidget* context)
{
    // Leaving the window for the viewer must not start the background lock.
    co_await PreferenceService::setValue(PreferencesServiceValues::bypassLock, true);
    if (!file || file->isEmpty()) {
        AtelionDialogOptions options;
        options.title = QStringLiteral("lblError");
        options.content = QStringLiteral("FileIsNotValidToOpen");
        co_await DialogHelper::showAtelionDialog(context, options);
        co_return;
    }
    const QUrl url = QUrl::fromLocalFile(*file);
    if (!QFileInfo(*file).isFile() || isLaunchable(*file) || !FilePort::openWithDefaultApplication(url)) {
        AtelionDialogOptions options;
        options.title = QStringLiteral("TheFileCannotBeOpenedNoCompatibleApp");
        co_await DialogHelper::showAtelionDialog(context, options);
    }
}

QCoro::Task<std::optional<bool>> FileService::saveFileViaSaveDialog(QString fileName, FileFilterKind kind,
                                                                    QStringList allowedExtensions,
                                                                    std::optional<QByteArray> fileBytes,
                                                                    DownloadCallback downloadFileCallback,
                                                                    std::optional<ZipRequest> req, QWidget* context)
{
    try {
        const QString start = filePickerInitialDirectoryDownloads().value_or(QString());
        const QStringList extensions = kind == FileFilterKind::custom ? allowedExtensions : QStringList();
        const std::optional<QString> chosen = co_await FilePort::saveFile(context, fileName, extensions, start);
        if (!chosen || chosen->isEmpty()) {
            co_return std::nullopt;
        }
        if (req) {
            co_return writeEncryptedZip(*chosen, *req);
        }
        std::optional<QByteArray> bytes = fileBytes;
        if (!bytes && downloadFileCallback) {
            bytes = co_await downloadFileCallback();
        }
        if (!bytes) {
            throw std::runtime_error("No file source provided (fileBytes, downloadFileCallback or req)");
        }
        const QString parent = QFileInfo(*chosen).absolutePath();
        if (!QDir().mkpath(parent)) {
            throw std::runtime_error("cannot create the folder");
        }
        writeBytes(*chosen, *bytes);
        co_return true;
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Error saving file: ") + QString::fromUtf8(e.what()));
        co_return false;
    }
}

bool FileService::writeEncryptedZip(const QString& targetPath, const ZipRequest& req)
{
    QStringList kept;
    for (const QString& path : req.files) {
        const QFileInfo info(path);
        if (!info.isSymLink() && (info.isFile() || info.isDir())) {
            kept << path;
        }
    }
    if (kept.isEmpty()) {
        return false;
    }
    const QString staged = WorkingFolder::newFilePath(QStringLiteral("zip"));
    if (staged.isEmpty()) {
        return false;
    }
    bool ok = false;
    {
        zip::ZipWriter writer(staged, req.password.toUtf8());
        ok = writer.open();
        for (const QString& path : kept) {
            if (!ok) {
                break;
            }
            const QFileInfo info(path);
            if (info.isFile()) {
                ok = packFile(writer, path, info.fileName());
            } else {
                // A drive root has no name: its children go to the top of the archive.
                packDirectory(writer, path, QDir(path).isRoot() ? QString() : QDir(path).dirName(), ok);
            }
        }
        ok = ok && writer.finish();
    }
    if (ok && QFileInfo(staged).size() > 0) {
        QDir().mkpath(QFileInfo(targetPath).absolutePath());
        QFile::remove(targetPath);
        ok = QFile::copy(staged, targetPath);
    } else {
        ok = false;
    }
    WorkingFolder::remove(staged);
    return ok && QFileInfo(targetPath).size() > 0;
}

QString FileService::csvCell(const QVariant& value)
{
    QString text;
    if (!value.isValid() || value.isNull()) {
        text = QStringLiteral("null");
    } else {
        text = value.toString();
        // A text that starts like a formula is shown, never computed, by spreadsheets;
        // numbers keep their sign.
        const bool isText = value.metaType().id() == QMetaType::QString
            || value.metaType().id() == QMetaType::QByteArray || value.metaType().id() == QMetaType::QChar;
        if (isText && !text.isEmpty()
            && (text[0] == u'=' || text[0] == u'+' || text[0] == u'-' || text[0] == u'@')) {
            text.prepend(u'\'');
        }
    }
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

QByteArray FileService::csvText(const QList<QList<QVariant>>& rows, const QStringList& headers)
{
    QString out;
    QStringList cells;
    for (const QString& header : headers) {
        cells << csvCell(header);
    }
    out += cells.join(u',') + u'\n';
    for (const auto& row : rows) {
        cells.clear();
        for (const QVariant& value : row) {
            cells << csvCell(value);
        }
        out += cells.join(u',') + u'\n';
    }
    return out.toUtf8();
}

QCoro::Task<QString> FileService::downloadCsv(QString fileName, QList<QList<QVariant>> rows, QStringList headers)
{
    AppDatabase database;
    const std::optional<BusinessApplication> app = co_await database.getBusinessApplication();
    if (!app) {
        throw std::runtime_error("no current cloud data source");
    }
    const QString folder = WorkingFolder::subFolder(app->userId.value_or(QString()));
    if (folder.isEmpty()) {
        throw std::runtime_error("the working folder cannot be made private");
    }
    const QString name = WorkingFolder::safeFileName(fileName) + QStringLiteral(".csv");
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error(file.errorString().toStdString());
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray text = csvText(rows, headers);
    if (file.write(text) != text.size() || !file.flush()) {
        throw std::runtime_error(file.errorString().toStdString());
    }
    file.close();
    FlushbarOptions options;
    options.durationMs = 3000;
    FlushbarHelper::showFlushbar(Translate(QStringLiteral("FileDownloadedSuccessfullyX"), {name}),
                                 FlushbarHelper::successColor(), options);
    co_return path;
}

void FileService::deleteDirectory()
{
    const QString root = WorkingFolder::location();
    const QString temp = root + QStringLiteral("/Temp");
    if (QFileInfo(temp).isDir()) {
        QThreadPool::globalInstance()->start([temp] { WorkingFolder::remove(temp); });
    }
}

QCoro::Task<> FileService::deleteAtelionTempDir()
{
    WorkingFolder::cleanUp();
    co_return;
}

std::optional<QString> FileService::filePickerInitialDirectoryDownloads() const
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (downloads.isEmpty()) {
        return std::nullopt;
    }
    return downloads;
}
