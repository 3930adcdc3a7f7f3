#pragma once

// What the entry utilities read of the current data source. The entries facade and the
// cloud services register their implementations at start-up; tests register doubles.
// An operation that needs a source that is not registered fails with the state
// container's error, "RefHolder not initialized".

#include "models/DecryptedEntry.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

using EntryList = QList<DecryptedEntryPtr>;

// An entry whose texts have their variables filled in: the kind is read from the raw
// entry, the values from the resolved settings.
class ResolvedEntryView {
public:
    virtual ~ResolvedEntryView() = default;
    virtual const models::DecryptedEntry& rawEntry() const = 0;
    // Null when the entry has no settings.
    virtual const models::Connection* resolvedConnection() const = 0;
};

// The entries facade of the current data source.
class EntriesSource {
public:
    virtual ~EntriesSource() = default;
    // The root of the list first, then the parent chain from the direct parent upward,
    // ending with the root again; stops at the first repeated entry.
    virtual EntryList getAncestors(const models::DecryptedEntry& entry, const EntryList& entries) = 0;
    // Longest parent chain first, the root last (nearest ancestor first for ancestors).
    virtual EntryList orderEntries(EntryList entries) = 0;
    // Every entry of the vault (items may be null), from the local store and the back end.
    virtual QCoro::Task<EntryList> getAll(QString vaultId) = 0;
};

// The cloud entries service of the current data source.
class CloudEntriesSource {
public:
    virtual ~CloudEntriesSource() = default;
    // Whether the entry is the root of its cloud vault.
    virtual bool isRoot(const models::DecryptedEntry& entry) = 0;
    // The clear text of one protected value of the entry, resolved by the service.
    virtual QCoro::Task<std::optional<QString>> resolvePassword(QString vaultId, DecryptedEntryPtr entry,
                                                                QString protectedValue) = 0;
    // The entry's password key (`password` true) or sensitive key id from the service.
    virtual QCoro::Task<std::optional<QString>> getPasswordOrSensitiveKey(QString vaultId, QString entryId,
                                                                          bool password) = 0;
    // The entry with its variables filled in against the current vault and `entries`.
    virtual std::shared_ptr<const ResolvedEntryView> resolveEntry(DecryptedEntryPtr entry,
                                                                  const EntryList& entries) = 0;
};

class EntriesPorts {
public:
    EntriesPorts() = delete;
    // Not owned; null unregisters.
    static void setEntriesSource(EntriesSource* source);
    static void setCloudEntriesSource(CloudEntriesSource* source);
    static EntriesSource* entriesSource();
    static CloudEntriesSource* cloudEntriesSource();
    // The registered source; throws std::logic_error("RefHolder not initialized") when none is.
    static EntriesSource& requireEntriesSource();
    static CloudEntriesSource& requireCloudEntriesSource();
};
