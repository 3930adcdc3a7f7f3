#include "shell/NavigationHistory.h"

namespace {
// Stands for "no entry" in place keys, so a vault visit's key equals the vault key
// of any of its entries.
const QString kNoEntry = QStringLiteral("<vault>");
} // namespace

QString NavigationHistoryNotifier::key(const QString& applicationId, const QString& vaultId,
                                       const std::optional<QString>& entryId)
{
    return applicationId + QLatin1Char('|') + vaultId + QLatin1Char('|') + entryId.value_or(kNoEntry);
}

QString NavigationHistoryEntry::identityKey() const
{
    return NavigationHistoryNotifier::key(applicationId, vaultId, entryId);
}

QList<NavigationHistoryEntry> NavigationHistoryState::dedupedEntries() const
{
    QList<NavigationHistoryEntry> out;
    QSet<QString> seen;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const QString k = it->identityKey();
        if (!seen.contains(k)) {
            seen.insert(k);
            out.append(*it);
        }
    }
    return out;
}

NavigationHistoryNotifier::~NavigationHistoryNotifier()
{
    if (m_clearTimer) {
        m_clearTimer->cancel();
    }
}

NavigationHistoryEntry NavigationHistoryNotifier::moveToTop(const NavigationHistoryEntry& entry, bool markRecent)
{
    const QString k = entry.identityKey();
    QList<NavigationHistoryEntry> entries;
    for (const auto& e : state().entries) {
        if (e.identityKey() != k) {
            entries.append(e);
        }
    }
    entries.append(entry);
    if (entries.size() > kMaxEntries) {
        entries = entries.mid(entries.size() - kMaxEntries);
    }
    const int index = static_cast<int>(entries.size()) - 1;
    setState(NavigationHistoryState{entries, index});
    recordTracked(entry);
    if (markRecent) {
        markTraversed(entry);
    }
    return entry;
}

std::optional<NavigationHistoryEntry> NavigationHistoryNotifier::back()
{
    if (state().currentIndex < 1) {
        return std::nullopt;
    }
    NavigationHistoryState next = state();
    --next.currentIndex;
    const auto entry = next.entries.at(next.currentIndex);
    setState(next);
    markTraversed(entry);
    return entry;
}

std::optional<NavigationHistoryEntry> NavigationHistoryNotifier::forward()
{
    const auto& s = state();
    if (s.currentIndex < 0 || s.currentIndex >= s.entries.size() - 1) {
        return std::nullopt;
    }
    NavigationHistoryState next = s;
    ++next.currentIndex;
    const auto entry = next.entries.at(next.currentIndex);
    setState(next);
    markTraversed(entry);
    return entry;
}

void NavigationHistoryNotifier::beginTraversal()
{
    m_isTraversing = true;
    if (m_clearTimer) {
        m_clearTimer->cancel();
        m_clearTimer.reset();
    }
}

void NavigationHistoryNotifier::endTraversal()
{
    m_isTraversing = false;
    restartClearTimer();
}

bool NavigationHistoryNotifier::isAlreadyTracked(const QString& applicationId, const QString& vaultId,
                                                 const std::optional<QString>& entryId) const
{
    return m_lastTrackedKey == key(applicationId, vaultId, entryId);
}

bool NavigationHistoryNotifier::isAlreadyTrackedVault(const QString& applicationId, const QString& vaultId) const
{
    return m_lastTrackedApplicationId == applicationId && m_lastTrackedVaultId == vaultId;
}

bool NavigationHistoryNotifier::isRecentTraversal(const QString& applicationId, const QString& vaultId,
                                                  const std::optional<QString>& entryId) const
{
    return m_recentTraversals.contains(key(applicationId, vaultId, entryId));
}

void NavigationHistoryNotifier::cacheOstrelEntry(const QString& entryId, std::any selectedState)
{
    std::erase_if(m_ostrelEntryCache, [&](const auto& item) { return item.first == entryId; });
    m_ostrelEntryCache.emplace_back(entryId, std::move(selectedState));
    while (static_cast<int>(m_ostrelEntryCache.size()) > kMaxCachedServerEntries) {
        m_ostrelEntryCache.erase(m_ostrelEntryCache.begin());
    }
}

const std::any* NavigationHistoryNotifier::ostrelCachedEntry(const QString& entryId) const
{
    for (const auto& item : m_ostrelEntryCache) {
        if (item.first == entryId) {
            return &item.second;
        }
    }
    return nullptr;
}

void NavigationHistoryNotifier::recordTracked(const NavigationHistoryEntry& entry)
{
    m_lastTrackedKey = entry.identityKey();
    m_lastTrackedApplicationId = entry.applicationId;
    m_lastTrackedVaultId = entry.vaultId;
}

void NavigationHistoryNotifier::markTraversed(const NavigationHistoryEntry& entry)
{
    recordTracked(entry);
    m_recentTraversals.insert(entry.identityKey());
    m_recentTraversals.insert(key(entry.applicationId, entry.vaultId, std::nullopt));
    restartClearTimer();
}

void NavigationHistoryNotifier::restartClearTimer()
{
    if (m_clearTimer) {
        m_clearTimer->cancel();
    }
    m_clearTimer = TimerFactory::instance().start(kRecentTraversalMs, [this] { m_recentTraversals.clear(); });
}
