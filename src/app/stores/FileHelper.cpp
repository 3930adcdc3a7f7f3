#include "stores/FileHelper.h"

#include "core/AppPaths.h"
#include "core/FilePort.h"
#include "core/LogHelper.h"
#include "core/PreferenceService.h"
#include "core/StringHelper.h"
#include "core/TelemetryMonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

using models::DocumentConnectionType;

namespace {

std::function<void(const Json&, const QString&)>& monitorSink()
{
    static std::function<void(const Json&, const QString&)> sink;
    return sink;
}

std::function<QCoro::Task<bool>()>& developmentCheck()
{
    static std::function<QCoro::Task<bool>()> check;
    return check;
}

// Appends and drains of the buffer files never overlap: an append that read a file
// before a drain deleted it would otherwise write the drained events back.
QMutex& bufferLock()
{
    static QMutex lock;
    return lock;
}

bool preferenceSet(const QVariant& value)
{
    return value.typeId() == QMetaType::Bool ? value.toBool() : value.toString() == QStringLiteral("true");
}

std::function<void(bool)>& skipLockedSetter()
{
    static std::function<void(bool)> setter;
    return setter;
}

} // namespace

void FileHelper::setSkipLockedSetter(std::function<void(bool)> setter)
{
    skipLockedSetter() = std::move(setter);
}

QCoro::Task<std::optional<QString>> FileHelper::pickOneFile(QWidget* context)
{
    // The system dialog takes the focus: the app lock must not start meanwhile.
    if (skipLockedSetter()) {
        skipLockedSetter()(true);
    }
    std::optional<QString> path;
    try {
        path = co_await FilePort::pickFile(context);
    } catch (...) {
        if (skipLockedSetter()) {
            skipLockedSetter()(false);
        }
        throw;
    }
    if (skipLockedSetter()) {
        skipLockedSetter()(false);
    }
    co_return path;
}

const QList<std::pair<DocumentConnectionType, QStringList>>& FileHelper::fileTypes()
{
    static const QList<std::pair<DocumentConnectionType, QStringList>> kTypes = {
        {DocumentConnectionType::Certificate, {"pfx", "crt", "cer", "p12"}},
        {DocumentConnectionType::Email, {"msg"}},
        {DocumentConnectionType::Html, {"html", "htm", "shtml", "shtm", "xhtml"}},
        {DocumentConnectionType::Image, {"png", "bmp", "jpg", "gif"}},
        {DocumentConnectionType::Excel, {"xlsx", "xls"}},
        {DocumentConnectionType::OneNote, {"one"}},
        {DocumentConnectionType::PowerPoint, {"pptx", "ppt"}},
        {DocumentConnectionType::Visio, {"vsd", "vsdx", "vsdm"}},
        {DocumentConnectionType::Word, {"doc", "docx"}},
        {DocumentConnectionType::PDF, {"pdf"}},
        {DocumentConnectionType::PhoneBook, {"rpb"}},
        {DocumentConnectionType::Text, {"txt"}},
        {DocumentConnectionType::Video, {"mpeg", "avi", "mp4"}},
        {DocumentConnectionType::DataSourceConfiguration, {"rdd"}},
        {DocumentConnectionType::Default, {}},
    };
    return kTypes;
}

DocumentConnectionType FileHelper::getFileType(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = (dot < 0 ? name : name.mid(dot + 1)).toLower();
    if (extension.isEmpty()) {
        return DocumentConnectionType::Default;
    }
    for (const auto& [kind, extensions] : fileTypes()) {
        if (extensions.contains(extension)) {
            return kind;
        }
    }
    return DocumentConnectionType::Default;
}

std::optional<QString> FileHelper::mimeTypeOf(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) {
        return std::nullopt;
    }
    return type.name();
}

QString FileHelper::getType(const QString& path)
{
    const std::optional<QString> type = mimeTypeOf(path);
    return type ? type->section(u'/', 0, 0) : QString();
}

QString FileHelper::formatFileSize(qint64 bytes)
{
    if (bytes < 1) {
        return QStringLiteral("0 Byte");
    }
    static const char* const kUnits[] = {"Bytes", "KB", "MB", "GB", "TB"};
    int index = int(std::floor(std::log(double(bytes)) / std::log(1024.0)));
    index = std::clamp(index, 0, 4);
    const double value = double(bytes) / std::pow(1024.0, index);
    const QString number = value == std::floor(value) ? QString::number(qint64(value)) : QString::number(value, 'f', 1);
    return number + u' ' + QString::fromLatin1(kUnits[index]);
}

bool FileHelper::fileExistInDocuments(const QString& name)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo::exists(documents + u'/' + name);
}

QString FileHelper::openSearchFolder()
{
    return AppPaths::cacheDir() + QStringLiteral("/open_search");
}

void FileHelper::setTelemetryMonitor(std::function<void(const Json&, const QString&)> monitor)
{
    monitorSink() = std::move(monitor);
}

void FileHelper::setDevelopmentComputerCheck(std::function<QCoro::Task<bool>()> check)
{
    developmentCheck() = std::move(check);
}

QCoro::Task<bool> FileHelper::isDevelopmentComputer()
{
    if (developmentCheck()) {
        co_return co_await developmentCheck()();
    }
    if (QHostInfo::localHostName().toLower().contains(QStringLiteral("quenduvar"))) {
        co_return true;
    }
    const QVariant tobrenn = co_await PreferenceService::getValue(PreferenceKey(QStringLiteral("useTobrennMode")));
    const QVariant dev = co_await PreferenceService::getValue(PreferenceKey(QStringLiteral("useDev")));
    co_return preferenceSet(tobrenn) || preferenceSet(dev);
}

QCoro::Task<> FileHelper::writeOpenSearchEvent(Json event, QString indexName)
{
    // The developer monitor sees every event, even one the buffer then fails to keep.
    TelemetryMonitor::record(event, indexName);
    if (monitorSink()) {
        monitorSink()(event, indexName);
    }
    try {
        const bool dev = co_await isDevelopmentComputer();
        // Index names are ours, but keep them one file name inside the folder.
        const QString name = (dev ? QStringLiteral("dev-") : QString()) + indexName;
        if (name.isEmpty() || name.contains(u'/') || name.startsWith(u'.')) {
            throw std::runtime_error("invalid index name");
        }
        const QString folder = openSearchFolder();
        const QString path = folder + u'/' + name;
        const QMutexLocker locker(&bufferLock());
        if (!QDir().mkpath(folder)) {
            throw std::runtime_error("cannot create the event folder");
        }
        QByteArray text = "[]";
        QFile existing(path);
        if (existing.exists()) {
            if (!existing.open(QIODevice::ReadOnly)) {
                throw std::runtime_error(existing.errorString().toStdString());
            }
            text = existing.readAll();
            existing.close();
        }
        Json events = StringHelper::jsonDecodeSafe(QString::fromUtf8(text));
        if (!events.is_array()) {
            // A damaged buffer would otherwise swallow every later event as well.
            events = Json::array();
        }
        events.push_back(std::move(event));
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly)) {
            throw std::runtime_error(out.errorString().toStdString());
        }
        out.write(StringHelper::jsonEncodeSafe(events).toUtf8());
        if (!out.commit()) {
            throw std::runtime_error(out.errorString().toStdString());
        }
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Error writing OpenSearch data: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<std::optional<QList<EventIndex>>> FileHelper::readOpenSearchEvents()
{
    const QString folder = openSearchFolder();
    if (!QFileInfo(folder).isDir()) {
        co_return std::nullopt;
    }
    const QMutexLocker locker(&bufferLock());
    QList<EventIndex> result;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().startsWith(u'.')) {
            continue;
        }
        QFile file(entry.filePath());
        if (file.open(QIODevice::ReadOnly)) {
            const Json events = StringHelper::jsonDecodeSafe(QString::fromUtf8(file.readAll()));
            file.close();
            if (events.is_array() && !events.empty()) {
                EventIndex index{entry.fileName(), {}};
                for (const Json& e : events) {
                    index.events << e;
                }
                result << index;
            }
        }
        // Deleted whatever it held: a damaged file must not block the upload for ever.
        if (!file.remove()) {
            LogHelper::writeInLog(QStringLiteral("Error deleting OpenSearch data: ") + file.errorString());
        }
    }
    co_return result;
}
