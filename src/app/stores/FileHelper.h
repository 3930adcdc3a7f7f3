#pragma once

#include "core/Json.h"
#include "models/enums/DocumentConnectionType.h"

#include <QCoroTask>
#include <QWidget>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// One buffered telemetry file, ready for the bulk upload.
struct EventIndex {
    QString indexName; // the file's name, "dev-" prefix included
    QList<Json> events;
};

// Helpers around user files: the document kind of a file name, its MIME family, the
// readable size, and the buffer files of usage telemetry.
class FileHelper {
public:
    // Document kind -> the lower-case extensions that mean it, in table order.
    static const QList<std::pair<models::DocumentConnectionType, QStringList>>& fileTypes();
    static models::DocumentConnectionType getFileType(const QString& name);
    // "image", "application", "text"...; empty when the extension is unknown.
    static QString getType(const QString& path);
    // The full MIME type by extension; nothing when unknown.
    static std::optional<QString> mimeTypeOf(const QString& path);
    // "0 Byte", "1 Bytes", "1.5 KB", "25 MB"...
    static QString formatFileSize(qint64 bytes);
    // True when the user's documents folder holds a file of that name.
    static bool fileExistInDocuments(const QString& name);

    // Shows the system open dialog for one file, with the app lock held off while it
    // has the focus. Nothing when cancelled; the chosen path with `skipUpload`, else
    // the result of `upload` on it.
    template <typename T>
    static QCoro::Task<std::optional<T>> showFilePickerSelector(std::function<QCoro::Task<T>(QString path, QWidget* context)> upload,
                                                                QWidget* context, bool skipUpload = false);
    static QCoro::Task<std::optional<QString>> pickOneFile(QWidget* context);
    // Sets the app lock's skip flag (installed by the lock logic; without one, nothing).
    static void setSkipLockedSetter(std::function<void(bool)> setter);

    // ---- telemetry buffer files ("open_search" in the cache folder, one per index)

    // Appends an event to its index's file; failures are logged, never thrown.
    static QCoro::Task<> writeOpenSearchEvent(Json event, QString indexName);
    // Reads and deletes every buffered file; nothing when there is no folder or it
    // cannot be listed.
    static QCoro::Task<std::optional<QList<EventIndex>>> readOpenSearchEvents();
    static QString openSearchFolder();

    // The developer telemetry window hears every event before it is buffered.
    static void setTelemetryMonitor(std::function<void(const Json& event, const QString& indexName)> monitor);
    // Whether index files carry the "dev-" prefix; by default a host name containing
    // "quenduvar" or the developer preferences "useTobrennMode" / "useDev".
    static void setDevelopmentComputerCheck(std::function<QCoro::Task<bool>()> check);
    static QCoro::Task<bool> isDevelopmentComputer();
};

template <typename T>
QCoro::Task<std::optional<T>> FileHelper::showFilePickerSelector(
    std::function<QCoro::Task<T>(QString path, QWidget* context)> upload, QWidget* context, bool skipUpload)
{
    const std::optional<QString> path = co_await pickOneFile(context);
    if (!path) {
        co_return std::nullopt;
    }
    if (skipUpload || !upload) {
        if constexpr (std::is_convertible_v<QString, T>) {
            co_return T(*path);
        } else {
            co_return std::nullopt;
        }
    }
    co_return co_await upload(*path, context);
}
