#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace models {

class Connection;

// What EntryResolver reads of the entry a text belongs to. The resolved entry of the
// entries layer implements it; EntryResolver never builds one itself.
//
// "Raw" values are those of the entry's private copy of the decrypted entry, before
// any variable is filled in.
class ResolvingEntry {
public:
    virtual ~ResolvingEntry() = default;

    // The entry's id (metadata "id"); absent for an entry that was never saved. It is
    // what the resolver recognises an entry by when parent or contact links loop back.
    virtual std::optional<QString> rawId() const = 0;
    // The settings record, or null when the entry has none.
    virtual const Connection* rawConnection() const = 0;
    // Metadata "name" and "parentId" as stored.
    virtual std::optional<QString> rawName() const = 0;
    virtual std::optional<QString> rawParentId() const = 0;
    // The name of the entry's resolved metadata (variables filled in).
    virtual std::optional<QString> resolvedName() const = 0;
    // The name of the entry's vault; absent when the vault or its name is.
    virtual std::optional<QString> vaultName() const = 0;

    // The entry with rawParentId(), as getResolvedEntryById gives it; null at the root.
    virtual std::shared_ptr<const ResolvingEntry> parent() const = 0;
    // Another entry known with this one, with its resolved metadata built (which
    // resolves that entry's name and description). Null for an empty or unknown id.
    virtual std::shared_ptr<const ResolvingEntry> getResolvedEntryById(const QString& id) const = 0;
};

} // namespace models
