#pragma once

#include "core/Clock.h"
#include "shell/Container.h"

#include <QList>
#include <QSet>
#include <QString>

#include <any>
#include <memory>
#include <optional>
#include <vector>

// One visited place: a vault, or an entry inside a vault, of a data source.
struct NavigationHistoryEntry {
    std::optional<QString> entryId;
    QString applicationId;
    QString vaultId;
    bool isOstrel = false;
    QString title;
    QString applicationName;
    std::optional<QString> vaultName;
    std::optional<int> connectionType;
    std::optional<QString> connectionSubType;
    std::optional<QString> customImageId;
    std::optional<QString> imageName;
    bool isPrivateVault = false;
    bool isSystemVault = false;
    bool isPamVault = false;
    std::optional<QString> username;
    std::optional<QString> ownerLabel;

    QString identityKey() const;
    bool operator==(const NavigationHistoryEntry&) const = default;
};

struct NavigationHistoryState {
    QList<NavigationHistoryEntry> entries; // oldest first, at most 20
    int currentIndex = -1;

    // Newest first, each place once.
    QList<NavigationHistoryEntry> dedupedEntries() const;
    bool operator==(const NavigationHistoryState&) const = default;
};

// The places the user visited, for back and forward; moving through the history
// does not record the places it lands on.
class NavigationHistoryNotifier : public StateNotifier<NavigationHistoryState> {
public:
    static constexpr int kMaxEntries = 20;
    static constexpr qint64 kRecentTraversalMs = 800;
    static constexpr int kMaxCachedServerEntries = 30;

    ~NavigationHistoryNotifier() override;

    NavigationHistoryEntry moveToTop(const NavigationHistoryEntry& entry, bool markRecent = false);
    std::optional<NavigationHistoryEntry> back();
    std::optional<NavigationHistoryEntry> forward();
    void beginTraversal();
    void endTraversal();
    bool isTraversing() const { return m_isTraversing; }
    bool isAlreadyTracked(const QString& applicationId, const QString& vaultId, const std::optional<QString>& entryId) const;
    bool isAlreadyTrackedVault(const QString& applicationId, const QString& vaultId) const;
    bool isRecentTraversal(const QString& applicationId, const QString& vaultId,
                           const std::optional<QString>& entryId) const;

    // The selection state of a server entry, kept for reopening it (the most recent 30).
    void cacheOstrelEntry(const QString& entryId, std::any selectedState);
    const std::any* ostrelCachedEntry(const QString& entryId) const;

    static QString key(const QString& applicationId, const QString& vaultId, const std::optional<QString>& entryId);

private:
    void recordTracked(const NavigationHistoryEntry& entry);
    void markTraversed(const NavigationHistoryEntry& entry);
    void restartClearTimer();

    bool m_isTraversing = false;
    QSet<QString> m_recentTraversals;
    std::shared_ptr<TimerHandle> m_clearTimer;
    std::optional<QString> m_lastTrackedKey;
    std::optional<QString> m_lastTrackedApplicationId;
    std::optional<QString> m_lastTrackedVaultId;
    std::vector<std::pair<QString, std::any>> m_ostrelEntryCache;
};

inline const Provider<NavigationHistoryNotifier> navigationHistoryNotifierProvider{
    QStringLiteral("navigationHistoryNotifierProvider"), false,
    [](Ref&) { return std::make_shared<NavigationHistoryNotifier>(); }};
