#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace models {
class Connection;
}

// A decrypted entry as the shell's caches hold it. Entries are shared and compared
// by identity (the same object), never by value. The entry records fill in the
// rest of the entry; the caches need only its id and whether it is a vault root.
struct DecryptedEntry {
    std::optional<QString> id;
    QString name;
    // True when the decrypted settings exist and their connection type is Root.
    bool isRoot = false;
    // The decrypted settings; null when the entry has none (or they are not loaded).
    std::shared_ptr<const models::Connection> connection = nullptr;
};

using DecryptedEntryPtr = std::shared_ptr<const DecryptedEntry>;
