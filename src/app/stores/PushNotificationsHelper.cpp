#include "stores/PushNotificationsHelper.h"

#include "stores/AppDatabase.h"

#include <algorithm>

QCoro::Task<QList<std::optional<TwoFactorEntry>>> PushNotificationsHelper::getPushNotificationEntries()
{
    auto entries = co_await AppDatabase::getPushNotificationEntries();
    co_return entries;
}

qint64 PushNotificationsHelper::orderOf(const std::optional<TwoFactorEntry>& entry)
{
    if (!entry) {
        return 0;
    }
    bool ok = false;
    const qint64 order = entry->entryOrder.trimmed().toLongLong(&ok, 10);
    return ok ? order : 0;
}

QList<std::optional<TwoFactorEntry>>& PushNotificationsHelper::sortEntries(QList<std::optional<TwoFactorEntry>>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::optional<TwoFactorEntry>& a, const std::optional<TwoFactorEntry>& b) {
                         const qint64 orderA = orderOf(a);
                         const qint64 orderB = orderOf(b);
                         if (orderA != orderB) {
                             return orderA > orderB;
                         }
                         if (a.has_value() != b.has_value()) {
                             return a.has_value();
                         }
                         if (!a) {
                             return false;
                         }
                         // QString::compare without options compares UTF-16 code units.
                         return QString::compare(a->name, b->name, Qt::CaseSensitive) < 0;
                     });
    return entries;
}

QCoro::Task<bool> PushNotificationsHelper::deletePushNotificationEntry(QString id)
{
    const bool deleted = co_await AppDatabase::deletePushNotificationEntry(std::move(id));
    co_return deleted;
}
