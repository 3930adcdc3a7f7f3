#include "shell/EntryCacheNotifier.h"

const DecryptedEntryPtr* EntryCacheMap::find(const QString& id) const
{
    for (const auto& [key, value] : m_items) {
        if (key == id) {
            return &value;
        }
    }
    return nullptr;
}

void EntryCacheMap::put(const QString& id, DecryptedEntryPtr entry)
{
    for (auto& [key, value] : m_items) {
        if (key == id) {
            value = std::move(entry);
            return;
        }
    }
    m_items.emplace_back(id, std::move(entry));
}

void EntryCacheMap::remove(const QString& id)
{
    std::erase_if(m_items, [&](const auto& item) { return item.first == id; });
}

void EntryCacheNotifier::replaceAll(const QList<DecryptedEntryPtr>& entries)
{
    auto next = std::make_shared<EntryCacheMap>();
    for (const auto& entry : entries) {
        if (!entry || !entry->id()) {
            continue;
        }
        next->put(*entry->id(), entry);
    }
    publish(std::move(next));
}

void EntryCacheNotifier::setEntry(const std::optional<QString>& id, DecryptedEntryPtr entry)
{
    if (!id || !entry) {
        return;
    }
    auto next = std::make_shared<EntryCacheMap>(*state());
    next->put(*id, std::move(entry));
    publish(std::move(next));
}

void EntryCacheNotifier::removeEntry(const std::optional<QString>& id)
{
    if (!id) {
        return;
    }
    auto next = std::make_shared<EntryCacheMap>(*state());
    next->remove(*id);
    publish(std::move(next));
}

DecryptedEntryPtr EntryCacheNotifier::getEntryById(const QString& id) const
{
    const auto* found = state()->find(id);
    return found ? *found : nullptr;
}

bool EntryCacheNotifier::containsEntry(const QString& id) const
{
    return state()->find(id) != nullptr;
}

QList<DecryptedEntryPtr> EntryCacheNotifier::getAllEntries() const
{
    QList<DecryptedEntryPtr> out;
    out.reserve(state()->size());
    for (const auto& item : state()->items()) {
        out.append(item.second);
    }
    return out;
}

DecryptedEntryPtr EntryCacheNotifier::getRootEntry() const
{
    for (const auto& item : state()->items()) {
        if (item.second && item.second->isRoot()) {
            return item.second;
        }
    }
    return nullptr;
}

Provider<ComputedValue<DecryptedEntryPtr>> cachedEntryProvider(const std::optional<QString>& id)
{
    return computed<DecryptedEntryPtr>(
        QStringLiteral("cachedEntryProvider(") + id.value_or(QStringLiteral("null")) + QStringLiteral(")"),
        [id](Ref& ref) -> DecryptedEntryPtr {
            auto& cache = ref.watch(entryCacheNotifierProvider);
            return id ? cache.getEntryById(*id) : nullptr;
        });
}
