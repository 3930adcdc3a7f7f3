#include "ui/FolderHelper.h"

#include <QSet>

#include <algorithm>

namespace {

const FolderEntry* findParent(const FolderEntry& entry, const QList<FolderEntry>& entries, bool skipMutual)
{
    if (!entry.parentId) {
        return nullptr;
    }
    for (const FolderEntry& candidate : entries) {
        if (candidate.id == *entry.parentId) {
            // A pair that names each other as parent is not walked.
            if (skipMutual && candidate.parentId == entry.id) {
                return nullptr;
            }
            return &candidate;
        }
    }
    return nullptr;
}

QString resolved(const FolderEntry& e)
{
    return e.resolvedName.value_or(e.name.value_or(QString()));
}

QString resolvedInVault(const FolderEntry& e)
{
    return e.resolvedNameInVault.value_or(e.name.value_or(QString()));
}

std::optional<QString> walk(std::optional<QString> start, const FolderEntry* entry, bool first,
                            const QList<FolderEntry>* entries, QSet<QString>& seen)
{
    while (entry != nullptr && entries != nullptr) {
        seen.insert(entry->id);
        const FolderEntry* parent = findParent(*entry, *entries, true);
        if (parent == nullptr || seen.contains(parent->id)) {
            break;
        }
        const QString name = resolved(*parent);
        start = first || !start ? name : name + FolderHelper::kSeparator + *start;
        first = false;
        entry = parent;
    }
    return start;
}

std::optional<QString> parents(const FolderEntry& entry, const QList<FolderEntry>* entries, bool isExternalVault,
                               const FolderHelper::VaultNames& vaultNames, bool useResolved)
{
    std::optional<QString> path;
    if (entries != nullptr) {
        if (const FolderEntry* parent = findParent(entry, *entries, false)) {
            QSet<QString> seen{entry.id};
            const QString parentName = useResolved ? resolvedInVault(*parent) : parent->name.value_or(QString());
            path = walk(parentName, parent, false, entries, seen);
        }
    }
    if (isExternalVault && vaultNames && entry.vaultId) {
        if (const std::optional<QString> vault = vaultNames(*entry.vaultId)) {
            path = path ? *vault + FolderHelper::kSeparator + *path : *vault;
        }
    }
    const std::optional<QString> own = useResolved ? std::optional(resolvedInVault(entry)) : entry.name;
    if (!path) {
        return own;
    }
    return *path + FolderHelper::kSeparator + own.value_or(QString());
}

} // namespace

std::optional<QString> FolderHelper::createFolderString(std::optional<QString> start, const FolderEntry* entry,
                                                        bool first, const QList<FolderEntry>* entries)
{
    QSet<QString> seen;
    return walk(std::move(start), entry, first, entries, seen);
}

std::optional<QString> FolderHelper::createFolderStringWithCurrentEntry(std::optional<QString> start,
                                                                        const FolderEntry* entry,
                                                                        const QList<FolderEntry>* entries)
{
    if (entry == nullptr) {
        return start;
    }
    if (entries != nullptr) {
        if (const FolderEntry* parent = findParent(*entry, *entries, false)) {
            QSet<QString> seen{entry->id};
            start = walk(resolved(*parent), parent, false, entries, seen);
        }
    }
    const QString own = resolvedInVault(*entry);
    return start ? *start + kSeparator + own : own;
}

std::optional<QString> FolderHelper::createParentsString(const FolderEntry& entry, const QList<FolderEntry>* entries,
                                                         bool isExternalVault, const VaultNames& vaultNames)
{
    return parents(entry, entries, isExternalVault, vaultNames, false);
}

std::optional<QString> FolderHelper::createResolvedParentsString(const FolderEntry& entry,
                                                                 const QList<FolderEntry>* entries,
                                                                 bool isExternalVault, const VaultNames& vaultNames)
{
    return parents(entry, entries, isExternalVault, vaultNames, true);
}

QString FolderHelper::formatGroupPath(const std::optional<QString>& group, const QString& fallback)
{
    if (!group || group->trimmed().isEmpty()) {
        return fallback;
    }
    QStringList pieces;
    for (const QString& piece : group->split(u'\\')) {
        if (!piece.trimmed().isEmpty()) {
            pieces << piece;
        }
    }
    return pieces.isEmpty() ? fallback : pieces.join(kSeparator);
}

void FolderHelper::sortRootFirst(QList<models::DropdownValue>& list)
{
    const auto isRoot = [](const models::DropdownValue& v) { return !v.value || v.value->isEmpty(); };
    std::stable_sort(list.begin(), list.end(), [&](const models::DropdownValue& a, const models::DropdownValue& b) {
        if (isRoot(a) != isRoot(b)) {
            return isRoot(a);
        }
        if (!a.label || !b.label) {
            return a.label.has_value() && !b.label.has_value();
        }
        return a.label->toLower() < b.label->toLower();
    });
}

QList<models::DropdownValue> FolderHelper::getFolderGroupTypeDropdown()
{
    static const char* const kLabels[] = {
        "lblFolder",   "lblSite",     "lblCompany",  "lblWorkstation", "lblServer",
        "lblDeviceRouterSwitchFirewall", "lblIdentity", "lblCustomer", "lblDatabase", "lblPrinter",
        "lblDomain",   "lblSoftware", "lblCredentials", "lblMacroScriptTool", "lblTeamDepartment",
    };
    QList<models::DropdownValue> out;
    int value = 0;
    for (const char* label : kLabels) {
        out.append(models::DropdownValue(QString::fromLatin1(label), QString::number(value++)));
    }
    return out;
}
