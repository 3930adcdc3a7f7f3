#include "cloud/BusinessEntriesService.h"

#include "cloud/CloudPort.h"
#include "core/LogHelper.h"
#include "core/MissingBusinessContextException.h"
#include "core/OutsideJson.h"
#include "core/PreferenceService.h"
#include "core/StringHelper.h"
#include "crypto/CryptoUtils.h"
#include "http/BusinessRequests.h"
#include "models/Connection.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

using models::Connection;
using models::DecryptedEntry;
using models::Entry;
using models::EntryState;

namespace {

const QString kUnknownName = QStringLiteral("Unknown");
constexpr qint64 kCorrupt = qint64(models::UnhealthyFlags::Corrupt);

QString nameOf(const Entry& entry)
{
    const models::EntryMetaData* meta = entry.metadata();
    const auto name = meta ? meta->name() : std::nullopt;
    return name ? *name : kUnknownName;
}

// The older form of entry data: the settings in clear, recognised by the first
// non-blank character.
bool isClearJson(const QString& data)
{
    for (const QChar c : data) {
        if (c.isSpace())
            continue;
        return c == QLatin1Char('{') || c == QLatin1Char('[');
    }
    return false;
}

// A settings object from a JSON text; none for anything else.
std::optional<Json> objectOf(const QString& text)
{
    OutsideJson::Result parsed = OutsideJson::parse(text);
    if (!parsed.ok() || !parsed.value.is_object())
        return std::nullopt;
    return std::move(parsed.value);
}

// The settings record of an entry, completed as every reader expects it.
Connection parseSettings(const Json& settings)
{
    Connection connection = Connection::fromJson(settings);
    if (!connection.metaInformation())
        connection.setMetaInformation(models::ConnectionMetaInformation());
    if (!connection.events())
        connection.setEvents(models::ConnectionEvents());
    return connection;
}

void setSettings(DecryptedEntry& out, Connection connection)
{
    if (const auto type = connection.connectionType())
        out.setConnectionTypeLabelKey(QString::fromStdString(models::enumText(*type)));
    out.setConnection(std::move(connection));
}

void markUnreadable(DecryptedEntry& out)
{
    out.setConnection(Connection());
    out.setUnhealthyFlags(kCorrupt);
}

std::optional<EntryState> stateOf(const std::optional<QString>& id, const QList<EntryState>& states)
{
    if (!id)
        return std::nullopt;
    for (const auto& state : states)
        if (state.entryId() == *id)
            return state;
    return std::nullopt;
}

// The members every builder copies from the stored entry. The entry's attachments and
// version are not carried: the decrypted entry keeps its own.
DecryptedEntry decryptedShell(const Entry& entry)
{
    DecryptedEntry out = DecryptedEntry::create();
    out.setId(entry.id());
    out.setAudit(entry.audit() ? std::optional<models::Audit>(*entry.audit()) : std::nullopt);
    out.setData(entry.data());
    out.setMetadata(entry.metadata() ? std::optional<models::EntryMetaData>(*entry.metadata()) : std::nullopt);
    out.setSensitiveKey(entry.sensitiveKey());
    out.setPasswordKey(entry.passwordKey());
    out.setAggregatedUserPermissions(entry.aggregatedUserPermissions()
                                         ? std::optional<models::EntryPermission>(*entry.aggregatedUserPermissions())
                                         : std::nullopt);
    out.setAggregatedUserTemporaryPermissions(
        entry.aggregatedUserTemporaryPermissions()
            ? std::optional<models::EntryTemporaryPermission>(*entry.aggregatedUserTemporaryPermissions())
            : std::nullopt);
    return out;
}

struct DecryptionPass {
    QHash<QString, std::optional<QString>> texts;
    QStringList logLines;
};

// Decrypts entry by entry, so that data which is not Base64 fails its own entry only.
DecryptionPass decryptAll(const DecryptionTask& task)
{
    DecryptionPass pass;
    pass.texts.reserve(task.entries.size());
    for (const Entry& entry : task.entries) {
        const auto id = entry.id();
        if (!id)
            continue;
        const QString data = entry.data().value_or(QString());
        std::optional<QString> text;
        if (isClearJson(data)) {
            text = data;
        } else if (!data.isEmpty()) {
            try {
                text = CryptoUtils::decryptDataDesktopSync(data, task.key);
            } catch (const std::exception& error) {
                pass.logLines << QStringLiteral("Error in bulk decryption: ") + QString::fromUtf8(error.what());
            }
        }
        pass.texts.insert(*id, text);
    }
    return pass;
}

} // namespace

BusinessEntriesService::BusinessEntriesService(QString prefix) : m_prefix(std::move(prefix)) {}

QCoro::Task<QByteArray> BusinessEntriesService::companyKey(std::optional<BusinessApplication> app)
{
    if (!app)
        if (const auto port = CloudPort::get())
            app = port->currentApplication();
    std::optional<QString> id = app ? app->id : std::nullopt;
    std::optional<BusinessApplicationRef> ref;
    if (app)
        ref = BusinessApplicationRef{app->id};
    QByteArray key = co_await PreferenceService::getEncryptionKey(id, ref);
    co_return key;
}

QCoro::Task<EntriesFetchResult> BusinessEntriesService::fetchList(QString path, std::optional<BusinessApplication> app,
                                                                  QString errorText)
{
    HttpHeaders headers = BusinessRequests::createHttpRequestHeader();
    std::optional<CloudAppInfo> info;
    std::optional<QString> baseUrl;
    if (app) {
        info = cloudAppInfoOf(*app);
        baseUrl = app->url;
    }
    PlainResponse response = co_await BusinessRequests::get(path, headers, info, baseUrl);
    EntriesFetchResult result;
    if (response.status != 200) {
        LogHelper::writeInLog(errorText + QStringLiteral(", status ") + QString::number(response.status));
        result.failed = true;
        co_return result;
    }
    const Json body = StringHelper::jsonDecodeSafe(response.bodyText());
    if (!body.is_array())
        throw std::runtime_error("the entries answer is not a list");
    result.entries.reserve(qsizetype(body.size()));
    for (const Json& item : body)
        result.entries.append(Entry::fromJson(item));
    co_return result;
}

QCoro::Task<EntriesFetchResult> BusinessEntriesService::getAllResult(std::optional<QString> vaultId,
                                                                     std::optional<BusinessApplication> app,
                                                                     bool getRoot)
{
    if (!vaultId)
        co_return EntriesFetchResult{};
    QString path = m_prefix + QStringLiteral("/") + *vaultId + QStringLiteral("/entries");
    QString errorText = QStringLiteral("Error getting entries for vault ") + *vaultId;
    EntriesFetchResult result = co_await fetchList(path, app, errorText);
    if (!getRoot) {
        result.entries.removeIf([](const Entry& entry) {
            const models::EntryMetaData* meta = entry.metadata();
            return meta && meta->name() == Entry::kRootName;
        });
    }
    co_return result;
}

QCoro::Task<EntriesFetchResult> BusinessEntriesService::getOfflineEntriesResult(std::optional<QString> vaultId,
                                                                                std::optional<BusinessApplication> app)
{
    if (!vaultId)
        co_return EntriesFetchResult{};
    QString path = QStringLiteral("/offline") + m_prefix + QStringLiteral("/") + *vaultId + QStringLiteral("/entries");
    QString errorText = QStringLiteral("Error getting offline entries for vault ") + *vaultId;
    EntriesFetchResult result = co_await fetchList(path, app, errorText);
    co_return result;
}

QCoro::Task<QList<Entry>> BusinessEntriesService::getAll(std::optional<QString> vaultId,
                                                         std::optional<BusinessApplication> app, bool getRoot)
{
    EntriesFetchResult result = co_await getAllResult(vaultId, app, getRoot);
    co_return result.entries;
}

QCoro::Task<std::optional<DecryptedEntry>> BusinessEntriesService::getEntry(QString vaultId, QString entryId,
                                                                            std::optional<BusinessApplication> app)
{
    // Every local is declared before the first suspension and each awaited value lands in
    // a named local: the company key lookup throws when no key is stored.
    BuildOptions options;
    HttpHeaders headers = BusinessRequests::createHttpRequestHeader();
    std::optional<CloudAppInfo> info;
    std::optional<QString> baseUrl;
    QByteArray key;
    Entry entry;
    std::optional<DecryptedEntry> built;
    if (app) {
        info = cloudAppInfoOf(*app);
        baseUrl = app->url;
    }
    QString path = m_prefix + QStringLiteral("/") + vaultId + QStringLiteral("/entries/") + entryId;
    PlainResponse response = co_await BusinessRequests::get(path, headers, info, baseUrl);
    if (response.status != 200)
        co_return built;
    key = co_await companyKey(app);
    options.key = key;
    entry = Entry::fromJson(StringHelper::jsonDecodeSafe(response.bodyText()));
    built = co_await buildEntryWithDecryptedData(entry, options);
    co_return built;
}

QCoro::Task<RootEntryResult> BusinessEntriesService::fetchRootEntry(QString vaultId, std::optional<BusinessApplication> app)
{
    // Every local is declared before the first suspension: g++ 12 may destroy a local
    // of a later scope that was never built when the coroutine throws.
    BuildOptions options;
    options.app = app;
    std::optional<Entry> root;
    QByteArray key;
    RootEntryResult answer;
    EntriesFetchResult result = co_await getAllResult(vaultId, app, true);
    if (result.failed) {
        answer.failed = true;
        co_return answer;
    }
    for (const Entry& entry : result.entries) {
        if (entry.isRootEntry()) {
            root = entry;
            break;
        }
    }
    if (!root)
        co_return answer;
    key = co_await companyKey(app);
    options.key = key;
    answer.entry = co_await buildEntryWithDecryptedData(*root, options);
    co_return answer;
}

QCoro::Task<std::optional<Json>> BusinessEntriesService::decryptEntry(Entry entry, QByteArray key)
{
    const QString data = entry.data().value_or(QString());
    if (!data.isEmpty() && isClearJson(data)) {
        const Json decoded = StringHelper::jsonDecodeSafe(data);
        if (decoded.is_object())
            co_return decoded;
    }
    std::optional<QString> plain;
    if (!data.isEmpty()) {
        CryptoValue cipher(data);
        CryptoValue secret(key);
        plain = co_await CryptoUtils::decryptData(cipher, secret);
    }
    if (!plain)
        co_return Json::object();
    const Json decoded = StringHelper::jsonDecodeSafe(*plain);
    if (!decoded.is_object()) {
        LogHelper::writeInLog(QStringLiteral("Error decoding json in decryptEntry."));
        co_return std::nullopt;
    }
    co_return decoded;
}

QCoro::Task<DecryptedEntry> BusinessEntriesService::buildEntryWithDecryptedData(Entry entry, BuildOptions options)
{
    // Every local is declared before the first suspension and no co_await sits inside a
    // conditional expression: g++ 12 may destroy such values twice when the awaited key
    // lookup throws.
    QByteArray key;
    const QString name = nameOf(entry);
    std::optional<Json> settings;
    DecryptedEntry out = decryptedShell(entry);
    if (options.key)
        key = *options.key;
    else
        key = co_await companyKey(options.app);
    settings = co_await decryptEntry(entry, key);
    const bool unreadable = !settings || settings->empty();
    if (unreadable)
        LogHelper::writeInLog(QStringLiteral("The entry ") + name + QStringLiteral(" cannot be decrypted."));

    out.setVaultId(entry.vaultId());
    if (const auto stamp = entry.offlineCreationDate())
        out.setOfflineCreationDate(stamp);
    out.setParentVaultId(options.parentVaultId);
    out.setParentVaultName(options.parentVaultName);
    out.setResolvedState(stateOf(entry.id(), options.states));
    if (unreadable) {
        markUnreadable(out);
        co_return out;
    }
    try {
        setSettings(out, parseSettings(*settings));
    } catch (const std::exception& error) {
        LogHelper::writeInLog(QStringLiteral("Error parsing connection for entry '") + name + QStringLiteral("': ")
                              + QString::fromUtf8(error.what()));
        markUnreadable(out);
    }
    co_return out;
}

QCoro::Task<std::optional<DecryptedEntry>> BusinessEntriesService::buildEntryWithData(Entry entry,
                                                                                      std::optional<QByteArray> key)
{
    const QString name = nameOf(entry);
    const QString data = entry.data().value_or(QString());
    std::optional<Json> settings;
    if (!data.isEmpty() && isClearJson(data)) {
        OutsideJson::Result parsed = OutsideJson::parse(data);
        if (!parsed.ok())
            LogHelper::writeInLog(QStringLiteral("Error parsing entry data as JSON for entry '") + name
                                  + QStringLiteral("': the text is not JSON"));
        else if (parsed.value.is_object())
            settings = std::move(parsed.value);
    }
    if (!settings && !data.isEmpty()) {
        try {
            QByteArray secret;
            if (key)
                secret = *key;
            else
                secret = co_await companyKey(std::nullopt);
            settings = co_await decryptEntry(entry, secret);
        } catch (const std::exception& error) {
            LogHelper::writeInLog(QStringLiteral("Error decrypting entry '") + name + QStringLiteral("': ")
                                  + QString::fromUtf8(error.what()));
        }
    }
    if (!settings || settings->empty())
        co_return std::nullopt;
    try {
        DecryptedEntry out = decryptedShell(entry);
        setSettings(out, parseSettings(*settings));
        models::EntryMetaData* meta = out.metadata();
        if (meta && meta->parentId() && meta->parentId() == out.id())
            meta->setParentId(std::nullopt);
        co_return out;
    } catch (const std::exception& error) {
        LogHelper::writeInLog(QStringLiteral("There was an error loading entry '") + name
                              + QStringLiteral("'. Error: ") + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

QHash<QString, std::optional<QString>> BusinessEntriesService::processDecryptionTaskSync(const DecryptionTask& task)
{
    return decryptAll(task).texts;
}

BusinessEntriesService::BulkResult BusinessEntriesService::buildDecryptedEntriesSync(const QList<Entry>& entries,
                                                                                     const QByteArray& key,
                                                                                     const QList<EntryState>& states)
{
    BulkResult result;
    DecryptionPass pass = decryptAll(DecryptionTask{entries, key});
    result.logLines = std::move(pass.logLines);
    result.entries.reserve(entries.size());
    qsizetype failed = 0;
    for (const Entry& entry : entries) {
        const auto id = entry.id();
        if (!id) {
            result.logLines << QStringLiteral("Warning: Entry has null ID, skipping");
            ++failed;
            continue;
        }
        try {
            const QString name = nameOf(entry);
            DecryptedEntry out = decryptedShell(entry);
            if (const auto stamp = entry.offlineCreationDate())
                out.setOfflineCreationDate(stamp);
            out.setResolvedState(stateOf(id, states));
            const std::optional<QString> text = pass.texts.value(*id);
            const std::optional<Json> settings = text ? objectOf(*text) : std::nullopt;
            if (!settings || settings->empty()) {
                result.logLines << QStringLiteral("The entry ") + name + QStringLiteral(" cannot be decrypted.");
                markUnreadable(out);
            } else {
                try {
                    setSettings(out, parseSettings(*settings));
                } catch (const models::RecordReadError& error) {
                    result.logLines << QStringLiteral("Error parsing connection for entry '") + name
                            + QStringLiteral("': ") + QString::fromUtf8(error.what());
                    markUnreadable(out);
                }
            }
            result.entries.append(std::move(out));
        } catch (const std::exception& error) {
            result.logLines << QStringLiteral("Unexpected error processing entry '") + *id + QStringLiteral("': ")
                    + QString::fromUtf8(error.what());
            ++failed;
        }
    }
    if (failed > 0)
        result.logLines << QStringLiteral("Warning: %1 out of %2 entries failed to process")
                               .arg(failed)
                               .arg(entries.size());
    return result;
}

QCoro::Task<QList<DecryptedEntry>> BusinessEntriesService::buildDecryptedEntries(QList<Entry> entries, QByteArray key,
                                                                                 QList<EntryState> states)
{
    // The whole vault is decrypted and decoded on the worker pool; the entries cross by
    // copy both ways.
    QFuture<BulkResult> future =
        QtConcurrent::run([entries, key, states] { return buildDecryptedEntriesSync(entries, key, states); });
    BulkResult result = co_await future;
    for (const QString& line : result.logLines)
        LogHelper::writeInLog(line);
    co_return result.entries;
}

QCoro::Task<QHash<QString, Json>> BusinessEntriesService::batchDecryptToJson(QList<Entry> entries, QByteArray key)
{
    QFuture<DecryptionPass> future = QtConcurrent::run([entries, key] { return decryptAll(DecryptionTask{entries, key}); });
    DecryptionPass pass = co_await future;
    for (const QString& line : pass.logLines)
        LogHelper::writeInLog(QString(line).replace(QStringLiteral("Error in bulk decryption: "),
                                                    QStringLiteral("Error in batchDecryptToJson: ")));
    QHash<QString, Json> out;
    for (const Entry& entry : entries) {
        const auto id = entry.id();
        if (!id)
            continue;
        const std::optional<QString> text = pass.texts.value(*id);
        if (!text)
            continue;
        std::optional<Json> settings = objectOf(*text);
        if (settings && !settings->empty())
            out.insert(*id, std::move(*settings));
    }
    co_return out;
}
