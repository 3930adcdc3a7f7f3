#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

// An order to pack files into an archive, protected when the password is not empty.
struct ZipRequest {
    QStringList files;        // absolute paths of files or folders, in packing order
    QString fileName;         // the suggested archive name, e.g. "EntryList.zip"
    QString password;         // empty: a plain archive
    int compressionLevel = 9; // set by every creator; the writer uses zlib's default
};

enum class FileFilterKind { any, custom };

// Where the program touches the file system for a screen: its private working
// folder, opening a file with the desktop's viewer, saving through the save dialog
// (bytes, bytes produced on demand, or a protected zip), CSV reports and the clean-up
// of temporary files. Holds no state.
class FileService {
public:
    using DownloadCallback = std::function<QCoro::Task<std::optional<QByteArray>>()>;

    // The private working folder (never null unless it cannot be made private), or
    // with `isDownload` a folder the user chooses (nothing when cancelled).
    QCoro::Task<std::optional<QString>> getApplicationDirectory(bool isDownload = false, QWidget* context = nullptr);

    // Opens the file with the desktop's default application. Programs, scripts and
    // launchers are refused: a file that came from a vault must never run.
    QCoro::Task<> openFile(std::optional<QString> file, QWidget* context);

    // Asks where to save, then writes: the zip of `req`, else `fileBytes`, else what
    // `downloadFileCallback` produces. Nothing when cancelled, false on failure.
    QCoro::Task<std::optional<bool>> saveFileViaSaveDialog(QString fileName, FileFilterKind kind,
                                                           QStringList allowedExtensions = {},
                                                           std::optional<QByteArray> fileBytes = std::nullopt,
                                                           DownloadCallback downloadFileCallback = {},
                                                           std::optional<ZipRequest> req = std::nullopt,
                                                           QWidget* context = nullptr);

    // Packs `req` into `targetPath`: true when a non-empty archive was written. The
    // archive is built in the working folder and copied to the target when complete.
    static bool writeEncryptedZip(const QString& targetPath, const ZipRequest& req);

    // Writes "<fileName>.csv" into the current cloud user's folder inside the working
    // folder and shows the success bar; the file's path. Throws without a current
    // cloud data source or when the file cannot be written.
    QCoro::Task<QString> downloadCsv(QString fileName, QList<QList<QVariant>> rows, QStringList headers);
    // The CSV text: every cell quoted (RFC 4180), a missing value as "null", and text
    // that a spreadsheet would run as a formula neutralised.
    static QByteArray csvText(const QList<QList<QVariant>>& rows, const QStringList& headers);
    static QString csvCell(const QVariant& value);

    // Removes the "Temp" sub-folder of the working folder, without waiting.
    void deleteDirectory();
    // Empties the working folder; failures are ignored.
    QCoro::Task<> deleteAtelionTempDir();
    // The user's Downloads folder, or nothing when the system has none.
    std::optional<QString> filePickerInitialDirectoryDownloads() const;

    // True for files that would run rather than be shown: executables, shared
    // objects, scripts, desktop launchers, or anything with an execute bit.
    static bool isLaunchable(const QString& path);
};
