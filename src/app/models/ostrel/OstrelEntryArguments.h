#pragma once

#include "models/ostrel/AttachmentArguments.h"
#include "models/ostrel/DocumentationArguments.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace models {

class DecryptedEntry;
class OstrelVault;
class PartialConnectionModel;

// The arguments of the narrow-layout server entry routes: the entry, the entries and vault
// of the screen that opened it, its tree node, and the arguments of a sub-page. Entries,
// the vault, the node and callbacks are held by shared pointer and compare by identity;
// everything else by value.
class OstrelEntryArguments {
public:
    using EntryList = QList<std::shared_ptr<DecryptedEntry>>;

    std::shared_ptr<DecryptedEntry> entry;
    std::shared_ptr<OstrelVault> currentVault;
    std::shared_ptr<std::function<void()>> onRefresh;
    std::shared_ptr<PartialConnectionModel> partialConnectionModel;
    std::optional<bool> fromGoTo;
    std::optional<server::AttachmentArguments> attachmentArguments;
    std::optional<DocumentationArguments> documentationArguments;

    // The entries loaded by the opening screen (empty when opened from search results);
    // read-only once given.
    const std::optional<EntryList>& currentEntries() const { return currentEntries_; }
    void setCurrentEntries(std::optional<EntryList> entries) { currentEntries_ = std::move(entries); }

    // Each field of `override` that is set, else this one's; lists are replaced whole.
    OstrelEntryArguments merge(const OstrelEntryArguments& override) const;

    bool operator==(const OstrelEntryArguments& other) const;
    QString toString() const;
    size_t hash(size_t seed = 0) const;

private:
    std::optional<EntryList> currentEntries_;
};

} // namespace models
