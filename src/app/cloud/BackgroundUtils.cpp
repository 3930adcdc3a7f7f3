#include "cloud/BackgroundUtils.h"

#include "cloud/CloudPort.h"
#include "core/FlushbarHelper.h"
#include "core/LogHelper.h"
#include "core/PreferenceService.h"
#include "core/Translate.h"
#include "crypto/CryptoUtils.h"
#include "stores/AppDatabase.h"
#include "stores/FileService.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

QCoro::Task<std::optional<QByteArray>> fetchAttachment(QString vaultId, QString entryId, models::Attachment attachment)
{
    AppDatabase registry;
    const std::optional<BusinessApplication> app = co_await registry.getBusinessApplication();
    if (!app || !app->id) {
        throw std::runtime_error("no cloud data source is selected");
    }
    // The arguments are named locals: g++ 12 may destroy a temporary of a co_await
    // expression twice when the awaited task throws (no company key stored).
    const std::optional<QString> appId = app->id;
    const std::optional<BusinessApplicationRef> appRef = BusinessApplicationRef{app->id};
    const QByteArray companyKey = co_await PreferenceService::getEncryptionKey(appId, appRef);
    if (companyKey.isEmpty()) {
        throw std::runtime_error("the data source has no company key");
    }
    const QString encryptedDataKey =
        attachment.metadata() ? attachment.metadata()->dataKey().value_or(QString()) : QString();
    const CryptoValue wrappedDataKey(encryptedDataKey);
    const CryptoValue companyKeyValue(companyKey);
    const std::optional<QByteArray> dataKey = co_await CryptoUtils::decryptDataAsBytes(wrappedDataKey, companyKeyValue);
    if (!dataKey || dataKey->isEmpty()) {
        throw std::runtime_error("the attachment's data key does not decrypt");
    }

    const QString path = QStringLiteral("/vaults/") + vaultId + QStringLiteral("/entries/") + entryId +
                         QStringLiteral("/attachments/") + attachment.id().value_or(QString()) + QStringLiteral("/file");
    HttpHeaders headers = BusinessRequests::createHttpRequestHeader(true);
    // Named, like the key's arguments above: g++ 12 may destroy a temporary of a co_await
    // expression twice.
    const CloudAppInfo appInfo = cloudAppInfoOf(*app);
    const std::optional<QString> baseUrl = app->url;
    const PlainResponse response = co_await BusinessRequests::get(path, headers, appInfo, baseUrl);
    if (response.status != 200) {
        LogHelper::writeInLog(QStringLiteral("Error downloading attachment: HTTP ") + QString::number(response.status));
        BackgroundUtils::showDownloadError();
        co_return std::nullopt;
    }
    const CryptoValue encryptedFile(response.body);
    const CryptoValue dataKeyValue(*dataKey);
    const std::optional<QByteArray> plain = co_await CryptoUtils::decryptDataAsBytes(encryptedFile, dataKeyValue);
    if (!plain || plain->isEmpty()) {
        BackgroundUtils::showDownloadError();
        co_return std::nullopt;
    }
    // A fresh array, not one that shares the decrypter's buffer.
    QByteArray copy(plain->constData(), plain->size());
    co_return copy;
}

} // namespace

QCoro::Task<std::optional<QByteArray>> BackgroundUtils::downloadAttachment(QString vaultId, QString entryId,
                                                                           models::Attachment attachment)
{
    try {
        auto bytes = co_await fetchAttachment(std::move(vaultId), std::move(entryId), std::move(attachment));
        co_return bytes;
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("Error in downloadAttachment: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        LogHelper::writeInLog(QStringLiteral("Error in downloadAttachment: unknown error"));
    }
    showDownloadError();
    co_return std::nullopt;
}

QString BackgroundUtils::safeFileName(const QString& fileName)
{
    QString name = fileName;
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0) {
        name = name.mid(cut + 1);
    }
    name.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.'))) {
        name.remove(0, 1);
    }
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("attachment") : name;
}

QCoro::Task<QString> BackgroundUtils::getUniqueFilePath(std::optional<QString> folder, QString fileName)
{
    if (!folder) {
        co_return QString();
    }
    QDir dir(*folder);
    if (!dir.exists() && !QDir().mkpath(*folder)) {
        throw std::runtime_error("the download folder cannot be created");
    }
    // The base name is everything before the last dot; a name without a dot (or
    // with one only in front) has no extension.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString extension = dot > 0 ? fileName.mid(dot) : QString();
    QString candidate = dir.filePath(fileName);
    for (qint64 n = 1; QFileInfo::exists(candidate); ++n) {
        candidate = dir.filePath(base + QStringLiteral(" (") + QString::number(n) + QStringLiteral(")") + extension);
    }
    co_return candidate;
}

QCoro::Task<bool> BackgroundUtils::downloadFile(QString fileName, QByteArray bytes)
{
    showDownloadStarted();
    try {
        FileService files;
        const std::optional<QString> folder = co_await files.getApplicationDirectory(true);
        const QString baseName = safeFileName(fileName);
        const QString path = co_await getUniqueFilePath(folder, baseName);
        if (path.isEmpty()) {
            throw std::runtime_error("no folder was chosen");
        }
        QFile file(path);
        // NewOnly: a file that appeared since the name was chosen is never overwritten.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() ||
            !file.flush()) {
            throw std::runtime_error("the file cannot be written");
        }
        file.close();
        if (QFileInfo::exists(path)) {
            showDownloadSuccess();
            co_return true;
        }
    } catch (...) {
    }
    showDownloadError();
    co_return false;
}

void BackgroundUtils::showDownloadStarted()
{
    FlushbarOptions options;
    options.durationMs = 1000;
    options.toastType = ToastType::caution;
    FlushbarHelper::showFlushbar(Translate(QStringLiteral("DownloadStarted")), QColor(Qt::transparent), options);
}

void BackgroundUtils::showDownloadSuccess()
{
    FlushbarOptions options;
    options.durationMs = 2000;
    FlushbarHelper::showFlushbar(Translate(QStringLiteral("lblDownloadCompleted")), FlushbarHelper::successColor(),
                                 options);
}

void BackgroundUtils::showDownloadError()
{
    FlushbarOptions options;
    options.durationMs = 3000;
    FlushbarHelper::showFlushbar(Translate(QStringLiteral("ErrorDownloadingFile")), FlushbarHelper::errorColor(),
                                 options);
}
