#pragma once

#include "http/BusinessRequests.h"
#include "models/Attachment.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

// Downloads for a cloud data source that do not block the screen that asked for
// them: one attachment of an entry, fetched and decrypted, and given bytes saved
// into a folder the user picks. Failures end in the failure toast and a null or
// false answer; nothing is raised to the caller. No state; create one per use.
class BackgroundUtils : public BusinessRequests {
public:
    // The attachment's decrypted bytes, or nothing.
    QCoro::Task<std::optional<QByteArray>> downloadAttachment(QString vaultId, QString entryId, models::Attachment attachment);

    // Writes the bytes into a folder the user chooses, under a name that overwrites
    // nothing; true when the file was written. The name is reduced to a base name
    // first (it may come from a server or another user).
    QCoro::Task<bool> downloadFile(QString fileName, QByteArray bytes);

    // A path in the folder (created when missing) at which no file exists yet:
    // "name.ext", then "name (1).ext", "name (2).ext" …; "" without a folder.
    static QCoro::Task<QString> getUniqueFilePath(std::optional<QString> folder, QString fileName);

    // The file name without any folder part, leading dots or control characters;
    // "attachment" when nothing is left.
    static QString safeFileName(const QString& fileName);

    static void showDownloadStarted();
    static void showDownloadSuccess();
    static void showDownloadError();
};
