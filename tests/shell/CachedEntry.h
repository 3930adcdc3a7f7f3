#pragma once

#include "models/DecryptedEntry.h"

// A cached entry with an id and a name; a root one is marked by its metadata type.
inline DecryptedEntryPtr cachedEntry(std::optional<QString> id, std::optional<QString> name, bool isRoot)
{
    models::DecryptedEntry entry;
    entry.setId(std::move(id));
    models::EntryMetaData meta;
    meta.setName(std::move(name));
    if (isRoot)
        meta.setType(models::Entry::kRootType);
    entry.setMetadata(meta);
    return std::make_shared<const models::DecryptedEntry>(std::move(entry));
}
