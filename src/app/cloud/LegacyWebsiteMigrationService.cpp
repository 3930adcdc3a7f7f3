#include "cloud/LegacyWebsiteMigrationService.h"

#include "cloud/EntryPermissionPort.h"
#include "core/AppExceptions.h"
#include "core/FeatureEventPort.h"
#include "core/LogHelper.h"
#include "models/EntryTypeMigrationHelper.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

using models::DecryptedEntry;

namespace {

QSet<QString>& inFlightVaults()
{
    static QSet<QString> vaults;
    return vaults;
}

// Releases the vault's in-flight mark on every way out of a run.
class InFlightMark {
public:
    explicit InFlightMark(QString vaultId) : m_vaultId(std::move(vaultId)) {}
    ~InFlightMark() { inFlightVaults().remove(m_vaultId); }
    InFlightMark(const InFlightMark&) = delete;
    InFlightMark& operator=(const InFlightMark&) = delete;

private:
    QString m_vaultId;
};

struct PoolState {
    int next = 0;
    int succeeded = 0;
};

} // namespace

EntryCountBucket entryCountBucketOf(int count)
{
    if (count <= 10)
        return EntryCountBucket::Small;
    if (count <= 100)
        return EntryCountBucket::Medium;
    if (count <= 1000)
        return EntryCountBucket::Large;
    return EntryCountBucket::VeryLarge;
}

QString entryCountBucketLabel(EntryCountBucket bucket)
{
    switch (bucket) {
    case EntryCountBucket::Small: return QStringLiteral("1-10");
    case EntryCountBucket::Medium: return QStringLiteral("11-100");
    case EntryCountBucket::Large: return QStringLiteral("101-1000");
    case EntryCountBucket::VeryLarge: return QStringLiteral("1000+");
    }
    return QString();
}

bool LegacyWebsiteMigrationService::isInFlight(const QString& vaultId)
{
    return inFlightVaults().contains(vaultId);
}

QCoro::Task<bool> LegacyWebsiteMigrationService::convertOne(std::shared_ptr<DecryptedEntry> entry, SaveEntry save)
{
    DecryptedEntry copy = entry->clone();
    models::EntryTypeMigrationHelper::convertWebToWebBrowser(copy);
    const std::optional<DecryptedEntry> saved = co_await save(copy);
    if (!saved)
        co_return false;
    const models::Connection* connection = saved->connection() ? saved->connection() : copy.connection();
    entry->setConnection(connection ? std::optional<models::Connection>(*connection) : std::nullopt);
    co_return true;
}

QCoro::Task<int> LegacyWebsiteMigrationService::runPool(QList<std::shared_ptr<DecryptedEntry>> candidates,
                                                        SaveEntry save)
{
    auto state = std::make_shared<PoolState>();
    const int count = int(candidates.size());
    // The workers share one index: taking and advancing it happens between two waits on
    // the event loop, so no candidate is taken twice.
    auto worker = [](std::shared_ptr<PoolState> state, QList<std::shared_ptr<DecryptedEntry>> candidates,
                     SaveEntry save) -> QCoro::Task<> {
        while (true) {
            const int index = state->next++;
            if (index >= int(candidates.size()))
                co_return;
            try {
                const bool converted = co_await convertOne(candidates[index], save);
                if (converted)
                    ++state->succeeded;
            } catch (...) {
                LogHelper::writeInLog(QStringLiteral("Legacy Website migration failed for one entry: ")
                                      + describeError(std::current_exception()));
            }
        }
    };
    std::vector<QCoro::Task<>> workers;
    const int workerCount = std::min(count, kMaxWorkers);
    workers.reserve(size_t(workerCount));
    for (int i = 0; i < workerCount; ++i)
        workers.push_back(worker(state, candidates, save));
    for (auto& task : workers)
        co_await std::move(task);
    const int succeeded = state->succeeded;
    co_return succeeded;
}

void LegacyWebsiteMigrationService::report(int converted, int candidates, const models::Vault& vault)
{
    QString line = QStringLiteral("Legacy Website migration: converted ") + QString::number(converted)
                   + QStringLiteral(" of ") + QString::number(candidates)
                   + QStringLiteral(" deprecated Website entries in vault \"") + vault.name().value_or(QString())
                   + QStringLiteral("\" (") + vault.id().value_or(QString()) + QLatin1Char(')');
    const int failed = candidates - converted;
    if (failed >= 1)
        line += QStringLiteral(", ") + QString::number(failed)
                + QStringLiteral(" failed and will be retried on the next vault open");
    LogHelper::writeInLog(line);
    if (converted <= 0)
        return;
    if (auto port = FeatureEventPort::get()) {
        FeatureEventPort::FeatureEvent event;
        event.type = QStringLiteral("WebsiteToWebBrowserMigration");
        event.featureSubtype = entryCountBucketLabel(entryCountBucketOf(converted));
        event.featureSubtype2 = QStringLiteral("cloud");
        event.featureSubtype3 = QString::number(failed);
        port->writeFeatureEvent(event);
    }
}

QCoro::Task<int> LegacyWebsiteMigrationService::migrateCloudVault(CloudUserInfo user,
                                                                  QList<std::shared_ptr<DecryptedEntry>> entries,
                                                                  bool offline, SaveEntry save, models::Vault vault)
{
    if (offline)
        co_return 0;
    const QString vaultId = vault.id().value_or(QString());
    if (vaultId.isEmpty())
        co_return 0;
    if (inFlightVaults().contains(vaultId))
        co_return 0;
    inFlightVaults().insert(vaultId);
    InFlightMark mark(vaultId);
    try {
        QList<std::shared_ptr<DecryptedEntry>> candidates;
        auto permissions = EntryPermissionPort::get();
        for (const auto& entry : entries) {
            if (!entry || !models::EntryTypeMigrationHelper::isLegacyWebEntry(entry.get()))
                continue;
            if (!permissions)
                throw std::runtime_error("no permission check is registered");
            if (permissions->canOnEntry(models::EntryPermissionType::EditEntries, user, vault, *entry))
                candidates.append(entry);
        }
        if (candidates.isEmpty())
            co_return 0;
        const int converted = co_await runPool(candidates, save);
        report(converted, int(candidates.size()), vault);
        co_return converted;
    } catch (...) {
        LogHelper::writeInLog(QStringLiteral("Legacy Website migration failed for vault ") + vaultId
                              + QStringLiteral(": ") + describeError(std::current_exception()));
    }
    co_return 0;
}
