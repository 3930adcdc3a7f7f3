#pragma once

#include "core/Json.h"
#include "models/BusinessApplication.h"
#include "models/DecryptedEntry.h"
#include "models/Entry.h"
#include "models/EntryState.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

// The entries of a vault as fetched; `failed` only when the service answered with a
// status other than 200 (the caller then keeps what it had).
struct EntriesFetchResult {
    QList<models::Entry> entries;
    bool failed = false;
};

// The root entry of a vault, or none; `failed` when the entries could not be fetched.
struct RootEntryResult {
    std::optional<models::DecryptedEntry> entry;
    bool failed = false;
};

// Thrown by the entries facade after a failed fetch when its caller asks for it.
class BusinessEntriesFetchException : public std::runtime_error {
public:
    explicit BusinessEntriesFetchException(QString vaultId)
        : std::runtime_error("BusinessEntriesFetchException: failed to load entries for vault " + vaultId.toStdString()),
          m_vaultId(std::move(vaultId))
    {
    }
    const QString& vaultId() const { return m_vaultId; }

private:
    QString m_vaultId;
};

// The input of a bulk decryption: the entries and the company key.
struct DecryptionTask {
    QList<models::Entry> entries;
    QByteArray key;
};

// The entry service of a cloud data source: fetches the entries of a vault (live, from
// the offline copy, one entry, the root entry) and turns encrypted entries into
// decrypted ones, singly or in bulk.
//
// An entry whose settings cannot be decrypted or decoded to a non-empty object keeps
// its raw "data" and is marked Corrupt (unhealthyFlags 1), whatever the path, so that
// it is shown as broken and never saved over its stored form. Entries are decrypted
// one by one: one bad entry never blanks the others.
class BusinessEntriesService {
public:
    explicit BusinessEntriesService(QString prefix = QStringLiteral("/vaults"));

    const QString& prefix() const { return m_prefix; }

    QCoro::Task<EntriesFetchResult> getAllResult(std::optional<QString> vaultId,
                                                 std::optional<BusinessApplication> app, bool getRoot);
    QCoro::Task<EntriesFetchResult> getOfflineEntriesResult(std::optional<QString> vaultId,
                                                            std::optional<BusinessApplication> app);
    QCoro::Task<QList<models::Entry>> getAll(std::optional<QString> vaultId, std::optional<BusinessApplication> app,
                                             bool getRoot = false);
    // One entry, decrypted; none on any status but 200. Throws
    // MissingBusinessContextException without a company key.
    QCoro::Task<std::optional<models::DecryptedEntry>> getEntry(QString vaultId, QString entryId,
                                                                std::optional<BusinessApplication> app = std::nullopt);

    // The root entry of a vault, decrypted. A failed fetch (`failed`) is told apart from a
    // vault without a root (no entry), so that callers create a root only when none
    // exists.
    QCoro::Task<RootEntryResult> fetchRootEntry(QString vaultId, std::optional<BusinessApplication> app = std::nullopt);

    // The settings of an entry as a JSON object: clear JSON as it is, otherwise decrypted
    // with the key. Data that gives nothing decrypts to the empty object; decrypted text
    // that is not an object gives none.
    QCoro::Task<std::optional<Json>> decryptEntry(models::Entry entry, QByteArray key);

    // From data that may be clear JSON (the server back end's entries too): no key is
    // looked up for clear data. None when no settings object comes out.
    QCoro::Task<std::optional<models::DecryptedEntry>> buildEntryWithData(models::Entry entry,
                                                                          std::optional<QByteArray> key = std::nullopt);

    struct BuildOptions {
        std::optional<BusinessApplication> app;
        std::optional<QByteArray> key;
        std::optional<QString> parentVaultId;
        std::optional<QString> parentVaultName;
        QList<models::EntryState> states;
    };
    // Never none: an entry that cannot be read is returned marked Corrupt. Throws
    // MissingBusinessContextException when no key is given and none is stored.
    QCoro::Task<models::DecryptedEntry> buildEntryWithDecryptedData(models::Entry entry, BuildOptions options);

    // A whole vault, on the worker pool; entries without an id are left out and counted.
    QCoro::Task<QList<models::DecryptedEntry>> buildDecryptedEntries(QList<models::Entry> entries, QByteArray key,
                                                                     QList<models::EntryState> states = {});
    // The settings objects by entry id; entries whose settings are missing or empty are
    // left out.
    QCoro::Task<QHash<QString, Json>> batchDecryptToJson(QList<models::Entry> entries, QByteArray key);

    // One synchronous pass: the decrypted text of each entry with an id (none when the
    // data does not decrypt). Clear JSON data is passed through as it is.
    static QHash<QString, std::optional<QString>> processDecryptionTaskSync(const DecryptionTask& task);

    // The bulk build itself, synchronous (the worker runs it): the entries and the log
    // lines to write.
    struct BulkResult {
        QList<models::DecryptedEntry> entries;
        QStringList logLines;
    };
    static BulkResult buildDecryptedEntriesSync(const QList<models::Entry>& entries, const QByteArray& key,
                                                const QList<models::EntryState>& states);

private:
    QCoro::Task<EntriesFetchResult> fetchList(QString path, std::optional<BusinessApplication> app,
                                              QString errorText);
    static QCoro::Task<QByteArray> companyKey(std::optional<BusinessApplication> app);

    QString m_prefix;
};
