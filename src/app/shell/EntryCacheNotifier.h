#pragma once

#include "models/DecryptedEntry.h"
#include "shell/Container.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The decrypted entries of the window, by id, in insertion order. The map is never
// changed in place: every change publishes a new one, so a reader can keep
// iterating the map it got.
class EntryCacheMap {
public:
    const DecryptedEntryPtr* find(const QString& id) const;
    void put(const QString& id, DecryptedEntryPtr entry); // keeps an existing id's position
    void remove(const QString& id);
    const std::vector<std::pair<QString, DecryptedEntryPtr>>& items() const { return m_items; }
    int size() const { return static_cast<int>(m_items.size()); }
    bool operator==(const EntryCacheMap& o) const { return m_items == o.m_items; }

private:
    std::vector<std::pair<QString, DecryptedEntryPtr>> m_items;
};

class EntryCacheNotifier : public StateNotifier<std::shared_ptr<const EntryCacheMap>> {
public:
    EntryCacheNotifier() : StateNotifier(std::make_shared<const EntryCacheMap>()) {}

    void replaceAll(const QList<DecryptedEntryPtr>& entries);
    void setEntry(const std::optional<QString>& id, DecryptedEntryPtr entry);
    void removeEntry(const std::optional<QString>& id);
    DecryptedEntryPtr getEntryById(const QString& id) const;
    bool containsEntry(const QString& id) const;
    QList<DecryptedEntryPtr> getAllEntries() const;
    DecryptedEntryPtr getRootEntry() const;
    // Releases every entry (on sign-out and on lock): decrypted entries do not
    // outlive access to their data source.
    void clear()
    {
        if (state()->size() > 0) {
            publish(std::make_shared<const EntryCacheMap>());
        }
    }
    // Called when a data source (or none) becomes current: the entries of another
    // data source are released.
    void setCurrentDataSource(const std::optional<QString>& dataSourceId)
    {
        if (dataSourceId != m_dataSourceId) {
            m_dataSourceId = dataSourceId;
            clear();
        }
    }

private:
    std::optional<QString> m_dataSourceId;
};

inline const Provider<EntryCacheNotifier> entryCacheNotifierProvider{
    QStringLiteral("entryCacheNotifierProvider"), false, [](Ref&) { return std::make_shared<EntryCacheNotifier>(); }};

// One member per entry id: the cached entry, recomputed when the cache changes;
// its watchers are told only when a different object is found.
Provider<ComputedValue<DecryptedEntryPtr>> cachedEntryProvider(const std::optional<QString>& id);
