#pragma once

#include <QByteArray>
#include <QString>

// The one private folder where decrypted files and exports live for the short time
// between producing them and handing them on (to a viewer, to the place the user
// chose). It lies in the user's runtime folder (else the cache home), is 0700 and
// owned by us, holds only 0600 files named by us, and is emptied at start so nothing
// from an earlier run survives.
class WorkingFolder {
public:
    // The folder's path, without creating it.
    static QString location();
    // The folder, created 0700 when missing (a link or a foreign owner is replaced);
    // empty when it cannot be made private.
    static QString path();
    // A private sub-folder named after `name` reduced to a safe file name.
    static QString subFolder(const QString& name);
    // A fresh file name of ours inside the folder (or `folder` inside it), keeping only
    // a short safe extension.
    static QString newFilePath(const QString& extension = {}, const QString& folder = {});
    // Writes `data` to a new 0600 file of ours; its path, or empty on failure.
    static QString writeFile(const QByteArray& data, const QString& extension = {});
    // True when `path` lies inside the folder.
    static bool contains(const QString& path);
    // Deletes a file or folder inside the working folder; paths outside are left alone.
    static bool remove(const QString& path);
    // Empties the folder (the start-up clean-up and the "clear temporary files" setting).
    static void cleanUp();
    // `name` as one harmless path component: separators, control characters and leading
    // dots go, and an empty result becomes "_".
    static QString safeFileName(const QString& name);
};
