#pragma once

#include "models/DropdownValue.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What a folder path needs of a loaded entry. The callers fill it from their entry
// model; names are resolved by the caller (variables substituted) because resolving
// needs the entry's vault.
struct FolderEntry {
    QString id;
    std::optional<QString> parentId; // absent at the top of the vault
    std::optional<QString> name;
    // The name with its variables resolved without a vault; the plain name when absent.
    std::optional<QString> resolvedName;
    // The name resolved with the current vault; the plain name when absent.
    std::optional<QString> resolvedNameInVault;
    std::optional<QString> vaultId; // the record's RepositoryID
};

// Readable folder paths ("Top > Middle > Entry") and the folder choices of edit forms.
// Walks over parent links stop at the first entry seen twice, so a damaged vault whose
// folders name each other in a loop still gives a path.
class FolderHelper {
public:
    static inline const QString kSeparator = QStringLiteral(" > ");
    using VaultNames = std::function<std::optional<QString>(const QString& vaultId)>;

    // The chain of E's ancestors, top first; `start` when E has no parent in the list.
    // With `first` set the start text is dropped.
    static std::optional<QString> createFolderString(std::optional<QString> start, const FolderEntry* entry,
                                                     bool first, const QList<FolderEntry>* entries);
    // The path down to and including the entry.
    static std::optional<QString> createFolderStringWithCurrentEntry(std::optional<QString> start,
                                                                     const FolderEntry* entry,
                                                                     const QList<FolderEntry>* entries);
    // The path including the entry with plain names; with `isExternalVault` the
    // vault's name (from `vaultNames`) stands first.
    static std::optional<QString> createParentsString(const FolderEntry& entry, const QList<FolderEntry>* entries,
                                                      bool isExternalVault = false, const VaultNames& vaultNames = {});
    // The same with resolved names.
    static std::optional<QString> createResolvedParentsString(const FolderEntry& entry,
                                                              const QList<FolderEntry>* entries,
                                                              bool isExternalVault = false,
                                                              const VaultNames& vaultNames = {});
    // A server group text "Servers\Windows\" as "Servers > Windows"; `fallback` when empty.
    static QString formatGroupPath(const std::optional<QString>& group, const QString& fallback);
    // The root choice (empty value) first, then by lower-cased label; absent labels last.
    static void sortRootFirst(QList<models::DropdownValue>& list);
    static QList<models::DropdownValue> getFolderGroupTypeDropdown();
};
