#pragma once

#include "models/AttachmentArguments.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace models {

class DecryptedEntry;
class ResolvedDecryptedEntry;
class Vault;

// The route arguments of the cloud entry screens: the entry, its resolved form, its
// vault, the vault's entries and what the attachment pages need. Entries and the vault
// are equal when they are the same object or equal records; the resolved entry compares
// by identity; the entry list element by element, in order.
class EntryArguments {
public:
    using EntryList = QList<std::shared_ptr<DecryptedEntry>>;

    std::shared_ptr<DecryptedEntry> entry;
    std::shared_ptr<ResolvedDecryptedEntry> resolvedEntry;
    std::shared_ptr<Vault> currentVault;
    std::optional<cloud::AttachmentArguments> attachmentArguments;

    // The entries of the vault; read-only once given.
    const std::optional<EntryList>& entries() const { return entries_; }
    void setEntries(std::optional<EntryList> entries) { entries_ = std::move(entries); }

    // Each field of `other` that is set, else this one's.
    EntryArguments merge(const EntryArguments& other) const;

    bool operator==(const EntryArguments& other) const;
    // "EntryArguments(entry: DecryptedEntry(id: …), ...)": records show as their type and
    // id only, so no secret of theirs reaches the text.
    QString toString() const;
    size_t hash(size_t seed = 0) const;

private:
    std::optional<EntryList> entries_;
};

} // namespace models
